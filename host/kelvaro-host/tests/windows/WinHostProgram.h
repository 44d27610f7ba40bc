#pragma once
// kelvaro-host.exe run as its user runs it on Windows.

#include <string>
#include <vector>

#include "CScratchFolder.h"

struct SWinHostOutcome
{
    unsigned long fExitStatus;
    std::string fOutput;  // standard output and standard error together
};

// program is a file name in the test program's folder, or a path.
SWinHostOutcome RunWinHost(const std::vector<std::string>& arguments, const std::string& program = "kelvaro-host.exe");
