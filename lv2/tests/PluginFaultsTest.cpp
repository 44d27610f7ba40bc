// What the plug-in does with a host's bad offers and bad calls: refuse, or leave the outputs as they
// were; never crash.
#include "Lv2TestHost.h"
#include "ZodizedezMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A mark that differs from both inputs and from their mono sum (0.5 + -0.25) / 2 = 0.125, so any
// write by run() shows as a changed sample.
constexpr float kUntouched = -12345.0f;
constexpr double kRate = 44100.0;

// One instantiation to try: a description for the failure message, the rate and offer handed to
// the plug-in, and whether isValid should report an instance.
struct InstantiateCase
{
    const char* what;
    double sampleRate;
    Lv2Offer offer;
    bool accepted;
};

Lv2Offer noBlockInformation()
{
    return {true, false, std::nullopt};
}

class Lv2PluginFaults : public ::testing::Test
{
protected:
    Lv2TestHost host;
    // Bound from host. That member is declared first and so is built first; swapping the two
    // declarations would bind this to a host that does not yet exist.
    const Lv2PortLayout& layout = host.layout();

    // An instance whose outputs hold a mark and whose inputs carry a signal.
    std::unique_ptr<Lv2TestInstance> markedInstance(const Lv2Offer& offer, uint32_t frames)
    {
        // The instance is connected and activated but never run, and its validity is left for the
        // caller to assert.
        auto instance = std::make_unique<Lv2TestInstance>(host, kRate, offer, frames);
        instance->connectAll();
        instance->activate();
        for (uint32_t i = 0; i < frames; ++i)
        {
            instance->audio(Lv2PortLayout::kAudioInputLeft)[i] = 0.5f;
            instance->audio(Lv2PortLayout::kAudioInputRight)[i] = -0.25f;
        }
        // Marking after the inputs are filled, with no run in between, means every mark still
        // present later was never written by run().
        markOutputs(*instance);
        return instance;
    }

    void markOutputs(Lv2TestInstance& instance)
    {
        for (uint32_t port : {Lv2PortLayout::kAudioOutputLeft, Lv2PortLayout::kAudioOutputRight})
            std::fill(instance.audio(port).begin(), instance.audio(port).end(), kUntouched);
        // Only the left peak meter is marked, as a single witness of whether run() published any
        // meters.
        instance.audio(port(kMeterPeakL))[0] = kUntouched;
    }

    // Meter ports follow one another from firstMeterPort, so meter index m maps to port
    // firstMeterPort + m.
    uint32_t port(int32_t meter) const { return layout.firstMeterPort() + uint32_t(meter); }

    static bool outputsUntouched(Lv2TestInstance& instance)
    {
        for (uint32_t port : {Lv2PortLayout::kAudioOutputLeft, Lv2PortLayout::kAudioOutputRight})
            for (float sample : instance.audio(port))
                if (sample != kUntouched)
                    return false;
        return true;
    }
};
} // namespace

TEST_F(Lv2PluginFaults, InstantiatesOnlyWithAUsableSampleRateAndBlockBound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const InstantiateCase cases[] = {
        {"a usual host", kRate, {}, true},
        {"a host that says nothing of blocks", kRate, noBlockInformation(), true},
        {"a host that offers nothing at all", kRate, {false, false, std::nullopt}, true},
        {"sample rate 0", 0.0, {}, false},
        {"a negative sample rate", -48000.0, {}, false},
        {"a sample rate that is not a number", nan, {}, false},
        {"an infinite sample rate", inf, {}, false},
        {"bounded blocks without a bound", kRate, {true, true, std::nullopt}, false},
        {"a bound of 0", kRate, {true, true, 0}, false},
        {"a negative bound", kRate, {true, true, -64}, false},
        {"a bound of the wrong type", kRate, {true, true, 512, false}, false},
        {"bounded blocks without a map to read the bound", kRate, {false, true, 512}, false},
    };
    for (const InstantiateCase& c : cases)
    {
        // Sixteen frames are enough because no case runs the instance; only acceptance is checked.
        Lv2TestInstance instance(host, c.sampleRate, c.offer, 16);
        EXPECT_EQ(instance.isValid(), c.accepted) << c.what;
    }
}

