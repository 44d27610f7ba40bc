// kelvaro-host.exe with the Windows module under wine, as a user runs it: the module loaded the
// Windows way, the audio it passes, the settings it keeps (byte for byte those the Linux module
// keeps), and every way loading fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CWaveFileSource.h"
#include "CWinModule.h"
#include "WinHostProgram.h"

namespace
{
const std::string kModule = ProgramFolder() + KELVARO_WINDOWS_MODULE_FILE;
const std::string kTestData = ProgramFolder() + "test-data\\";
const std::string kSine = kTestData + "stereo-sine.wav";
// Saved by the Linux module with Mono on.
const std::string kSharedSettings = kTestData + "kelvaro-mono-on.kvsettings";

// One vector per channel; the tests compare them with vector equality, so every sample must match
// exactly.
struct SStereo
{
    std::vector<float> left;
    std::vector<float> right;
};

// Sizes both channels to the file's frame count and reads every frame in one call. A short read is
// reported as a test failure along with the file's error, but the audio is still returned at full
// length with zeros where nothing was read.
SStereo ReadStereo(const std::string& path)
{
    CWaveFileSource file(path);
    SStereo audio{std::vector<float>(size_t(file.frames())), std::vector<float>(size_t(file.frames()))};
    EXPECT_EQ(file.read(audio.left.data(), audio.right.data(), int32_t(file.frames())), file.frames()) << file.error();
    return audio;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class WinKelvaroHost : public testing::Test
{
protected:
    // Always runs the sine file through the module into out.wav in this test's folder, with the
    // options appended after that. A nonzero status is reported as a failure, but the outcome is
    // still returned so the caller can check the printed output.
    SWinHostOutcome Run(std::vector<std::string> options)
    {
        std::vector<std::string> arguments = {"run", kModule, kSine, "--output", fFolder / "out.wav"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const SWinHostOutcome outcome = RunWinHost(arguments);
        EXPECT_EQ(outcome.fExitStatus, 0u) << outcome.fOutput;
        return outcome;
    }

    // Made fresh for each test and removed after it, so out.wav never holds an earlier test's
    // result.
    CScratchFolder fFolder;
};

TEST_F(WinKelvaroHost, ValidatePassesEveryCheck)
{
    const SWinHostOutcome outcome = RunWinHost({"validate", kModule});
    EXPECT_EQ(outcome.fExitStatus, 0u) << outcome.fOutput;
    // Success is judged from the printed summary: zero failures counted and no FAIL anywhere in
    // the output.
    EXPECT_TRUE(Contains(outcome.fOutput, " passed, 0 failed")) << outcome.fOutput;
    EXPECT_FALSE(Contains(outcome.fOutput, "FAIL")) << outcome.fOutput;
}

TEST_F(WinKelvaroHost, InfoListsTheStereoTypeAndItsControls)
{
    const SWinHostOutcome outcome = RunWinHost({"info", kModule});
    EXPECT_EQ(outcome.fExitStatus, 0u) << outcome.fOutput;
    // Each expected line only has to appear somewhere in the output, in any order.
    for (const char* line : {"maker: Auvenor", "plug-in: Kelvaro, version 1", "type RTST: Kelvaro", "control 1: Mono"})
        EXPECT_TRUE(Contains(outcome.fOutput, line)) << line << "\n" << outcome.fOutput;
}

TEST_F(WinKelvaroHost, RunPassesTheAudioThroughBitForBit)
{
    // With no settings the module must pass the input through unchanged.
    Run({});
    const SStereo input = ReadStereo(kSine);
    const SStereo output = ReadStereo(fFolder / "out.wav");
    EXPECT_EQ(output.left, input.left);
    EXPECT_EQ(output.right, input.right);
}

TEST_F(WinKelvaroHost, MonoSendsTheChannelsAverageToBoth)
{
    EXPECT_TRUE(Contains(Run({"--set", "Mono=on"}).fOutput, "Mono = On"));
    const SStereo input = ReadStereo(kSine);
    const SStereo output = ReadStereo(fFolder / "out.wav");
    ASSERT_EQ(output.left.size(), input.left.size());
    size_t differing = 0;
    for (size_t frame = 0; frame < input.left.size(); ++frame)
    {
        // Compared with exact float equality, so the module must compute the average the same way.
        // For example, left 0.5 and right -0.25 must give 0.125 on both channels.
        const float sum = (input.left[frame] + input.right[frame]) * 0.5f;
        differing += output.left[frame] != sum || output.right[frame] != sum;
    }
    EXPECT_EQ(differing, 0u);
}

// The chunk header is in the machine's order, the state blob big-endian: both platforms are
// little-endian x86-64, so the whole file is the same.
TEST_F(WinKelvaroHost, SavesTheSettingsFileTheLinuxModuleSavesAndRestoresItsFile)
{
    // Settings saved after turning Mono on must match the file the Linux module saved, byte for
    // byte.
    Run({"--set", "Mono=on", "--save-settings", fFolder / "mono.kvsettings"});
    EXPECT_EQ(Bytes(fFolder / "mono.kvsettings"), Bytes(kSharedSettings));

    // Loading the Linux file must report Mono on and Link off, and the output must then have
    // identical channels, as Mono makes them.
    EXPECT_TRUE(Contains(Run({"--settings", kSharedSettings}).fOutput, "Mono = On, Link = Off"));
    const SStereo output = ReadStereo(fFolder / "out.wav");
    EXPECT_EQ(output.left, output.right);
}

// name labels a case in failure messages, and expected only has to appear somewhere in the output.
struct SLoadFailure
{
    const char* name;
    std::function<std::string(const CScratchFolder&)> makeModule;  // answers the module's path
    const char* expected;
};

// Copies the module into the folder, optionally with its resource file. With resourceBytes above
// zero it writes only that many leading bytes of the real resource file. For example, 20 bytes
// holds the 8-byte header plus 12 bytes, which is less than one 16-byte entry.
std::string CopyModule(const CScratchFolder& folder, bool withResourceFile, size_t resourceBytes = 0)
{
    const std::string path = folder / KELVARO_WINDOWS_MODULE_FILE;
    std::filesystem::copy_file(kModule, path);
    if (withResourceFile)
        std::filesystem::copy_file(kModule + ".rsr", path + ".rsr");
    if (resourceBytes > 0)
        std::ofstream(path + ".rsr", std::ios::binary) << Bytes(kModule + ".rsr").substr(0, resourceBytes);
    return path;
}

TEST(WinKelvaroHostLoading, EachFailureIsNamedAndEndsWithStatus1)
{
    const SLoadFailure failures[] = {
        {"no module", [](const auto& folder) { return folder / "Missing.dpm"; }, "host error -43 (nothing at that path)"},
        {"not a DLL",
         [](const auto& folder) {
             std::ofstream(folder / "Text.dpm") << "not a module";
             return folder / "Text.dpm";
         },
         "host error -7010 (not a plug-in module)"},
        {"a DLL without the module's ordinals",
         [](const auto& folder) {
             std::filesystem::copy_file(ProgramFolder() + "DigiExt.dll", folder / "Other.dpm");
             return folder / "Other.dpm";
         },
         "(no ordinal 4): host error -7010"},
        {"no resource file", [](const auto& folder) { return CopyModule(folder, false); }, "host error -43"},
        {"a damaged resource file", [](const auto& folder) { return CopyModule(folder, false, 20); },
         "host error -199 (not a resource file, or a damaged one)"},
    };
    // Each case builds its files in its own folder, so the cases never meet an existing file name;
    // copy_file fails when the target already exists.
    for (const SLoadFailure& failure : failures)
    {
        const CScratchFolder folder;
        const SWinHostOutcome outcome = RunWinHost({"info", failure.makeModule(folder)});
        EXPECT_EQ(outcome.fExitStatus, 1u) << failure.name << "\n" << outcome.fOutput;
        EXPECT_TRUE(Contains(outcome.fOutput, failure.expected)) << failure.name << "\n" << outcome.fOutput;
    }
}

TEST(WinKelvaroHostLoading, AModulePathWithoutRoomForItsResourceFileIsNamed)
{
    const CScratchFolder base;
    // The length of the path with a one-character folder name, so replacing that name with 253 -
    // fixed letters gives exactly 252 characters. For example, fixed = 60 gives 193 letters and 60
    // - 1 + 193 = 252; adding ".rsr" makes 256.
    const size_t fixed = (std::filesystem::path(base / "x") / KELVARO_WINDOWS_MODULE_FILE).string().size();
    const std::filesystem::path folder = std::filesystem::path(base / std::string(252 - fixed + 1, 'p'));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / KELVARO_WINDOWS_MODULE_FILE).string();
    ASSERT_EQ(path.size(), 252u);
    std::filesystem::copy_file(kModule, path);
    // The resource file is present and intact, so the path length is the only thing wrong.
    std::filesystem::copy_file(kModule + ".rsr", path + ".rsr");

    const SWinHostOutcome outcome = RunWinHost({"info", path});
    EXPECT_EQ(outcome.fExitStatus, 1u) << outcome.fOutput;
    EXPECT_TRUE(Contains(outcome.fOutput, "host error -37")) << outcome.fOutput;
}

// The host program copied beside one of its two libraries: the other is named, whichever it is.
TEST(WinKelvaroHostLoading, AMissingHostLibraryIsNamed)
{
    // In each case exactly one of the two libraries is copied beside the program; the message must
    // name the other one.
    const struct
    {
        const char* present;
        const char* missingMessage;
    } cases[] = {
        {"DAE.dll", "DigiExt.dll, the host platform library, cannot be loaded"},
        {"DigiExt.dll", "DAE.dll, the engine library, cannot be loaded"},
    };
    for (const auto& libraries : cases)
    {
        SCOPED_TRACE(libraries.present);
        const CScratchFolder folder;
        for (const char* file : {"kelvaro-host.exe", libraries.present})
            std::filesystem::copy_file(ProgramFolder() + file, folder / file);
        // Every command must fail the same way, so the missing library is reported whichever
        // command is used.
        for (const char* command : {"info", "run", "validate"})
        {
            // Runs the copy in the scratch folder rather than the program beside the tests.
            const SWinHostOutcome outcome = RunWinHost({command, kModule}, folder / "kelvaro-host.exe");
            EXPECT_EQ(outcome.fExitStatus, 1u) << command << ": " << outcome.fOutput;
            EXPECT_TRUE(Contains(outcome.fOutput, libraries.missingMessage)) << command << ": " << outcome.fOutput;
        }
    }
}
} // namespace
