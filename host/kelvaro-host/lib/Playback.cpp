#include "Playback.h"

#include <algorithm>
#include <thread>

namespace
{
// How long the main thread rests when the disk has nothing to do: far below the rings' length.
constexpr std::chrono::milliseconds kDiskInterval{1};
} // namespace

EPlaybackEnd Play(CRenderSession& session, CIdlePump& idle, const std::function<bool()>& windowEvents)
{
    auto nextIdle = std::chrono::steady_clock::now();
    while (!session.Finished())
    {
        const bool moved = session.Transfer();
        if (windowEvents && !windowEvents())
            return EPlaybackEnd::eWindowClosed;
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextIdle)
        {
            idle.Tick();
            nextIdle = now + CIdlePump::kInterval;
        }
        if (!moved)
            std::this_thread::sleep_until(std::min(nextIdle, std::chrono::steady_clock::now() + kDiskInterval));
    }
    return EPlaybackEnd::eInputPlayed;
}
