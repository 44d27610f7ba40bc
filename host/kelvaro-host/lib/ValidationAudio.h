#pragma once
// What the rendering checks share: a test signal, a render of it through a process on the
// engine's real-time thread while the main thread works, and comparisons of what came out.

#include <functional>
#include <string>

#include "CHostProcess.h"
#include "CRealTimeEngine.h"
#include "CValidation.h"
#include "SAudio.h"

namespace ValidationAudio
{
constexpr SInt32 kRate = 44100;
constexpr SInt32 kUsualBlock = 512;
constexpr float kSameAudio = 1e-6f;

// One step of the main thread's work while the engine renders; answers a failure, or "".
using WhileRendering = std::function<std::string(CHostProcess&)>;
std::string NoWork(CHostProcess&);

CRealTimeEngine& Engine();
SInt32 MaximumBlock();

// A tone on the left and noise on the right, so that a swapped or shifted sample shows.
SAudio TestSignal(CValidation& validation, SInt32 rate = kRate, double seconds = 2.0);

// The input rendered through a new process of the type under test while the main thread runs
// step (at least once) and idles, in blocks of the usual length unless step changes them; then afterwards runs
// on the process, which has stopped rendering.
std::string Render(CValidation& validation, const SAudio& input, SAudio& output, const WhileRendering& step,
                   const WhileRendering& afterwards = NoWork);

// Over the frames from first on, of every channel.
float LargestDifference(const SAudio& one, const SAudio& other, size_t first = 0);
bool AllFinite(const SAudio& audio);
// "" when output holds the whole input, else what is missing.
std::string WholeLength(const SAudio& input, const SAudio& output);
} // namespace ValidationAudio
