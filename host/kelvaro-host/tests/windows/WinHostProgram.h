#pragma once
// kelvaro-host.exe run as its user runs it on Windows, and a scratch folder for its files.

#include <filesystem>
#include <string>
#include <vector>

struct SWinHostOutcome
{
    unsigned long fExitStatus;
    std::string fOutput;  // standard output and standard error together
};

// program is a file name in the test program's folder, or a path.
SWinHostOutcome RunWinHost(const std::vector<std::string>& arguments, const std::string& program = "kelvaro-host.exe");

// A fresh folder under the system's temporary folder, removed with the object.
class CWinScratchFolder
{
public:
    CWinScratchFolder();
    ~CWinScratchFolder();
    std::string operator/(const std::string& name) const { return (fPath / name).string(); }

private:
    std::filesystem::path fPath;
};
