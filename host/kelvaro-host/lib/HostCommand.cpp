/*
 * Parses the host program's command line into an SHostCommand and builds its usage and help text.
 * DefineCommands declares the info, run and validate subcommands with CLI11 and binds their
 * options to a command and to raw text. Parsing first looks for a help request anywhere, then
 * checks that a known command and a bundle come first. After CLI11 parses, ReadText validates the
 * --block number and the --set pairs. Usage and help are generated from the same definitions, laid
 * out by this file's own code, so they always list the options that parsing accepts.
 */
#include "HostCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>

namespace
{
const char* const kProgram = "kelvaro-host";
const char* const kCommands[] = {"info", "run", "validate"};
constexpr size_t kUsageWidth = 100;
// The help pads each command's synopsis to this column and indents continuation lines of its
// description to it.
constexpr size_t kCommandColumn = 21; // where the commands' descriptions start in the help

const char* const kDescription =
    "kelvaro-host loads a plug-in bundle as a host does and drives it through its routine table.\n";
const char* const kExitStatus = "Exit status: 0 done, 1 the plug-in or a file failed, 2 usage error.\n";

// The command line as typed, checked once it is parsed so that each refusal says what is wrong.
struct SCommandLineText
{
    std::string fBlock;
    std::vector<std::string> fSettings;
};

// The option's callback assigns the optional only when the option appears, so an absent option
// stays nullopt.
void AddOptionalText(CLI::App& command, const char* name, const char* typeName, std::optional<std::string>& target,
                     const char* description)
{
    command.add_option_function<std::string>(name, [&target](const std::string& value) { target = value; }, description)
        ->type_name(typeName);
}

// The three commands and their options; the help and the usage are generated from them.
void DefineCommands(CLI::App& app, SHostCommand& command, SCommandLineText& text)
{
    // Calling it with no name removes CLI11's help flag, because ParseHostCommand has already
    // answered --help and -h before parsing.
    app.set_help_flag();
    CLI::App* info = app.add_subcommand("info", "the maker, the plug-in, its types and their controls");
    CLI::App* run = app.add_subcommand("run",
                                       "plays FILE (any format the sound file library reads; without FILE, the\n"
                                       "demonstration programme) through the stereo type and prints the controls,\n"
                                       "the blocks rendered and the render load");
    CLI::App* validate =
        app.add_subcommand("validate", "checks the module as a host relies on it; exit status 1 when a check fails");
    for (CLI::App* each : {info, run, validate})
        each->add_option("BUNDLE", command.fBundle)->required();
    // Repeating a single-valued run option keeps its last value.
    run->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    AddOptionalText(*run, "FILE", "FILE", command.fInput, "the audio to play");
    AddOptionalText(*run, "--output", "OUT", command.fOutput,
                    "write the processed audio to OUT (32-bit float WAV); OUT is replaced\n"
                    "only when the run succeeds");
    run->add_option("--block", text.fBlock, "render blocks of N samples (default 512)")->type_name("N");
    run->add_option("--set", text.fSettings,
                    "change a control as a user would: a step's text, or a position from 0\n"
                    "to 1 for a continuous control (may be repeated)")
        ->type_name("Name=value")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    AddOptionalText(*run, "--settings", "FILE", command.fSettingsFile,
                    "restore the settings saved in FILE before rendering");
    AddOptionalText(*run, "--save-settings", "FILE", command.fSaveSettingsFile, "save the settings after rendering");
    AddOptionalText(*run, "--snapshot", "PNG", command.fSnapshot, "save the plug-in window as it looks at the end");
    run->add_flag("--window", command.fWindow,
                  "show the plug-in window while the audio plays and until it is closed;\n"
                  "closing it earlier stops the run");
    run->add_flag("--realtime", command.fRealTime, "render at the pace of a sound card instead of as fast as possible");
}

// An option's value name, with its space; none for a switch.
std::string ValueName(const CLI::Option* option)
{
    // A type size of 0 marks a flag, which shows no value name, so --window has no value word
    // while --block gets " N".
    return option->get_type_size() == 0 || option->get_type_name().empty() ? "" : " " + option->get_type_name();
}

std::string OptionUsage(const CLI::Option* option)
{
    const std::string value = ValueName(option);
    if (option->get_positional())
        return option->get_required() ? option->get_name() : "[" + option->get_name() + "]";
    // Options that collect every use, here --set, get "..." after their bracket.
    const std::string repeat = option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll ? "..." : "";
    return "[" + option->get_name() + value + "]" + repeat;
}

// One usage line per command, its words wrapped under the command's name.
std::string CommandUsage(const CLI::App& command, bool first)
{
    const std::string lead = std::string(first ? "usage: " : "       ") + kProgram + " ";
    std::string usage = lead + command.get_name();
    size_t lineStart = 0;
    for (const CLI::Option* option : command.get_options())
    {
        const std::string word = OptionUsage(option);
        // A word that would push the current line past 100 characters starts a new line indented
        // under the end of "usage: kelvaro-host run", and lineStart moves past the inserted
        // newline.
        if (usage.size() - lineStart + word.size() + 1 > kUsageWidth)
        {
            lineStart = usage.size() + 1;
            usage += "\n" + std::string(lead.size() + command.get_name().size(), ' ');
        }
        usage += " " + word;
    }
    return usage + "\n";
}

class CHostHelpFormatter : public CLI::Formatter
{
public:
    // CLI11 prints what this returns after the option's name, so the help shows "--block N" rather
    // than its default type text.
    std::string make_option_opts(const CLI::Option* option) const override { return ValueName(option); }
};

std::string Usage(const CLI::App& app)
{
    std::string usage;
    // An empty filter returns every subcommand in the order defined, and only the first usage line
    // begins with "usage:".
    for (const CLI::App* command : app.get_subcommands({}))
        usage += CommandUsage(*command, usage.empty());
    return usage + "       " + kProgram + " --help\n";
}

std::string Help(const CLI::App& app)
{
    std::string commands = "\n";
    for (const CLI::App* command : app.get_subcommands({}))
    {
        std::string synopsis = command->get_name();
        for (const CLI::Option* option : command->get_options())
            if (option->get_positional())
                synopsis += " " + OptionUsage(option);
        std::string description = command->get_description();
        // Each newline gets 21 spaces after it, so a description written on several lines stays in
        // its column.
        for (size_t at = description.find('\n'); at != std::string::npos; at = description.find('\n', at + 1))
            description.insert(at + 1, std::string(kCommandColumn, ' '));
        const std::string line = "  " + synopsis;
        // "  info BUNDLE" is 13 characters and gets 8 spaces of padding; the min keeps at least
        // one space after a synopsis of 20 characters or more.
        commands += line + std::string(kCommandColumn - std::min(line.size(), kCommandColumn - 1), ' ') + description + "\n";
    }
    const CLI::App* run = app.get_subcommand("run");
    CHostHelpFormatter formatter;
    formatter.column_width(25);
    std::string runOptions;
    for (const CLI::Option* option : run->get_options())
        if (!option->get_positional())
            runOptions += formatter.make_option(option, false);
    return kDescription + commands + "\nrun options:\n" + runOptions + "\n" + kExitStatus;
}

bool ParseBlock(const std::string& text, SInt32& block)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Accepts 1 to 1048576; an empty text, a trailing character such as "512x", or 0 is refused.
    if (text.empty() || *end != '\0' || value < 1 || value > 1 << 20)
        return false;
    block = SInt32(value);
    return true;
}

