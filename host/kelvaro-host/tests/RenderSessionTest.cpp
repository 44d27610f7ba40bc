// Streaming between the main thread and the engine's real-time thread, in the test's own
// process: the ring on its own, then a whole session rendering the passthrough fixture.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "CAudioRing.h"
#include "CHostEngine.h"
#include "CMemoryAudio.h"
#include "CPlugInModule.h"
#include "CRenderSession.h"
#include "HostProgram.h"
#include "StereoType.h"

namespace
{
using namespace std::chrono_literals;

// Two threads pass a counting sequence in pieces of random lengths; the reader finds every
// number once and in order, across many wraps of the ring.
TEST(AudioRing, PassesEverySampleInOrderBetweenTwoThreads)
{
    constexpr UInt32 kSamples = 2'000'000;
    CAudioRing ring(2, 1000);  // rounded up to 1024 frames
    ASSERT_EQ(ring.Capacity(), 1024u);
    std::thread writer([&ring] {
        std::mt19937 random(1);
        std::vector<float> left(300), right(300);
        for (UInt32 next = 0; next < kSamples;)
        {
            const size_t frames = std::min<size_t>({random() % 300 + 1, ring.Writable(), kSamples - next});
            for (size_t frame = 0; frame < frames; ++frame)
                left[frame] = -(right[frame] = float(next + frame));
            const float* channels[] = {left.data(), right.data()};
            ring.Write(channels, frames);
            next += UInt32(frames);
        }
    });
    std::mt19937 random(2);
    std::vector<float> left(300), right(300);
    UInt32 mismatches = 0;
    for (UInt32 expected = 0; expected < kSamples;)
    {
        const size_t frames = std::min<size_t>(random() % 300 + 1, ring.Readable());
        float* channels[] = {left.data(), right.data()};
        ring.Read(channels, frames);
        for (size_t frame = 0; frame < frames; ++frame, ++expected)
            mismatches += right[frame] != float(expected) || left[frame] != -float(expected);
    }
    writer.join();
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(ring.Readable(), 0u);
}

// A disk that stalls now and then for longer than the rings last at full speed.
class CStallingSource : public CMemorySource
{
public:
    using CMemorySource::CMemorySource;
    int32_t read(float* left, float* right, int32_t frames) override
    {
        if (++fReads % 16 == 0)
            std::this_thread::sleep_for(20ms);
        return CMemorySource::read(left, right, frames);
    }

private:
    UInt32 fReads = 0;
};

class CStallingSink : public CMemorySink
{
public:
    using CMemorySink::CMemorySink;
    void Write(const float* const* channels, size_t frames) override
    {
        if (++fWrites % 16 == 0)
            std::this_thread::sleep_for(20ms);
        CMemorySink::Write(channels, frames);
    }

private:
    UInt32 fWrites = 0;
};

class RenderSession : public testing::Test
{
protected:
    // Renders input through the fixture as fast as the engine goes, the main thread moving the audio.
    CRenderSession::SLoad Render(AudioSource& source, IAudioSink& sink)
    {
        CHostEngine& engine = CHostEngine::Instance();
        engine.RealTime().SetBlockLength(512);
        CRenderSession session(engine.RealTime(), engine.Settings().fMaximumRTASQuantum.load());
        CHostProcess process(fModule.Routines(), FindStereoRealTimeType(fModule.Routines()));
        session.Attach(process, source, sink);
        session.Start(CRealTimeEngine::EPacing::eAsFastAsPossible, CRenderSession::EEnd::eStopAtTheEnd);
        while (!session.Finished())
        {
            session.Transfer();
            std::this_thread::sleep_for(1ms);
        }
        session.Stop();
        session.DeliverRendered();
        session.Detach();
        return session.Load();
    }

    CPlugInModule fModule{KELVARO_PASSTHROUGH_BUNDLE};
    const SAudio fInput = TwoSines(10 * 44100);  // several times the rings' length
};
} // namespace

TEST_F(RenderSession, AStallingDiskHoldsTheEngineAndNoSampleIsLost)
{
    SAudio output;
    CStallingSource source(fInput);
    CStallingSink sink(output, fInput.fSampleRate, 2);
    Render(source, sink);
    ASSERT_EQ(output.Frames(), fInput.Frames());
    EXPECT_TRUE(output.fChannels == fInput.fChannels);
}

TEST_F(RenderSession, TheWorstBlocksLoadIsMeasuredAndNeverBelowTheMean)
{
    SAudio output;
    CMemorySource source(fInput);
    CMemorySink sink(output, fInput.fSampleRate, 2);
    const CRenderSession::SLoad load = Render(source, sink);
    EXPECT_GT(load.fMean, 0.0f);
    EXPECT_GE(load.fWorst, load.fMean);
}
