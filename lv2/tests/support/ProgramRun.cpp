/*
 * Runs a command through the shell with each argument single-quoted, and captures its standard
 * output and exit status. ScratchFolder makes a fresh temporary folder under the system temp
 * directory and removes it with its contents on destruction.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace
{
std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // Each quote becomes '\'' (close, escaped quote, reopen), so "it's" reaches the shell as
    // 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

ProgramRun ProgramRun::of(const std::vector<std::string>& arguments)
{
    std::string commandLine;
    for (const std::string& argument : arguments)
        commandLine += shellQuoted(argument) + " ";
    ProgramRun run;
    FILE* pipe = popen(commandLine.c_str(), "r");
    // When the shell cannot be started, status stays -1 and output stays empty.
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer;
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    // A program ended by a signal reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-lv2-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place inside the string's buffer.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder in " + pattern);
    folder = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
