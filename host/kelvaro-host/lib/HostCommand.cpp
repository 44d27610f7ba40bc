#include "HostCommand.h"

#include <cstdlib>

const char* const kHostUsage =
    "usage: kelvaro-host info BUNDLE\n"
    "       kelvaro-host run BUNDLE [FILE] [--output OUT] [--block N] [--set Name=value]...\n"
    "                    [--settings FILE] [--save-settings FILE] [--snapshot PNG] [--window] [--realtime]\n"
    "       kelvaro-host validate BUNDLE\n"
    "       kelvaro-host --help\n";

const char* const kHostHelp =
    "kelvaro-host loads a plug-in bundle as a host does and drives it through its routine table.\n"
    "\n"
    "  info BUNDLE        the maker, the plug-in, its types and their controls\n"
    "  run BUNDLE [FILE]  plays FILE (any format the sound file library reads; without FILE, the\n"
    "                     demonstration programme) through the stereo type and prints the controls,\n"
    "                     the blocks rendered and the render load\n"
    "  validate BUNDLE    checks the module as a host relies on it; exit status 1 when a check fails\n"
    "\n"
    "run options:\n"
    "  --output OUT           write the processed audio to OUT (32-bit float WAV); OUT is replaced\n"
    "                         only when the run succeeds\n"
    "  --block N              render blocks of N samples (default 512)\n"
    "  --set Name=value       change a control as a user would: a step's text, or a position from 0\n"
    "                         to 1 for a continuous control (may be repeated)\n"
    "  --settings FILE        restore the settings saved in FILE before rendering\n"
    "  --save-settings FILE   save the settings after rendering\n"
    "  --snapshot PNG         save the plug-in window as it looks at the end\n"
    "  --window               show the plug-in window while the audio plays and until it is closed;\n"
    "                         closing it earlier stops the run\n"
    "  --realtime             render at the pace of a sound card instead of as fast as possible\n"
    "\n"
    "Exit status: 0 done, 1 the plug-in or a file failed, 2 usage error.\n";

namespace
{
bool ParseBlock(const std::string& text, SInt32& block)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 1 << 20)
        return false;
    block = SInt32(value);
    return true;
}

bool IsOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';  // "-" alone is standard input
}

bool TakesNoValue(const std::string& option)
{
    return option == "--window" || option == "--realtime";
}

bool TakesAValue(const std::string& option)
{
    for (const char* known : {"--output", "--block", "--set", "--settings", "--save-settings", "--snapshot"})
        if (option == known)
            return true;
    return false;
}

bool SetValue(const std::string& option, const std::string& value, SHostCommand& command, std::string& error)
{
    if (option == "--output")
        command.fOutput = value;
    else if (option == "--settings")
        command.fSettingsFile = value;
    else if (option == "--save-settings")
        command.fSaveSettingsFile = value;
    else if (option == "--snapshot")
        command.fSnapshot = value;
    else if (option == "--block")
    {
        if (!ParseBlock(value, command.fBlock))
            error = "--block needs a positive number of samples";
    }
    else
    {
        const size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0)
            error = "--set needs Name=value";
        else
            command.fSettings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    }
    return error.empty();
}

// One run option, with its value taken from the next argument where it has one.
bool ParseRunOption(const std::vector<std::string>& arguments, size_t& index, SHostCommand& command,
                    std::string& error)
{
    const std::string& option = arguments[index];
    if (TakesNoValue(option))
    {
        (option == "--window" ? command.fWindow : command.fRealTime) = true;
        return true;
    }
    if (!TakesAValue(option))
    {
        error = "unknown option " + option;
        return false;
    }
    if (index + 1 >= arguments.size())
    {
        error = option + " needs a value";
        return false;
    }
    return SetValue(option, arguments[++index], command, error);
}

bool AsksForHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}
} // namespace

std::optional<SHostCommand> ParseHostCommand(const std::vector<std::string>& arguments, std::string& error)
{
    SHostCommand command;
    if (AsksForHelp(arguments))
    {
        command.fKind = SHostCommand::EKind::eHelp;
        return command;
    }
    if (!arguments.empty() && IsOption(arguments[0]))
    {
        error = "unknown option " + arguments[0];
        return std::nullopt;
    }
    if (arguments.size() < 2)
    {
        error = "a command and a bundle are needed";
        return std::nullopt;
    }
    if (IsOption(arguments[1]))
    {
        error = "the bundle comes before the options";
        return std::nullopt;
    }
    command.fBundle = arguments[1];
    const std::string& kind = arguments[0];
    if (kind == "info" || kind == "validate")
    {
        command.fKind = kind == "info" ? SHostCommand::EKind::eInfo : SHostCommand::EKind::eValidate;
        if (arguments.size() == 2)
            return command;
        error = IsOption(arguments[2]) ? "unknown option " + arguments[2] + " for " + kind : kind + " takes only a bundle";
        return std::nullopt;
    }
    if (kind != "run")
    {
        error = "unknown command " + kind;
        return std::nullopt;
    }
    command.fKind = SHostCommand::EKind::eRun;
    for (size_t index = 2; index < arguments.size(); ++index)
    {
        if (IsOption(arguments[index]))
        {
            if (!ParseRunOption(arguments, index, command, error))
                return std::nullopt;
        }
        else if (!command.fInput)
            command.fInput = arguments[index];
        else
        {
            error = "only one input file";
            return std::nullopt;
        }
    }
    return command;
}
