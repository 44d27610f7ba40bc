// The audio through the plug-in: the input bit for bit with Mono off, (L + R) / 2 on both sides
// with Mono on, whatever the block length, in place or not, and the host's input left alone.
#include "Lv2TestHost.h"
#include "ZodizedezMeter.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Only the 10000-frame case divides this evenly, so every other case ends on a shorter block: 441
// gives 45 full blocks and one of 155 frames, and 64 gives 312 full blocks and one of 32.
constexpr uint32_t kFrames = 20000;

// One case's run length and what the host offers at instantiation, kept apart so that a host can
// run blocks that no bound announces.
struct BlockCase
{
    uint32_t block;
    Lv2Offer offer;
};

// Uniform noise in [-1, 1) from a seeded generator, so every run sees the same samples. Seeds 1
// and 2 give the channels different signals, which keeps the mono sum apart from either side.
std::vector<float> noise(uint32_t seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
    std::vector<float> out(kFrames);
    for (float& s : out)
        s = sample(generator);
    return out;
}

class Lv2PluginAudio : public ::testing::TestWithParam<BlockCase>
{
protected:
    Lv2TestHost host;
    const std::vector<float> left = noise(1);
    const std::vector<float> right = noise(2);

    // Plays the whole signal in blocks; inPlace shares each input buffer with its output.
    std::array<std::vector<float>, 2> play(bool mono, bool inPlace)
    {
        const BlockCase& c = GetParam();
        Lv2TestInstance instance(host, 48000.0, c.offer, c.block);
        EXPECT_TRUE(instance.isValid());
        // After connectAll, the in-place case points both outputs at the input ports' buffers, so
        // outLeft and outRight then read back from the input ports.
        instance.connectAll();
        if (inPlace)
        {
            instance.connect(Lv2PortLayout::kAudioOutputLeft, instance.audio(Lv2PortLayout::kAudioInputLeft).data());
            instance.connect(Lv2PortLayout::kAudioOutputRight, instance.audio(Lv2PortLayout::kAudioInputRight).data());
        }
        const uint32_t outLeft = inPlace ? Lv2PortLayout::kAudioInputLeft : Lv2PortLayout::kAudioOutputLeft;
        const uint32_t outRight = inPlace ? Lv2PortLayout::kAudioInputRight : Lv2PortLayout::kAudioOutputRight;
        // Mono is set before activation and before the first run, so every block of the signal is
        // played with one setting.
        instance.control(host.layout().parameterPort(kParamMono)) = mono ? 1.0f : 0.0f;
        instance.activate();
        std::array<std::vector<float>, 2> out;
        for (uint32_t at = 0; at < kFrames; at += c.block)
        {
            // The last block takes only what remains, for example 20000 - 45 * 441 = 155 frames.
            const uint32_t n = std::min(c.block, kFrames - at);
            std::copy_n(left.begin() + at, n, instance.audio(Lv2PortLayout::kAudioInputLeft).begin());
            std::copy_n(right.begin() + at, n, instance.audio(Lv2PortLayout::kAudioInputRight).begin());
            instance.run(n);
            // Only the separate-buffer case can check that the input was left alone; in place, the
            // input buffer is the output and is meant to change.
            if (!inPlace)
            {
                EXPECT_TRUE(std::equal(left.begin() + at, left.begin() + at + n,
                                       instance.audio(Lv2PortLayout::kAudioInputLeft).begin()))
                    << "the host's input was written at frame " << at;
            }
            out[0].insert(out[0].end(), instance.audio(outLeft).begin(), instance.audio(outLeft).begin() + n);
            out[1].insert(out[1].end(), instance.audio(outRight).begin(), instance.audio(outRight).begin() + n);
        }
        return out;
    }
};
} // namespace

TEST_P(Lv2PluginAudio, PassesTheInputBitForBitWithMonoOff)
{
    for (bool inPlace : {false, true})
    {
        const auto out = play(false, inPlace);
        EXPECT_EQ(out[0], left) << "in place: " << inPlace;
        EXPECT_EQ(out[1], right) << "in place: " << inPlace;
    }
}

TEST_P(Lv2PluginAudio, PutsTheMonoSumOnBothSidesWithMonoOn)
{
    std::vector<float> sum(kFrames);
    // Multiplying by 0.5f and dividing by 2 both scale by an exact power of two, so this is the
    // same float as (L + R) / 2, and the comparison can be exact.
    for (uint32_t i = 0; i < kFrames; ++i)
        sum[i] = (left[i] + right[i]) * 0.5f;
    for (bool inPlace : {false, true})
    {
        const auto out = play(true, inPlace);
        EXPECT_EQ(out[0], sum) << "in place: " << inPlace;
        EXPECT_EQ(out[1], sum) << "in place: " << inPlace;
    }
}

// Announced bounds of 1, 64 and 441 frames, and a host that announces none and runs blocks longer
// than the plug-in's own pieces.
INSTANTIATE_TEST_SUITE_P(Blocks, Lv2PluginAudio,
                         ::testing::Values(BlockCase{1, {true, true, 1}}, BlockCase{64, {true, true, 64}},
                                           BlockCase{441, {true, true, 441}},
                                           BlockCase{10000, {true, false, std::nullopt}}),
                         [](const auto& info) { return "block" + std::to_string(info.param.block); });
