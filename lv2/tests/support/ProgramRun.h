// Runs another program as a user would, for the tests that drive real hosts and tools.
#pragma once

#include <string>
#include <vector>

struct ProgramRun
{
    int status = -1; // the exit status; -1 when the program did not exit by itself
    std::string output; // its standard output; standard error goes to the test's log

    // arguments[0] is the program; each argument reaches it unchanged.
    static ProgramRun of(const std::vector<std::string>& arguments);
};

// A folder of its own for one test's files, removed with everything in it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};
