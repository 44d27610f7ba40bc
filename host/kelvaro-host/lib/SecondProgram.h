#pragma once
// A program run as a separate process and waited for; above all this program run again, for what
// only a fresh process shows: settings restored where nothing of the first run is in memory.

#include <string>
#include <vector>

#include "CScratchFolder.h"

struct SProgramOutcome
{
    int fExitStatus;   // -1 when it could not start or did not exit normally
    std::string fOut;  // standard output and standard error together
};

// Runs the program with the arguments and waits for it; its output goes through a file in
// scratch.
SProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const CScratchFolder& scratch);
// This program's own executable.
SProgramOutcome RunThisProgramAgain(const std::vector<std::string>& arguments, const CScratchFolder& scratch);