bool IsOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';  // "-" alone is standard input
}

// Looked for anywhere on the line, so "run b --help" shows help even when the rest would not
// parse.
bool AsksForHelp(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h")
            return true;
    return false;
}

// What the command line must look like before its options are read: a command, then a bundle.
std::string CheckShape(const std::vector<std::string>& arguments)
{
    // Checked in this order: ["--block","b"] is an unknown option, ["run"] lacks a bundle,
    // ["run","--set","b"] has the bundle misplaced, and only then is the command name checked.
    if (!arguments.empty() && IsOption(arguments[0]))
        return "unknown option " + arguments[0];
    if (arguments.size() < 2)
        return "a command and a bundle are needed";
    if (IsOption(arguments[1]))
        return "the bundle comes before the options";
    for (const char* known : kCommands)
        if (arguments[0] == known)
            return "";
    return "unknown command " + arguments[0];
}

// The parser's refusal, in this program's words.
std::string Describe(const CLI::ParseError& failure, const CLI::App& app, const std::string& kind)
{
    // remaining(true) lists the arguments left unparsed, including those of subcommands, which
    // tells a surplus word from an unknown option.
    const std::vector<std::string> extras = app.remaining(true);
    if (dynamic_cast<const CLI::ExtrasError*>(&failure) != nullptr && !extras.empty())
    {
        const bool runs = kind == "run";
        if (IsOption(extras.front()))
            return "unknown option " + extras.front() + (runs ? "" : " for " + kind);
        // Run's only surplus positional is a second file; info and validate take nothing after the
        // bundle.
        return runs ? "only one input file" : kind + " takes only a bundle";
    }
    const std::string what = failure.what();
    const size_t colon = what.find(':');
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&failure) != nullptr && colon != std::string::npos)
        return what.substr(0, colon) + " needs a value";
    return what;
}

