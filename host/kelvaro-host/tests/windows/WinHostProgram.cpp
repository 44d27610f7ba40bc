#include "WinHostProgram.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "CWinModule.h"

namespace
{
std::string Quoted(const std::string& argument)
{
    return "\"" + argument + "\"";
}
} // namespace

SWinHostOutcome RunWinHost(const std::vector<std::string>& arguments, const std::string& program)
{
    const std::string path = program.find('\\') == std::string::npos ? ProgramFolder() + program : program;
    std::string commandLine = Quoted(path);
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);

    const CScratchFolder folder;
    const std::string outputPath = folder / "output.txt";
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    SWinHostOutcome outcome{~0ul, ""};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        outcome.fExitStatus = status;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(output);
    std::ifstream text(outputPath, std::ios::binary);
    outcome.fOutput.assign(std::istreambuf_iterator<char>(text), {});
    return outcome;
}
