/*
 * Runs a host program with the given arguments and a fresh scratch folder, then reports its exit
 * status and its output; a bare file name is looked up in the test program's folder.
 */
#include "WinHostProgram.h"

#include "CWinModule.h"
#include "SecondProgram.h"

SWinHostOutcome RunWinHost(const std::vector<std::string>& arguments, const std::string& program)
{
    const std::string path = program.find('\\') == std::string::npos ? ProgramFolder() + program : program;
    const CScratchFolder folder;
    const SProgramOutcome outcome = RunProgram(path, arguments, folder);
    return {static_cast<unsigned long>(outcome.fExitStatus), outcome.fOut};
}