bool ReadText(const SCommandLineText& text, SHostCommand& command, std::string& error)
{
    // Every problem is checked and the last one found is kept in error, while valid --set pairs
    // are still appended.
    if (!text.fBlock.empty() && !ParseBlock(text.fBlock, command.fBlock))
        error = "--block needs a positive number of samples";
    for (const std::string& setting : text.fSettings)
    {
        const size_t equals = setting.find('=');
        // A missing "=" or an empty name such as "=3" is refused; an empty value such as "Gain="
        // passes.
        if (equals == std::string::npos || equals == 0)
            error = "--set needs Name=value";
        else
            command.fSettings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
    return error.empty();
}

SHostCommand::EKind KindOf(const std::string& name)
{
    // CheckShape has already limited the name to the three commands, so anything other than info
    // or run is validate.
    return name == "info" ? SHostCommand::EKind::eInfo
           : name == "run" ? SHostCommand::EKind::eRun
                           : SHostCommand::EKind::eValidate;
}
} // namespace

// The command and text only give the definitions somewhere to bind; only the generated text is
// used.
std::string HostUsage()
{
    CLI::App app("", kProgram);
    SHostCommand command;
    SCommandLineText text;
    DefineCommands(app, command, text);
    return Usage(app);
}

std::string HostHelp()
{
    CLI::App app("", kProgram);
    SHostCommand command;
    SCommandLineText text;
    DefineCommands(app, command, text);
    return Usage(app) + "\n" + Help(app);
}

std::optional<SHostCommand> ParseHostCommand(const std::vector<std::string>& arguments, std::string& error)
{
    SHostCommand command;
    // Help is answered before any check, so it wins over every usage error.
    if (AsksForHelp(arguments))
    {
        command.fKind = SHostCommand::EKind::eHelp;
        return command;
    }
    error = CheckShape(arguments);
    if (!error.empty())
        return std::nullopt;
    CLI::App app("", kProgram);
    SCommandLineText text;
    DefineCommands(app, command, text);
    try
    {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    }
    catch (const CLI::ParseError& failure)
    {
        // arguments[0] is already known to be a command name, which Describe uses as the kind in
        // its messages.
        error = Describe(failure, app, arguments[0]);
        return std::nullopt;
    }
    // The kind is set only after parsing succeeds, and the raw text is turned into values only
    // after that.
    command.fKind = KindOf(arguments[0]);
    if (!ReadText(text, command, error))
        return std::nullopt;
    return command;
}
