/*
 * Wraps one process index made through the routine table and passes its type and index to every
 * later call. Most queries throw CHostError on a nonzero result. MasterBypassControl,
 * SetControlValue, ControlNameID, RestoreChunk and IsActiveChunk return codes or fallbacks
 * instead. Control values and text convert both ways over the full SInt32 scale, either as evenly
 * spaced steps or as a position from 0 to 1. Settings chunks are copied out as whole byte vectors,
 * header first, and checked with IsWholeChunk before they go back.
 */
#include "CHostProcess.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "CHostError.h"

namespace
{
constexpr SInt32 kMostStepsListed = 1024;
constexpr SInt32 kTextLength = 31;
constexpr OSType kPlugInControllerType = FourCC("PcTL");

SInt32 StepValue(SInt32 step, SInt32 steps)
{
    // Only called with steps of two or more, from StepTexts and from ValueFromText's list of step
    // texts. Step 0 maps to -2147483648 and the last step to 2147483647. With 3 steps, step 1
    // gives t = 0.5, which yields -0.5 and truncates to 0.
    const double t = double(step) / double(steps - 1);
    return SInt32(-2147483648.0 + 4294967295.0 * t);
}
} // namespace

bool IsWholeChunk(const ChunkBytes& chunk)
{
    if (chunk.size() < size_t(kChunkHeaderSize))
        return false;
    SInt32 size = 0;
    // Copied out rather than read through a cast, so the vector's byte data need not be aligned
    // for SInt32.
    std::memcpy(&size, chunk.data(), sizeof size);
    // A negative size field converts to a huge size_t and so never matches.
    return size_t(size) == chunk.size();
}

CHostProcess::CHostProcess(CRoutineTable& routines, OSType type) : fRoutines(routines), fType(type)
{
    // A failure throws before fIndex is used, and the destructor does not run for a half-built
    // object.
    ThrowOnHostError(fRoutines.InstantiateProcess(type, &fIndex), "making a process");
}

CHostProcess::~CHostProcess()
{
    Free();
}

ComponentResult CHostProcess::Free()
{
    // The flag is set before the call, so a later Free or the destructor never frees the index
    // twice, even if the first call failed; repeat calls return 0.
    if (fFreed)
        return 0;
    fFreed = true;
    return fRoutines.FreeProcess(fType, fIndex);
}

SInt32 CHostProcess::NumInputs()
{
    SInt16 count = 0;
    ThrowOnHostError(fRoutines.GetNumAudioInputs(fType, fIndex, &count), "asking for the inputs");
    return count;
}

SInt32 CHostProcess::NumOutputs()
{
    SInt16 count = 0;
    ThrowOnHostError(fRoutines.GetNumAudioOutputs(fType, fIndex, &count), "asking for the outputs");
    return count;
}

SInt32 CHostProcess::NumControls()
{
    SInt16 count = 0;
    ThrowOnHostError(fRoutines.GetNumControls(fType, fIndex, &count), "asking for the controls");
    return count;
}

SInt32 CHostProcess::MasterBypassControl()
{
    SInt32 control = 0;
    // A failing routine means no bypass control and yields 0 rather than an exception.
    return fRoutines.GetMasterBypassControl(fType, fIndex, &control) == 0 ? control : 0;
}

std::string CHostProcess::ControlName(SInt32 control)
{
    // The buffer has one byte more than the length passed, and zero-filled, it keeps the name
    // terminated.
    char name[kTextLength + 1] = {};
    SInt16 result = 0;
    ThrowOnHostError(fRoutines.GetControlNameOfLength(fType, fIndex, control, name, kTextLength,
                                                      kPlugInControllerType, &result),
                     "asking for a control's name");
    return name;
}

SInt32 CHostProcess::ControlSteps(SInt32 control)
{
    SInt32 steps = 0;
    ThrowOnHostError(fRoutines.GetNumControlSteps(fType, fIndex, control, &steps), "asking for a control's steps");
    return steps;
}

SInt32 CHostProcess::ControlValue(SInt32 control)
{
    SInt32 value = 0;
    ThrowOnHostError(fRoutines.GetControlValue(fType, fIndex, control, &value), "asking for a control's value");
    return value;
}

SInt32 CHostProcess::ControlDefault(SInt32 control)
{
    SInt32 value = 0;
    ThrowOnHostError(fRoutines.GetControlDefaultValue(fType, fIndex, control, &value),
                     "asking for a control's default");
    return value;
}

std::string CHostProcess::ValueText(SInt32 control, SInt32 value)
{
    char text[kTextLength + 1] = {};
    ThrowOnHostError(fRoutines.MapControlValToString(fType, fIndex, control, value, text, kTextLength),
                     "asking for a value's text");
    return text;
}

