// run() allocates nothing: every call of the allocator on the thread that runs the plug-in counts,
// with the controls moving, the trigger firing and blocks of every length the host may pass.
#include "Lv2TestHost.h"
#include "ThreadAllocations.h"
#include "ZodizedezMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

TEST(Lv2RunAllocations, RunAllocatesNothing)
{
    Lv2TestHost host;
    // Both the default offer and one announcing no block bound are run.
    for (const Lv2Offer& offer : {Lv2Offer{}, Lv2Offer{true, false, std::nullopt}})
    {
        Lv2TestInstance instance(host, 48000.0, offer, 9000);
        ASSERT_TRUE(instance.isValid());
        instance.connectAll();
        instance.activate();
        for (uint32_t i = 0; i < 9000; ++i)
            instance.audio(Lv2PortLayout::kAudioInputLeft)[i] = std::sin(float(i) * 0.05f);

        // Only allocations made while Watch(true) is set on the watching thread count, so the
        // setup above and the creation of the thread fall outside.
        const int64_t before = ThreadAllocations::Counted();
        std::thread audioThread([&] {
            ThreadAllocations::Watch(true);
            for (uint32_t block = 0; block < 200; ++block)
            {
                // Mono flips every 10 blocks, Link every 7 and Reset every 13, so across the 200
                // blocks the controls change and the trigger rises and falls.
                instance.control(host.layout().parameterPort(kParamMono)) = float(block / 10 % 2);
                instance.control(host.layout().parameterPort(kParamLink)) = float(block / 7 % 2);
                instance.control(host.layout().resetPort()) = float(block / 13 % 2);
                // With a bound, lengths run from 1 to 4096 (block 3 gives 1 + 51 = 52); without
                // one, from 1 to 9000 (block 3 gives 1 + 135 = 136), all within the 9000 frames
                // the instance was made with.
                instance.run(offer.maxBlockLength ? 1 + block * 17 % 4096 : 1 + block * 45 % 9000);
            }
            ThreadAllocations::Watch(false);
        });
        audioThread.join();
        EXPECT_EQ(ThreadAllocations::Counted() - before, 0);
    }
}

TEST(Lv2RunAllocations, TheCounterSeesAnAllocation)
{
    const int64_t before = ThreadAllocations::Counted();
    ThreadAllocations::Watch(true);
    // The volatile pointer keeps the malloc call from being dropped, so exactly one counted
    // allocation is expected.
    void* volatile memory = std::malloc(16);
    ThreadAllocations::Watch(false);
    std::free(memory);
    EXPECT_EQ(ThreadAllocations::Counted() - before, 1);
}
