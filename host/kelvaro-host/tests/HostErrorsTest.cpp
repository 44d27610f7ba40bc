// What the host program says, and with which exit status, when it cannot do what it is asked.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <fstream>
#include <iterator>

#include "HostCommand.h"
#include "HostProgram.h"

namespace
{
// Describes one refused command: a label for failure messages, the host's arguments, the expected
// exit status, and text that standard error must contain.
struct SErrorCase
{
    const char* fName;
    std::vector<std::string> fArguments;
    int fExitStatus;
    const char* fMessage;
};

// A bundle holding the given file as its library.
std::string BundleWith(const CScratchFolder& folder, const std::string& name, const std::string& library)
{
    // Lays out name.bundle/Contents/Linux/name.so with the given file copied in, and returns the
    // bundle's path.
    const std::filesystem::path contents = folder / (name + ".bundle/Contents/Linux");
    std::filesystem::create_directories(contents);
    std::filesystem::copy_file(library, contents / (name + ".so"));
    return folder / (name + ".bundle");
}
} // namespace

TEST(HostErrors, LoadFailuresNameTheHostErrorCodeAndItsMeaning)
{
    const CScratchFolder folder;
    // A file named like a library that holds only text.
    std::ofstream(folder / "text.so") << "not a library\n";
    // Each case fails while loading. The cases are a missing path, the scratch folder itself
    // (which has no library where a bundle's would be), a text file, a real library without the
    // entry point, and a bundle whose entry fails, both run and validated.
    const std::vector<SErrorCase> cases = {
        {"missing", {"info", folder / "Missing.bundle"}, 1, "host error -43 (nothing at that path)"},
        {"a folder without a library", {"info", folder / ""}, 1, "host error -7010 (not a plug-in module)"},
        {"a text file as the library", {"info", BundleWith(folder, "Text", folder / "text.so")}, 1,
         "host error -7010 (not a plug-in module)"},
        {"a library without the entry", {"info", BundleWith(folder, "Engine", KELVARO_ENGINE_LIBRARY)}, 1,
         "(no NewMachOPlugIn): host error -7010"},
        {"an entry that fails", {"run", KELVARO_FAILING_BUNDLE}, 1,
         "host error -7003 (the plug-in could not make its process group)"},
        {"a validation of a failing entry", {"validate", KELVARO_FAILING_BUNDLE}, 1, "host error -7003"},
    };
    for (const SErrorCase& errorCase : cases)
    {
        // Runs the host program and collects its exit status and output. On a mismatch, the case's
        // label and standard error are printed.
        const SHostOutcome outcome = RunHost(errorCase.fArguments);
        EXPECT_EQ(outcome.fExitStatus, errorCase.fExitStatus) << errorCase.fName;
        EXPECT_NE(outcome.fError.find(errorCase.fMessage), std::string::npos) << errorCase.fName << ": " << outcome.fError;
    }
}

TEST(HostErrors, UsageErrorsExitWithStatusTwoSayWhatIsWrongAndShowTheUsage)
{
    const std::string bundle = KELVARO_PASSTHROUGH_BUNDLE;
    // Pairs each usage error with the text that must follow "kelvaro-host: " on standard error.
    const std::vector<std::pair<std::vector<std::string>, const char*>> usages = {
        {{}, "a command and a bundle are needed"},
        {{"info"}, "a command and a bundle are needed"},
        {{"play", bundle}, "unknown command play"},
        {{"info", bundle, "extra"}, "info takes only a bundle"},
        {{"info", bundle, "--window"}, "unknown option --window for info"},
        {{"run", "--window", bundle}, "the bundle comes before the options"},
        {{"-v"}, "unknown option -v"},
        {{"run", bundle, "--block", "0"}, "--block needs a positive number of samples"},
        {{"run", bundle, "--block"}, "--block needs a value"},
        {{"run", bundle, "--set", "Gain"}, "--set needs Name=value"},
        {{"run", bundle, "--colour", "red"}, "unknown option --colour"},
        {{"run", bundle, "--colour"}, "unknown option --colour"},
        {{"run", bundle, "-o", "out.wav"}, "unknown option -o"},
        {{"run", bundle, "one.wav", "two.wav"}, "only one input file"},
    };
    for (const auto& [arguments, message] : usages)
    {
        const SHostOutcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.fExitStatus, 2) << testing::PrintToString(arguments);
        // The prefix and the newline pin down the whole line as main writes it, and the usage text
        // must also appear on standard error.
        EXPECT_NE(outcome.fError.find(std::string("kelvaro-host: ") + message + "\n"), std::string::npos)
            << testing::PrintToString(arguments) << ": " << outcome.fError;
        EXPECT_NE(outcome.fError.find("usage: kelvaro-host"), std::string::npos);
    }
}