std::optional<SInt32> CHostProcess::ControlNamed(const std::string& name)
{
    // NumControls is asked again on each pass. Names compare regardless of case, and the
    // lowest-numbered match wins.
    for (SInt32 control = 1; control <= NumControls(); ++control)
        if (strcasecmp(ControlName(control).c_str(), name.c_str()) == 0)
            return control;
    return std::nullopt;
}

std::vector<std::string> CHostProcess::StepTexts(SInt32 control)
{
    const SInt32 steps = ControlSteps(control);
    std::vector<std::string> texts;
    // One step or none, or more than kMostStepsListed, leaves the list empty, which sends
    // ValueFromText to the numeric form.
    if (steps >= 2 && steps <= kMostStepsListed)
        for (SInt32 step = 0; step < steps; ++step)
            texts.push_back(ValueText(control, StepValue(step, steps)));
    return texts;
}

std::optional<SInt32> CHostProcess::ValueFromText(SInt32 control, const std::string& text)
{
    const std::vector<std::string> texts = StepTexts(control);
    if (!texts.empty())
    {
        for (size_t step = 0; step < texts.size(); ++step)
            if (strcasecmp(texts[step].c_str(), text.c_str()) == 0)
                return StepValue(SInt32(step), SInt32(texts.size()));
        // When a control has step texts, only a match among them is accepted; a number is not
        // tried.
        return std::nullopt;
    }
    char* end = nullptr;
    const double position = std::strtod(text.c_str(), &end);
    // The empty check matters because strtod on "" stops at the terminator and would read as 0.
    // The negated range test also rejects NaN. "0.5" gives 0 and "1" gives 2147483647.
    if (text.empty() || *end != '\0' || !(position >= 0.0 && position <= 1.0))
        return std::nullopt;
    return SInt32(-2147483648.0 + 4294967295.0 * position);
}

ComponentResult CHostProcess::SetControlValue(SInt32 control, SInt32 value)
{
    return fRoutines.SetControlValue(fType, fIndex, control, value);
}

FicSDSNameId CHostProcess::ControlNameID(SInt32 control)
{
    void* id = nullptr;
    fRoutines.GetControlNameID(fType, fIndex, control, &id);
    // The pointer the routine returns is carried over as an integer identifier.
    return FicSDSNameId(reinterpret_cast<uintptr_t>(id));
}

std::vector<ChunkBytes> CHostProcess::SaveChunks()
{
    SInt32 count = 0;
    ThrowOnHostError(fRoutines.GetNumChunks(fType, fIndex, &count), "counting the settings chunks");
    std::vector<ChunkBytes> chunks;
    for (SInt32 index = 1; index <= count; ++index)
    {
        OSType id = 0;
        SInt32 size = 0;
        ThrowOnHostError(fRoutines.GetIndexedChunkID(fType, fIndex, index, &id), "naming a settings chunk");
        ThrowOnHostError(fRoutines.GetChunkSize(fType, fIndex, id, &size), "sizing a settings chunk");
        // The buffer must hold at least a header for GetChunk to fill.
        if (size < kChunkHeaderSize)
            throw CHostError(-7083, "sizing a settings chunk");
        ChunkBytes chunk(size_t(size), 0);
        auto* header = reinterpret_cast<SFicPlugInChunk*>(chunk.data());
        // The header is filled in before the call, so the plug-in receives the size and the
        // identifier it is asked for.
        header->fSize = size;
        header->fChunkID = id;
        ThrowOnHostError(fRoutines.GetChunk(fType, fIndex, id, header), "reading a settings chunk");
        // The chunk shrinks to the size the plug-in reports but never grows past the buffer or
        // below a header. With 100 bytes allocated, a reported 60 gives 60 bytes and a reported
        // 200 gives 100.
        chunk.resize(size_t(std::clamp(header->fSize, kChunkHeaderSize, size)));
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

ComponentResult CHostProcess::RestoreChunk(const ChunkBytes& chunk)
{
    // A chunk whose size field disagrees with its length is refused with the code the table calls
    // no such settings chunk.
    if (!IsWholeChunk(chunk))
        return -7157;
    const auto* header = reinterpret_cast<const SFicPlugInChunk*>(chunk.data());
    return fRoutines.SetChunk(fType, fIndex, header->fChunkID, header);
}

std::optional<bool> CHostProcess::IsActiveChunk(const ChunkBytes& chunk)
{
    Boolean same = 0;
    if (!IsWholeChunk(chunk))
        return std::nullopt;
    const auto* header = reinterpret_cast<const SFicPlugInChunk*>(chunk.data());
    // A failing comparison, like a malformed chunk, means the plug-in cannot say, so the answer is
    // nullopt rather than false.
    if (fRoutines.CompareActiveChunk(fType, fIndex, header, &same) != 0)
        return std::nullopt;
    return same != 0;
}
