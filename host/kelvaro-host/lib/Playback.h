#pragma once
// The main thread's part while the engine plays: the disk kept ahead of the real-time thread,
// the window's clicks and exposures passed on as they come, and idle time at every interval,
// as a host keeps its user interface alive while the transport runs.

#include <functional>

#include "CIdlePump.h"
#include "CRenderSession.h"

enum class EPlaybackEnd
{
    eInputPlayed,
    eWindowClosed
};

// Until the session has rendered all of its input, or the window (when there is one) was
// closed: windowEvents serves its events and answers false once it is closed. Throws what the
// session's transfer throws.
EPlaybackEnd Play(CRenderSession& session, CIdlePump& idle, const std::function<bool()>& windowEvents);