TEST(HostErrors, HelpDescribesEveryOptionOnStandardOutputAndSucceeds)
{
    // Help may come from --help, from -h, or from --help after a run's bundle, and it is not an
    // error.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"}, {"-h"},
                                                      {"run", KELVARO_PASSTHROUGH_BUNDLE, "--help"}})
    {
        const SHostOutcome outcome = RunHost(arguments);
        EXPECT_EQ(outcome.fExitStatus, 0) << testing::PrintToString(arguments);
        // Nothing may go to standard error.
        EXPECT_EQ(outcome.fError, "");
        // rfind from position 0 matches only at the start, so the output must begin with the usage
        // line.
        EXPECT_EQ(outcome.fOut.rfind("usage: kelvaro-host", 0), 0u) << outcome.fOut;
        // Each option must appear indented by two spaces, followed by its argument's name.
        for (const char* option : {"  --output OUT", "  --block N", "  --set Name=value", "  --settings FILE",
                                   "  --save-settings FILE", "  --snapshot PNG", "  --window", "  --realtime"})
            EXPECT_NE(outcome.fOut.find(option), std::string::npos) << option;
    }
}

TEST(HostErrors, RunRefusesWhatThePlugInOrTheFilesCannotGive)
{
    const CScratchFolder folder;
    // A settings file of a few bytes, which the host must reject as damaged.
    std::ofstream(folder / "damaged.settings") << "KvSettn1 short";
    const std::string bundle = KELVARO_PASSTHROUGH_BUNDLE;
    // These runs parse but fail: an unknown control, an out-of-range value, a step the control
    // lacks, a block too large, a missing input, damaged settings, and a snapshot in a folder that
    // does not exist.
    const std::vector<SErrorCase> cases = {
        {"unknown control", {"run", bundle, "--set", "Volume=1"}, 1, "no such control; its controls are Gain\n"},
        {"value out of range", {"run", bundle, "--set", "Gain=2"}, 1, "Gain has no value 2; it takes a position from 0 to 1\n"},
        {"no such step", {"run", KELVARO_METER_BUNDLE, "--set", "mono=maybe"}, 1, "Mono has no value maybe; it takes Off or On\n"},
        {"block above the engine's", {"run", bundle, "--block", "100000"}, 1, "at most"},
        {"missing audio file", {"run", bundle, folder / "none.wav"}, 1, "none.wav"},
        {"damaged settings", {"run", bundle, "--settings", folder / "damaged.settings"}, 1, "damaged chunk"},
        {"snapshot into a missing folder", {"run", bundle, "--snapshot", folder / "none/x.png"}, 1, "could not be written"},
    };
    for (const SErrorCase& errorCase : cases)
    {
        const SHostOutcome outcome = RunHost(errorCase.fArguments);
        EXPECT_EQ(outcome.fExitStatus, errorCase.fExitStatus) << errorCase.fName;
        EXPECT_NE(outcome.fError.find(errorCase.fMessage), std::string::npos) << errorCase.fName << ": " << outcome.fError;
    }
}

// Checked before anything plays: at the pace of a sound card the run would take 20 s.
TEST(HostErrors, AnOutputThatCannotBeWrittenStopsTheRunBeforeRendering)
{
    const CScratchFolder folder;
    // An existing folder as the output path, beside a path in a folder that does not exist.
    std::filesystem::create_directories(folder / "a folder");
    for (const std::string& output : {folder / "none/out.wav", folder / "a folder"})
    {
        const SHostOutcome outcome = RunHost({"run", KELVARO_PASSTHROUGH_BUNDLE, "--realtime", "--output", output});
        EXPECT_EQ(outcome.fExitStatus, 1) << output;
        // Both outputs fail with a message naming the path.
        EXPECT_NE(outcome.fError.find(output + ": cannot be written"), std::string::npos) << outcome.fError;
        // An empty standard output shows that no report was written, so the run stopped before
        // rendering.
        EXPECT_EQ(outcome.fOut, "") << "rendered before the output was checked";
    }
}

TEST(HostErrors, AReportThatCannotBeWrittenIsAFailure)
{
    const std::string bundle = KELVARO_PASSTHROUGH_BUNDLE;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"info", bundle}, {"run", bundle}, {"validate", bundle}, {"--help"}})
    {
        // /dev/full refuses every write, so each command, help included, must exit with 1 however
        // it would otherwise have ended.
        const SHostOutcome outcome = RunHost(arguments, "/dev/full");
        EXPECT_EQ(outcome.fExitStatus, 1) << testing::PrintToString(arguments);
        EXPECT_NE(outcome.fError.find("standard output could not be written"), std::string::npos) << outcome.fError;
    }
}

namespace
{
// Reads the whole file as bytes.
std::vector<char> Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}
} // namespace

