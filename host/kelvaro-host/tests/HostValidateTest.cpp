// Validation passes a sound plug-in and names the faults of a careless one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "HostProgram.h"
#include "SanitizerBuild.h"

namespace
{
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

class SoundPlugIn : public testing::TestWithParam<const char*>
{
};

TEST_P(SoundPlugIn, PassesEveryCheck)
{
    const SHostOutcome outcome = RunHost({"validate", GetParam()});
    EXPECT_EQ(outcome.fExitStatus, 0) << outcome.fOut;
    const std::vector<std::string> lines = LinesOf(outcome.fOut);
    ASSERT_GT(lines.size(), 10u);
    for (size_t index = 0; index + 1 < lines.size(); ++index)
        EXPECT_EQ(lines[index].rfind("PASS ", 0), 0u) << lines[index];
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " passed, 0 failed");
}

INSTANTIATE_TEST_SUITE_P(HostValidate, SoundPlugIn, testing::Values(KELVARO_PASSTHROUGH_BUNDLE, KELVARO_METER_BUNDLE),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "PassthroughFixture" : "Kelvaro");
                         });

TEST(HostValidate, AllocationOnTheRealTimeThreadOverlongBlocksAndAnOverwideOutputFail)
{
    const SHostOutcome outcome = RunHost({"validate", KELVARO_CARELESS_BUNDLE});
    EXPECT_EQ(outcome.fExitStatus, 1);
    EXPECT_NE(outcome.fOut.find("FAIL blocks of 0 samples and longer than the maximum are refused"), std::string::npos)
        << outcome.fOut;
    EXPECT_NE(outcome.fOut.find("FAIL every routine called with the host's argument list writes only inside its "
                                "outputs: GetMeterOrientation (selector 146) wrote outside its argument 4"),
              std::string::npos)
        << outcome.fOut;
#if !KELVARO_SANITIZER_ALLOCATOR
    EXPECT_NE(outcome.fOut.find("FAIL zero allocations on the real-time thread"), std::string::npos) << outcome.fOut;
#endif
    EXPECT_NE(outcome.fOut.find(" failed\n"), std::string::npos);
    EXPECT_EQ(outcome.fOut.find(", 0 failed"), std::string::npos);
}

// The meter's window is drawn from the bitmaps in the bundle's resources; a copy of the bundle
// without them opens an empty window.
TEST(HostValidate, AnEditorThatCannotFindItsBitmapsFails)
{
    const CScratchFolder folder;
    const std::filesystem::path copy = folder / "Kelvaro.bundle";
    std::filesystem::copy(KELVARO_METER_BUNDLE, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(copy / "Contents/Resources");
    const SHostOutcome outcome = RunHost({"validate", copy.string()});
    EXPECT_EQ(outcome.fExitStatus, 1);
    EXPECT_NE(outcome.fOut.find("FAIL editor paints its whole window: "), std::string::npos) << outcome.fOut;
    EXPECT_NE(outcome.fOut.find(", 1 failed\n"), std::string::npos) << outcome.fOut;
}
