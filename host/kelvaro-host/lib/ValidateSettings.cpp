// Checks of the settings chunks: what is saved comes back, and what is not the plug-in's own
// (another maker's, cut short, garbage) leaves it working.
#include <cstring>

#include "AudioFileIO.h"
#include "CAutomatedProcess.h"
#include "CValidation.h"
#include "SecondProgram.h"
#include "SettingsFile.h"

namespace
{
using ValueTexts = std::vector<std::string>;

// One text per control, from control 1 up, each the plug-in's own text for the control's current
// value. Comparing these lists compares settings as the plug-in shows them.
ValueTexts TextsOf(CHostProcess& process)
{
    ValueTexts texts;
    for (SInt32 control = 1; control <= process.NumControls(); ++control)
        texts.push_back(process.ValueText(control, process.ControlValue(control)));
    return texts;
}

// What the settings hold: every control but the master bypass, which belongs to the track and is
// not saved with the plug-in's settings.
ValueTexts SettingsOf(CHostProcess& process)
{
    ValueTexts texts = TextsOf(process);
    // Control numbers start at 1, so control n is text n - 1. With 5 controls and bypass 3,
    // controls 1, 2, 4 and 5 remain. A bypass number outside 1 to the count leaves the list whole.
    if (const SInt32 bypass = process.MasterBypassControl(); bypass >= 1 && bypass <= SInt32(texts.size()))
        texts.erase(texts.begin() + (bypass - 1));
    return texts;
}

void Randomize(CHostProcess& process, CValidation& validation)
{
    // Each control gets a value drawn from the whole 32-bit range, so the settings differ from the
    // defaults and a value lost on the way shows.
    for (SInt32 control = 1; control <= process.NumControls(); ++control)
        process.Routines().UpdateControlValue(process.Type(), process.Index(), control,
                                              validation.RandomIn(INT32_MIN, INT32_MAX));
}

SFicPlugInChunk& HeaderOf(ChunkBytes& chunk)
{
    // A view into the chunk's own bytes: writes through it change the chunk. The chunk must hold
    // at least a header.
    return *reinterpret_cast<SFicPlugInChunk*>(chunk.data());
}

std::string RoundTrip(CValidation& validation)
{
    CHostProcess saved(validation.Routines(), validation.Type());
    Randomize(saved, validation);
    const std::vector<ChunkBytes> chunks = saved.SaveChunks();
    CAutomatedProcess restored(validation.Routines(), validation.Type());
    for (const ChunkBytes& chunk : chunks)
    {
        // The saving process must accept its own chunk first. Then a later mismatch points at the
        // restore rather than at the comparison.
        if (saved.IsActiveChunk(chunk) != true)
            return "a chunk just saved does not compare equal";
        if (const ComponentResult code = restored.Process().RestoreChunk(chunk); code != 0)
            return Mismatch("restoring a chunk", code, 0);
        // The process is settled after every restore before it is asked about its state, here and
        // in the checks below.
        restored.Settle();
        if (restored.Process().IsActiveChunk(chunk) != true)
            return "a chunk just restored does not compare equal";
    }
    // The master bypass is left out on both sides, since it is not part of the settings.
    return SettingsOf(restored.Process()) == SettingsOf(saved) ? "" : "the restored controls differ from the saved ones";
}

// A session reopened later: the settings saved here are restored by a second run of this
// program, which saves them again; what it saves must be what it was given, byte for byte.
std::string RestoredByAnotherProgram(CValidation& validation)
{
    CHostProcess saved(validation.Routines(), validation.Type());
    Randomize(saved, validation);
    const std::vector<ChunkBytes> chunks = saved.SaveChunks();
    const CScratchFolder scratch;
    SettingsFile::Write(scratch / "saved.settings", chunks);
    {
        // The second run is given audio to run on: 64 silent stereo frames at 44100 Hz, both
        // channels read from one buffer. The braces end the sink after Commit, before the second
        // program starts.
        const std::unique_ptr<IAudioFileSink> silence = CreateAudioFile(scratch / "silence.wav", 44100, 2);
        const std::vector<float> samples(64, 0.0f);
        const float* channels[] = {samples.data(), samples.data()};
        silence->Write(channels, samples.size());
        silence->Commit();
    }
    const SProgramOutcome second =
        RunThisProgramAgain({"run", validation.Bundle(), scratch / "silence.wav", "--settings", scratch / "saved.settings",
                             "--save-settings", scratch / "again.settings"},
                            scratch);
    // The second program's output is the only account of its failure.
    if (second.fExitStatus != 0)
        return "the second program failed: " + second.fOut;
    const std::vector<ChunkBytes> again = SettingsFile::Read(scratch / "again.settings");
    if (again.size() != chunks.size())
        return "the second program saved " + std::to_string(again.size()) + " chunks, not " +
               std::to_string(chunks.size());
    // Chunks are compared in order and byte for byte, and numbered from 1 in the message.
    for (size_t chunk = 0; chunk < chunks.size(); ++chunk)
        if (again[chunk] != chunks[chunk])
            return "chunk " + std::to_string(chunk + 1) + " differs after the second program restored it";
    return "";
}

std::string ForeignRefused(CValidation& validation)
{
    CAutomatedProcess automated(validation.Routines(), validation.Type());
    CHostProcess& process = automated.Process();
    // Taken by value, so each chunk can be altered in copies of its own.
    for (ChunkBytes chunk : process.SaveChunks())
    {
        // The controls are randomized first, so they differ from the chunk's and an accepted
        // restore would show as a change.
        Randomize(process, validation);
        const ValueTexts before = TextsOf(process);
        for (OSType SFicPlugInChunk::*id : {&SFicPlugInChunk::fManufacturerID, &SFicPlugInChunk::fProductID})
        {
            ChunkBytes foreign = chunk;
            // The XOR flips the lowest bit of each of the id's four bytes, so the altered id
            // differs from the saved one whatever its value.
            HeaderOf(foreign).*id ^= 0x01010101;
            if (process.RestoreChunk(foreign) == 0)
                return "another plug-in's chunk was accepted";
            automated.Settle();
        }
        if (TextsOf(process) != before)
            return "another plug-in's chunk changed the controls";
    }
    return "";
}

// Cut at the header, in the middle and one byte short, and garbage of several lengths.
std::vector<ChunkBytes> Damaged(const ChunkBytes& chunk, CValidation& validation)
{
    std::vector<ChunkBytes> damaged;
    const size_t data = chunk.size() - size_t(kChunkHeaderSize);
    // Three cuts: header only, half the data, all but one byte. With 100 data bytes that keeps 0,
    // 50 and 99; with none, all three are the bare header.
    for (size_t kept : {size_t(0), data / 2, data > 0 ? data - 1 : 0})
        damaged.emplace_back(chunk.begin(), chunk.begin() + std::ptrdiff_t(size_t(kChunkHeaderSize) + kept));
    // Four lengths of random bytes after the real header. With 100 data bytes they are 1, 100, 200
    // and 4096.
    for (size_t length : {size_t(1), data, data + 100, size_t(4096)})
    {
        ChunkBytes garbage(chunk.begin(), chunk.begin() + kChunkHeaderSize);
        for (size_t byte = 0; byte < length; ++byte)
            garbage.push_back(Byte(validation.RandomIn(0, 255)));
        damaged.push_back(std::move(garbage));
    }
    for (ChunkBytes& each : damaged)
        HeaderOf(each).fSize = SInt32(each.size());
    return damaged;
}

std::string DamagedHarmless(CValidation& validation)
{
    CAutomatedProcess automated(validation.Routines(), validation.Type());
    CHostProcess& process = automated.Process();
    for (const ChunkBytes& chunk : process.SaveChunks())
    {
        for (const ChunkBytes& damaged : Damaged(chunk, validation))
        {
            // The result is not checked: a damaged chunk may be refused or taken, as long as the
            // process keeps working.
            process.RestoreChunk(damaged);
            automated.Settle();
            // Reading every control's text after each restore exercises the process; the texts are
            // dropped.
            TextsOf(process);
        }
        const ComponentResult restored = process.RestoreChunk(chunk);
        automated.Settle();
        // After all seven damaged chunks, the original must still restore without error and
        // compare equal.
        if (restored != 0 || process.IsActiveChunk(chunk) != true)
            return "after damaged chunks the saved settings no longer restore";
    }
    return "";
}
} // namespace

std::vector<SValidationCheck> SettingsChecks()
{
    return {
        {"settings save, restore and compare round trip", RoundTrip},
        {"settings saved here restore byte for byte in a second program", RestoredByAnotherProgram},
        {"foreign chunks are refused and change nothing", ForeignRefused},
        {"truncated and garbage chunks leave the process working", DamagedHarmless},
    };
}