// A FLAC file cut off, and one whose frames are overwritten part way: the decoder loses its
// place in both (sox fails on them too). The run fails and the user's output file stays as it was.
TEST(HostErrors, ADamagedInputFailsAndLeavesTheOutputAsItWas)
{
    const CScratchFolder folder;
    // Thirty seconds of two sines at 44100 Hz, written as 16-bit FLAC.
    AudioFiles::Write(folder / "whole.flac", TwoSines(30 * 44100), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    const std::vector<char> whole = Bytes(folder / "whole.flac");
    // Keeps only the first half of the bytes.
    WriteBytes(folder / "cut.flac", {whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)});
    std::vector<char> overwritten = whole;
    // Overwrites 10000 bytes, starting a third of the way in, with one repeated byte.
    std::fill_n(overwritten.begin() + std::ptrdiff_t(whole.size() / 3), 10000, char(0x5A));
    WriteBytes(folder / "overwritten.flac", overwritten);
    // An existing output of 100 frames, whose bytes must survive each failed run.
    AudioFiles::Write(folder / "earlier.wav", TwoSines(100));
    const std::vector<char> earlier = Bytes(folder / "earlier.wav");

    for (const char* input : {"cut.flac", "overwritten.flac"})
    {
        const SHostOutcome outcome =
            RunHost({"run", KELVARO_PASSTHROUGH_BUNDLE, folder / input, "--output", folder / "earlier.wav"});
        EXPECT_EQ(outcome.fExitStatus, 1) << input;
        // Both kinds of damage must be reported as a read error, naming the input.
        EXPECT_NE(outcome.fError.find(folder / input + ": read error at "), std::string::npos) << outcome.fError;
        EXPECT_EQ(outcome.fOut, "");
        // The existing output must be left byte for byte as it was.
        EXPECT_EQ(Bytes(folder / "earlier.wav"), earlier) << input;
    }
    // Expects four entries: the three FLAC files and earlier.wav. Any other entry would be a
    // partial output left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / ""), {}), 4) << "a partial file was left";
    // The undamaged file runs, so the failures come from the damage alone.
    EXPECT_EQ(RunHost({"run", KELVARO_PASSTHROUGH_BUNDLE, folder / "whole.flac"}).fExitStatus, 0);
}

// The decoder trims a data chunk that runs past the end of the file without an error; the
// header's promise is what the host holds the file to.
TEST(HostErrors, AWaveFileCutShortOfItsHeaderFails)
{
    const CScratchFolder folder;
    // One second of audio: 44100 frames at 44100 Hz, so the header gives 1.00 s.
    AudioFiles::Write(folder / "whole.wav", TwoSines(44100));
    const std::vector<char> whole = Bytes(folder / "whole.wav");
    for (const size_t kept : {whole.size() / 2, whole.size() / 2 + 1})  // whole frames, then a cut mid-sample
    {
        // Keeps the header and part of the data chunk, whose size still promises the whole second.
        WriteBytes(folder / "cut.wav", {whole.begin(), whole.begin() + std::ptrdiff_t(kept)});
        const SHostOutcome outcome = RunHost({"run", KELVARO_PASSTHROUGH_BUNDLE, folder / "cut.wav"});
        EXPECT_EQ(outcome.fExitStatus, 1) << kept;
        // The message gives the length the header promised, taken from the source's frame count.
        EXPECT_NE(outcome.fError.find("its header gives 1.00 s"), std::string::npos) << outcome.fError;
    }
    // The uncut file runs, so the cut alone makes the run fail.
    EXPECT_EQ(RunHost({"run", KELVARO_PASSTHROUGH_BUNDLE, folder / "whole.wav"}).fExitStatus, 0);
}

TEST(HostErrors, RunReadsEveryOptionWhereverItStandsTheLastOfARepeatedOneAndEverySettingInOrder)
{
    std::string error;
    // The options follow the bundle in mixed order, with --output and --set each given twice, and
    // "-" as the input.
    const std::optional<SHostCommand> command = ParseHostCommand(
        {"run", "b.bundle", "--set", "Mono=on", "--output", "a.wav", "-", "--set", "Link=off", "--output", "b.wav",
         "--block", "64", "--window", "--realtime", "--settings", "s.kvs", "--save-settings", "t.kvs",
         "--snapshot", "w.png"},
        error);
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(command->fKind, SHostCommand::EKind::eRun);
    EXPECT_EQ(command->fBundle, "b.bundle");
    EXPECT_EQ(command->fInput, "-") << "standard input is a file, not an option";
    // The later --output wins.
    EXPECT_EQ(command->fOutput, "b.wav");
    // Settings keep their order and their values as written.
    EXPECT_EQ(command->fSettings, (std::vector<std::pair<std::string, std::string>>{{"Mono", "on"}, {"Link", "off"}}));
    EXPECT_EQ(command->fBlock, 64);
    EXPECT_TRUE(command->fWindow && command->fRealTime);
    EXPECT_EQ(command->fSettingsFile, "s.kvs");
    EXPECT_EQ(command->fSaveSettingsFile, "t.kvs");
    EXPECT_EQ(command->fSnapshot, "w.png");
}
