// The meter outputs as a host reads them, after lilv has played a file through the plug-in, against
// kelvaro-analyze on the same file with the same block length. Both drive the same effect over the
// same samples in the same blocks, and the analyzer prints each value with the nine digits that
// give a float back exactly, so the tolerance is none: any difference is the wrapper feeding the
// effect differently (dropped or repeated frames, blocks cut otherwise, a control or reset applied
// that should not be) or publishing another meter under a port's name.
#include "LilvHost.h"
#include "Lv2EffectBinding.h"
#include "ProgramRun.h"
#include "StereoFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace
{
struct Reading
{
    const char* symbol;
    float value;
};

// A stereo file sox makes, and what some of its meters read at the end whatever the block length
// (a check of the ports' names that does not rest on the analyzer).
struct Signal
{
    const char* name;
    std::vector<std::string> soxArguments; // after the output file
    std::vector<Reading> readings;
};

const Signal kSignals[] = {
    {"FullScaleSine", {"synth", "3", "sine", "997"}, {{"peak_l", 1.0f}, {"peak_r", 1.0f}, {"silence_l", 0.0f}}},
    {"Silence", {"trim", "0", "3"}, {{"peak_l", 0.0f}, {"silence_l", 1.0f}, {"silence_r", 1.0f}}},
    {"LeftChannelOnly",
     {"synth", "3", "pinknoise", "gain", "-n", "-6", "remix", "1", "0"},
     {{"all_time_peak_l", 0.501f}, {"peak_r", 0.0f}, {"silence_l", 0.0f}, {"silence_r", 1.0f}}},
};
constexpr float kReadingTolerance = 0.001f;

void PrintTo(const Signal& signal, std::ostream* out)
{
    *out << signal.name;
}

// kelvaro-analyze's "meters": the nineteen linear values by meter index.
std::vector<float> analyzedMeters(const std::string& file, uint32_t block)
{
    const ProgramRun run = ProgramRun::of({KELVARO_ANALYZE_PROGRAM, "--json", "--block", std::to_string(block), file});
    EXPECT_EQ(run.status, 0);
    const std::string key = "\"meters\":[";
    const size_t start = run.output.find(key);
    if (start == std::string::npos)
        return {};
    std::vector<float> meters;
    for (const char* at = run.output.c_str() + start + key.size(); *at != ']';)
    {
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        if (end == at)
            return {};
        meters.push_back(value);
        at = *end == ',' ? end + 1 : end;
    }
    return meters;
}

class MetersAgainstAnalyze : public ::testing::TestWithParam<std::tuple<Signal, uint32_t>>
{
protected:
    LilvHost host;
    ScratchFolder files;

    std::string made(const Signal& signal)
    {
        const std::string file = files.path(std::string(signal.name) + ".wav");
        std::vector<std::string> command = {SOX_PROGRAM, "-n", "-r", "48000", "-c", "2", "-b", "32", "-e",
                                            "floating-point", file};
        command.insert(command.end(), signal.soxArguments.begin(), signal.soxArguments.end());
        EXPECT_EQ(ProgramRun::of(command).status, 0);
        return file;
    }

    // Plays the file through a new instance in blocks of the given length, the last one shorter.
    static void play(LilvPluginInstance& instance, const StereoFile& audio, uint32_t block)
    {
        for (size_t at = 0; at < audio.left.size(); at += block)
        {
            const size_t frames = std::min<size_t>(block, audio.left.size() - at);
            std::copy_n(audio.left.begin() + long(at), frames, instance.audio("in_l"));
            std::copy_n(audio.right.begin() + long(at), frames, instance.audio("in_r"));
            instance.run(uint32_t(frames));
        }
    }
};
} // namespace

TEST_P(MetersAgainstAnalyze, MeterOutputsEqualTheAnalyzersMeters)
{
    const auto& [signal, block] = GetParam();
    const std::string file = made(signal);
    const StereoFile audio = StereoFile::read(file);
    LilvPluginInstance instance(host, audio.sampleRate, block);
    ASSERT_TRUE(instance.isValid());
    play(instance, audio, block);

    const std::vector<float> expected = analyzedMeters(file, block);
    const Lv2EffectBinding& binding = lv2EffectBinding();
    ASSERT_EQ(expected.size(), binding.meters.size());
    for (const Lv2MeterOutput& meter : binding.meters)
        EXPECT_EQ(instance.control(meter.symbol), expected[size_t(meter.meter)]) << meter.symbol;
    for (const Reading& reading : signal.readings)
        EXPECT_NEAR(instance.control(reading.symbol), reading.value, kReadingTolerance) << reading.symbol;
}

INSTANTIATE_TEST_SUITE_P(SignalsAndBlocks, MetersAgainstAnalyze,
                         ::testing::Combine(::testing::ValuesIn(kSignals), ::testing::Values(64u, 441u, 4096u)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "Block" +
                                    std::to_string(std::get<1>(info.param));
                         });
