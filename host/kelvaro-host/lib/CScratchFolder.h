#pragma once
// A new folder of its own in the temporary directory, removed with everything in it at the end.

#include <filesystem>
#include <string>

class CScratchFolder
{
public:
    // Throws std::runtime_error when no folder can be made.
    CScratchFolder();
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;
    std::string operator/(const std::string& name) const { return (fPath / name).string(); }

private:
    std::filesystem::path fPath;
};
