/*
 * Starts a program with posix_spawn and sends both its standard output and standard error into one
 * file in the scratch folder. It then waits for the program and reads that file back as text.
 * RunThisProgramAgain finds its own executable through /proc/self/exe, so it needs a system that
 * provides that link.
 */
#include "SecondProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

SProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const CScratchFolder& scratch)
{
    const std::string outPath = scratch / "program-output.txt";
    // argv[0] is the program path itself. posix_spawn takes a null-terminated array of non-const
    // char pointers, hence the casts and the final nullptr.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is duplicated onto the file already opened as standard output, so both
    // streams land in one file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid runs only when the spawn succeeded. A child that ends through a signal, rather than
    // by exiting, gives an exit status of -1.
    const bool exited = started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    std::ostringstream out;
    out << std::ifstream(outPath).rdbuf();
    return {exited ? WEXITSTATUS(status) : -1, out.str()};
}

SProgramOutcome RunThisProgramAgain(const std::vector<std::string>& arguments, const CScratchFolder& scratch)
{
    return RunProgram(std::filesystem::read_symlink("/proc/self/exe").string(), arguments, scratch);
}