TEST_F(Lv2PluginFaults, AnUnconnectedPortLeavesEveryOutputAsItWas)
{
    // Each port before the meters is left unconnected in turn, on a fresh instance each time, so
    // no disconnect carries into the next iteration. The failure message names the port by its
    // symbol.
    for (uint32_t unconnected = 0; unconnected < layout.firstMeterPort(); ++unconnected)
    {
        auto instance = markedInstance({}, 64);
        ASSERT_TRUE(instance->isValid());
        instance->connect(unconnected, nullptr);
        instance->run(64);
        EXPECT_TRUE(outputsUntouched(*instance)) << layout.ports()[unconnected].symbol;
        EXPECT_EQ(instance->audio(port(kMeterPeakL))[0], kUntouched) << layout.ports()[unconnected].symbol;
    }
}

TEST_F(Lv2PluginFaults, UnconnectedMeterOutputsAreOptional)
{
    // With every meter port disconnected, the left output's last frame must still carry the left
    // input's 0.5, so missing meters must not stop the audio.
    auto instance = markedInstance({}, 64);
    for (int32_t m = 0; m < layout.meterCount(); ++m)
        instance->connect(port(m), nullptr);
    instance->run(64);
    EXPECT_EQ(instance->audio(Lv2PortLayout::kAudioOutputLeft)[63], 0.5f);
}

TEST_F(Lv2PluginFaults, ABlockLongerThanAnnouncedLeavesEveryOutputAsItWas)
{
    // Buffers of 257 frames against an announced bound of 256, so the first run asks for one frame
    // too many and must change nothing.
    auto instance = markedInstance({true, true, 256}, 257);
    instance->run(257);
    EXPECT_TRUE(outputsUntouched(*instance));
    EXPECT_EQ(instance->audio(port(kMeterPeakL))[0], kUntouched);

    // A run of exactly the bound is then played in full: frame 255 carries the input, and frame
    // 256, beyond the block, keeps its mark.
    instance->run(256);
    EXPECT_EQ(instance->audio(Lv2PortLayout::kAudioOutputLeft)[255], 0.5f);
    EXPECT_EQ(instance->audio(Lv2PortLayout::kAudioOutputLeft)[256], kUntouched);
    EXPECT_GT(instance->meter(kMeterPeakL), 0.0f);
}

TEST_F(Lv2PluginFaults, ControlsThatAreNotNumbersAreIgnored)
{
    auto instance = markedInstance({}, 64);
    // With Mono given NaN, the right output keeps the right input's -0.25 rather than the mono sum
    // of 0.125.
    instance->control(layout.parameterPort(kParamMono)) = std::numeric_limits<float>::quiet_NaN();
    instance->run(64);
    EXPECT_EQ(instance->audio(Lv2PortLayout::kAudioOutputRight)[0], -0.25f);
}

TEST_F(Lv2PluginFaults, ResetTriggerClearsTheAllTimePeaksOncePerPress)
{
    auto instance = markedInstance({}, 64);
    std::fill_n(instance->audio(Lv2PortLayout::kAudioInputLeft).begin(), 64, 1.0f);
    instance->run(64);
    // A block of 1.0 on the left sets the all-time peak to 1.
    ASSERT_EQ(instance->meter(kMeterAllTimePeakL), 1.0f);

    std::fill_n(instance->audio(Lv2PortLayout::kAudioInputLeft).begin(), 64, 0.25f);
    // Raising the trigger while the input is 0.25 yields a peak of 0.25, so the clear happens
    // before this block is measured.
    instance->control(layout.resetPort()) = 1.0f;
    instance->run(64);
    EXPECT_FLOAT_EQ(instance->meter(kMeterAllTimePeakL), 0.25f);

    // Held high, the trigger does not fire again; released and pressed, it does.
    std::fill_n(instance->audio(Lv2PortLayout::kAudioInputLeft).begin(), 64, 1.0f);
    instance->run(64);
    // Writing 1 again is no new press, so the peak of 1 from the block before stays even though
    // the input falls to 0.25.
    instance->control(layout.resetPort()) = 1.0f;
    std::fill_n(instance->audio(Lv2PortLayout::kAudioInputLeft).begin(), 64, 0.25f);
    instance->run(64);
    EXPECT_EQ(instance->meter(kMeterAllTimePeakL), 1.0f);
    // One block at 0 and then a rise is a new press, which clears the peak back to this block's
    // 0.25.
    instance->control(layout.resetPort()) = 0.0f;
    instance->run(64);
    instance->control(layout.resetPort()) = 1.0f;
    instance->run(64);
    EXPECT_FLOAT_EQ(instance->meter(kMeterAllTimePeakL), 0.25f);
}
