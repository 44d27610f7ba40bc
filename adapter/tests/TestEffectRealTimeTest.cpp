// Real-time rendering of an effect with a side chain: what its processing receives, rendered on
// the engine stand-in's real-time thread, and the blocks that never reach it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "AdapterHostFixture.h"
#include "CPTAdapterProcessRTAS.h"
#include "CTestEffect.h"

namespace
{
using namespace std::chrono_literals;

// Buffers are longer than a block, so the samples past kBlockLength keep their fill and show how
// much each render wrote.
constexpr size_t kBufferLength = 1024;
constexpr SInt32 kBlockLength = 64;

using CBuffer = std::array<float, kBufferLength>;

// A real-time process that reports more inputs than the effect can take with its side chain.
class CWideProcess : public CPTAdapterProcessRTAS
{
public:
    // Ten is more inputs than the effect's kMaxChannels main inputs. The side chain pointer
    // follows the ten at index kInputs, and the channel config is widened to kMaxChannels both
    // ways.
    static constexpr SInt16 kInputs = 10;
    CWideProcess() : CPTAdapterProcessRTAS(QVEffect::kChannelModeStereo)
    {
        fNumAudioInputs = kInputs;
        fNumAudioOutputs = QVEffect::kMaxChannels;
        GetQVEffect()->setChannelConfig(QVEffect::kMaxChannels, QVEffect::kMaxChannels);
    }
};

class TestEffectRealTime : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        CAdapterHostFixture::SetUp();
        fIndex = Instantiate(kStereoType);
        fEffect = &EffectOf<CTestEffect>(kStereoType, fIndex);
        // Inputs are filled with 1, 2 and 3 so each port's samples differ, and outputs with 9 so
        // untouched samples show. Host ports are numbered from 1, and the third input is the side
        // chain.
        for (size_t port = 0; port < fInputs.size(); ++port)
        {
            fInputs[port].fill(float(port + 1));
            fInConnections[port].fBuffer = fInputs[port].data();
            ASSERT_EQ(host::ConnectInput(kStereoType, fIndex, SInt32(port) + 1, &fInConnections[port]), 0);
        }
        for (size_t port = 0; port < fOutputs.size(); ++port)
        {
            fOutputs[port].fill(9.0f);
            fOutConnections[port].fBuffer = fOutputs[port].data();
            ASSERT_EQ(host::ConnectOutput(kStereoType, fIndex, SInt32(port) + 1, &fOutConnections[port]), 0);
        }
        // Every real-time block in these tests is 64 samples long.
        RealTime().SetBlockLength(kBlockLength);
    }

    CPTAdapterProcessRTAS& RealTimeProcess() const
    {
        // dynamic_cast on a reference throws std::bad_cast if this instance's process is not a
        // real-time one.
        return dynamic_cast<CPTAdapterProcessRTAS&>(Process(kStereoType, fIndex));
    }

    SInt32 fIndex = 0;
    CTestEffect* fEffect = nullptr;
    std::array<CBuffer, 3> fInputs{};  // two main inputs and the side chain
    std::array<CBuffer, 2> fOutputs{};
    std::array<SRTASConnection, 3> fInConnections{};
    std::array<SRTASConnection, 2> fOutConnections{};
};

TEST_F(TestEffectRealTime, TheEffectSeesItsMainInputsAndThenTheSideChainOncePerMainInput)
{
    RealTime().Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    ASSERT_TRUE(RealTime().WaitForBlocks(3, 5s));
    RealTime().Stop();

    // The effect's input list holds the two main inputs and then the side chain once for each main
    // input, so inputs 2 and 3 both point at the third buffer.
    const std::array<float*, 4> expected = {fInputs[0].data(), fInputs[1].data(), fInputs[2].data(),
                                            fInputs[2].data()};
    for (size_t input = 0; input < expected.size(); ++input)
        EXPECT_EQ(fEffect->lastInputs[input].load(), expected[input]) << input;
    EXPECT_EQ(fEffect->lastOutputs[0].load(), fOutputs[0].data());
    EXPECT_EQ(fEffect->lastOutputs[1].load(), fOutputs[1].data());
    EXPECT_EQ(fEffect->blockLengths[0].load(), kBlockLength);
    // Each block writes only the first kBlockLength samples of the connected buffers, so sample 64
    // of the output still holds its 9.0 fill.
    EXPECT_FLOAT_EQ(fOutputs[0][0], 0.5f);
    EXPECT_FLOAT_EQ(fOutputs[1][kBlockLength - 1], 1.0f);
    EXPECT_FLOAT_EQ(fOutputs[1][kBlockLength], 9.0f);
}

