/*
 * Runs a program as a child process, by default this same executable, with its standard output and
 * error both going to one file in the scratch folder. It waits for the child to end, then returns
 * its exit status together with everything it printed.
 */
#include "SecondProgram.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace
{
// Quoted for the C runtime's command-line parser: backslashes are literal except before a quote.
std::string Quoted(const std::string& argument)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char character : argument)
    {
        if (character == '\\')
        {
            ++backslashes;
            continue;
        }
        quoted.append(character == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted.push_back(character);
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

std::string ThisProgram()
{
    std::string path(MAX_PATH, '\0');
    DWORD length = 0;
    // A result equal to the buffer size means the path was cut off, so the buffer doubles (260,
    // 520, …) until the path fits.
    while ((length = GetModuleFileNameA(nullptr, path.data(), DWORD(path.size()))) == path.size())
        path.resize(2 * path.size());
    path.resize(length);
    return path;
}
} // namespace

SProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const CScratchFolder& scratch)
{
    std::string commandLine = Quoted(program);
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);

    const std::string outPath = scratch / "program-output.txt";
    // The handle is made inheritable, and the process is created with inheritance on, so the child
    // can write to it.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE output = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    int status = -1;
    // CreateProcessA may change the command line it is given, hence the mutable buffer. The status
    // stays -1 when the file cannot be made, the process cannot start, or its exit code cannot be
    // read.
    if (output != INVALID_HANDLE_VALUE &&
        CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
    {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode))
            status = int(exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // The handle is closed before the file is read back, so all of the child's output is in the
    // file.
    if (output != INVALID_HANDLE_VALUE)
        CloseHandle(output);
    std::ostringstream out;
    out << std::ifstream(outPath).rdbuf();
    return {status, out.str()};
}

SProgramOutcome RunThisProgramAgain(const std::vector<std::string>& arguments, const CScratchFolder& scratch)
{
    return RunProgram(ThisProgram(), arguments, scratch);
}
