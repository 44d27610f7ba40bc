// kelvaro-host: exit status 0 on success, 1 when the plug-in or a file fails (standard output
// included), 2 for a usage error.
#include <iostream>

#include "HostCommand.h"
#include "InfoReport.h"
#include "RunCommand.h"
#include "ValidateCommand.h"

namespace
{
int Execute(const SHostCommand& command)
{
    switch (command.fKind)
    {
    case SHostCommand::EKind::eInfo:
    {
        CPlugInModule module(command.fBundle);
        WriteInfoReport(module, std::cout);
        return 0;
    }
    case SHostCommand::EKind::eRun:
        RunPlugIn(command, std::cout, std::cerr);
        return 0;
    case SHostCommand::EKind::eValidate:
        return ValidatePlugIn(command.fBundle, std::cout) ? 0 : 1;
    case SHostCommand::EKind::eHelp:
        std::cout << HostHelp();
        return 0;
    }
    return 2;
}

// A report that did not reach its reader (a full disk, a closed pipe) is a failure, whatever the run did.
int CheckOutputWritten(int status)
{
    if (std::cout.flush())
        return status;
    std::cerr << "kelvaro-host: standard output could not be written\n";
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<SHostCommand> command = ParseHostCommand({argv + 1, argv + argc}, error);
    if (!command)
    {
        std::cerr << "kelvaro-host: " << error << '\n' << HostUsage();
        return 2;
    }
    try
    {
        return CheckOutputWritten(Execute(*command));
    }
    catch (const std::exception& failure)
    {
        std::cerr << "kelvaro-host: " << failure.what() << '\n';
        return 1;
    }
}