// A track without a key input: the effect still renders, and hears silence as its side chain.
TEST_F(TestEffectRealTime, WithoutAKeyInputTheSideChainIsSilence)
{
    // Port 3 is the side chain, so only the key input goes away.
    ASSERT_EQ(host::DisconnectInput(kStereoType, fIndex, 3), 0);
    RealTime().Start(CRealTimeEngine::EPacing::eAsFastAsPossible);
    ASSERT_TRUE(RealTime().WaitForBlocks(3, 5s));
    RealTime().Stop();

    // The outputs match the connected case. One non-null side chain buffer stands in both side
    // chain slots, and its first block is all zeros.
    ASSERT_GT(fEffect->blocksProcessed, 0);
    EXPECT_FLOAT_EQ(fOutputs[0][0], 0.5f);
    EXPECT_FLOAT_EQ(fOutputs[1][kBlockLength - 1], 1.0f);
    const float* sidechain = fEffect->lastInputs[2].load();
    ASSERT_NE(sidechain, nullptr);
    EXPECT_EQ(fEffect->lastInputs[3].load(), sidechain);
    EXPECT_TRUE(std::all_of(sidechain, sidechain + kBlockLength, [](float sample) { return sample == 0.0f; }));
}

TEST_F(TestEffectRealTime, NoMoreThanEightMainInputsPrecedeTheSideChain)
{
    CWideProcess process;
    // Holds one buffer more than the ten reported inputs, for the side chain at index kInputs.
    std::array<CBuffer, CWideProcess::kInputs + 1> inputs{};
    std::array<CBuffer, QVEffect::kMaxChannels> outputs{};
    std::array<float*, CWideProcess::kInputs + 1> inputPointers{};
    std::array<float*, QVEffect::kMaxChannels> outputPointers{};
    for (size_t input = 0; input < inputs.size(); ++input)
        inputPointers[input] = inputs[input].data();
    for (size_t output = 0; output < outputs.size(); ++output)
        outputPointers[output] = outputs[output].data();
    auto& effect = dynamic_cast<CTestEffect&>(*process.GetQVEffect());

    // Renders 16 samples directly on this thread rather than through the engine.
    process.RenderAudio(inputPointers.data(), outputPointers.data(), 16);

    ASSERT_EQ(effect.blocksProcessed, 1);
    // Main inputs beyond kMaxChannels never reach the effect. Its first kMaxChannels inputs are
    // main inputs 0 onward, and every one of its next kMaxChannels points at the side chain.
    for (size_t input = 0; input < 2 * QVEffect::kMaxChannels; ++input)
        EXPECT_EQ(effect.lastInputs[input].load(),
                  input < QVEffect::kMaxChannels ? inputPointers[input] : inputPointers[CWideProcess::kInputs])
            << input;
}

TEST_F(TestEffectRealTime, EmptyOverlongAndBufferlessBlocksNeverReachTheEffect)
{
    std::array<float*, 3> inputs = {fInputs[0].data(), fInputs[1].data(), fInputs[2].data()};
    std::array<float*, 2> outputs = {fOutputs[0].data(), fOutputs[1].data()};
    // Each call below is a block the process must drop: zero, negative or one-past-maximum frame
    // counts, a null input or output array, a null main input, or a null output.
    RealTimeProcess().RenderAudio(inputs.data(), outputs.data(), 0);
    RealTimeProcess().RenderAudio(inputs.data(), outputs.data(), -5);
    RealTimeProcess().RenderAudio(inputs.data(), outputs.data(), CEffectProcessRTAS::GetMaximumRTASQuantum() + 1);
    RealTimeProcess().RenderAudio(nullptr, outputs.data(), 16);
    RealTimeProcess().RenderAudio(inputs.data(), nullptr, 16);
    // The side chain slot stays connected, because a missing side chain renders as silence and
    // that block would reach the effect.
    for (size_t mainInput = 0; mainInput < 2; ++mainInput)  // a missing side chain is silence
    {
        float* kept = inputs[mainInput];
        inputs[mainInput] = nullptr;
        RealTimeProcess().RenderAudio(inputs.data(), outputs.data(), 16);
        // Restoring the pointer keeps each call down to a single missing buffer.
        inputs[mainInput] = kept;
    }
    outputs[1] = nullptr;
    RealTimeProcess().RenderAudio(inputs.data(), outputs.data(), 16);

    // None of these blocks reached the effect, and the outputs keep their 9.0 fill.
    EXPECT_EQ(fEffect->blocksProcessed, 0);
    EXPECT_FLOAT_EQ(fOutputs[0][0], 9.0f);
}
} // namespace
