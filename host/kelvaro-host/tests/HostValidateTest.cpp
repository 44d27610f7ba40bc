// Validation passes a sound plug-in and names the faults of a careless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "HostProgram.h"
#include "SanitizerBuild.h"

namespace
{
// Splits on newlines; a trailing newline adds no empty last line, so back() is the summary line.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

// Parameterised by bundle path, each instance validates one plug-in that must pass every check.
class SoundPlugIn : public testing::TestWithParam<const char*>
{
};

TEST_P(SoundPlugIn, PassesEveryCheck)
{
    const SHostOutcome outcome = RunHost({"validate", GetParam()});
    EXPECT_EQ(outcome.fExitStatus, 0) << outcome.fOut;
    const std::vector<std::string> lines = LinesOf(outcome.fOut);
    // Requiring more than ten lines keeps a near-empty report from passing the loop below with
    // nothing checked.
    ASSERT_GT(lines.size(), 10u);
    // rfind at position 0 is a prefix test: every line except the last must start with PASS.
    for (size_t index = 0; index + 1 < lines.size(); ++index)
        EXPECT_EQ(lines[index].rfind("PASS ", 0), 0u) << lines[index];
    // The summary must count every line above it as passed.
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " passed, 0 failed");
}

// The test effect adds a master bypass, a side chain no host key input feeds, and an editor
// without bitmaps.
INSTANTIATE_TEST_SUITE_P(HostValidate, SoundPlugIn,
                         testing::Values(KELVARO_PASSTHROUGH_BUNDLE, KELVARO_METER_BUNDLE, KELVARO_TEST_EFFECT_BUNDLE),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names each instance by the stem of the bundle path, which is the
                             // file name without its extension.
                             return std::filesystem::path(info.param).stem().string();
                         });

// Each fault of the careless fixture fails the check for it, with what went wrong.
TEST(HostValidate, EachFaultOfACarelessPlugInFailsItsCheck)
{
    const SHostOutcome outcome = RunHost({"validate", KELVARO_CARELESS_BUNDLE});
    // Any failed check makes the program exit with status 1.
    EXPECT_EQ(outcome.fExitStatus, 1);
    // Each entry is a line prefix made of the check's description, followed after the colon by
    // what went wrong.
    std::vector<std::string> expected = {
        "FAIL blocks of 0 samples and longer than the maximum are refused, outputs untouched: a block of 1025 "
        "samples wrote the outputs",
        "FAIL every routine called with the host's argument list writes only inside its outputs: "
        "GetMeterOrientation (selector 146) wrote outside its argument 4",
        "FAIL settings saved here restore byte for byte in a second program: chunk 1 differs after the second "
        "program restored it",
        "FAIL renders at every sample rate it claims from 8 kHz to 384 kHz: silence at 352800 Hz",
        "FAIL after NaN, infinite and denormal input the audio recovers and every reading is finite: the audio "
        "does not recover",
        "FAIL controls changed from a second thread for 500 rounds while rendering: control 1 does not hold the "
        "value set last",
        "FAIL bypass and reset while rendering: ResetPlugInState answered -1, not 0",
    };
#if !KELVARO_SANITIZER_ALLOCATOR
    // This check is listed only when KELVARO_SANITIZER_ALLOCATOR is false, and its prefix stops at
    // the colon so that any detail matches.
    expected.push_back("FAIL zero allocations on the real-time thread: ");
#endif
    const std::vector<std::string> lines = LinesOf(outcome.fOut);
    // Order does not matter; each expected failure only has to begin some line.
    for (const std::string& failure : expected)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&failure](const std::string& line) { return line.rfind(failure, 0) == 0; }))
            << failure << "\n" << outcome.fOut;
    // The totals must match exactly, so an extra or missing failure breaks the count; with 20
    // lines and 8 expected failures the summary must read 11 passed, 8 failed.
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1 - expected.size()) + " passed, " +
                                std::to_string(expected.size()) + " failed")
        << outcome.fOut;
}

// The meter's window is drawn from the bitmaps in the bundle's resources; a copy of the bundle
// without them opens an empty window.
TEST(HostValidate, AnEditorThatCannotFindItsBitmapsFails)
{
    // The bundle is copied into a scratch folder, so removing resources from the copy leaves the
    // built bundle as it was.
    const CScratchFolder folder;
    const std::filesystem::path copy = folder / "Kelvaro.bundle";
    std::filesystem::copy(KELVARO_METER_BUNDLE, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(copy / "Contents/Resources");
    const SHostOutcome outcome = RunHost({"validate", copy.string()});
    EXPECT_EQ(outcome.fExitStatus, 1);
    EXPECT_NE(outcome.fOut.find("FAIL editor paints its whole window: "), std::string::npos) << outcome.fOut;
    // Exactly one failure is expected, so missing bitmaps may fail only the painting check.
    EXPECT_NE(outcome.fOut.find(", 1 failed\n"), std::string::npos) << outcome.fOut;
}
