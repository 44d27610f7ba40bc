/*
 * Implements an effect process group. It stores the manufacturer and plug-in names, IDs, version
 * and extra gestalt selectors given by the Define and Add calls, and answers the host's
 * group-level queries from them. Anything it does not handle goes to CProcessGroup. It finds
 * related effect types by walking its registered types, and builds an SDS base path from names and
 * version on first request. It fills or checks the group's part of chunk headers (version and
 * manufacturer) before delegating to the base class.
 */
#include "CEffectGroup.h"

#include <algorithm>
#include <cstring>

#include "CDAEError.h"
#include "CEffectType.h"
#include "DAEErrorCodes.h"
#include "HostStrings.h"

namespace
{
constexpr SInt32 kGestaltMIDIQuestion = 28;
constexpr SInt32 kMIDIAnswer = 2;
constexpr OSType kMIDI = FourCC("midi");
constexpr SInt32 kAutomationType = 3;
constexpr SInt32 kWantedKindFollows = -3;

std::string StringOfLength(const std::string& names, SInt32 maxLen)
{
    // GetStringOfLength needs maxLen + 1 bytes. Returning through c_str() trims the string at its
    // terminator, so the result has the chosen name's exact length.
    std::string out(size_t(maxLen) + 1, '\0');
    GetStringOfLength(out.data(), names.c_str(), maxLen);
    return out.c_str();
}
} // namespace

CEffectGroup::CEffectGroup() = default;

CEffectGroup::~CEffectGroup() = default;

void CEffectGroup::DefineManufacturerNamesAndID(const char* names, OSType id)
{
    fManufacturerNames = names;
    fManufacturerID = id;
}

void CEffectGroup::DefinePlugInNamesAndVersion(const char* names, UInt32 version)
{
    fPlugInNames = names;
    fVersion = version;
}

void CEffectGroup::AddGestalt(SInt32 selector)
{
    fGestalts.insert(selector);
}

void CEffectGroup::AddEffectType(CEffectType* type)
{
    // Registered as a plain process type; later lookups recover it with dynamic_cast.
    AddProcessType(static_cast<CProcessType*>(FailNIL(type)));
}

ComponentResult CEffectGroup::GetPlugInName(unsigned char* out, SInt32 maxLen) const
{
    GetPascalStringOfLength(out, fPlugInNames.c_str(), maxLen);
    return 0;
}

ComponentResult CEffectGroup::GetManufacturerName(SInt32 maxLen, char* out)
{
    GetPascalStringOfLength(reinterpret_cast<unsigned char*>(out), fManufacturerNames.c_str(), maxLen);
    return 0;
}

ComponentResult CEffectGroup::GetAutoType()
{
    return kAutomationType;
}

ComponentResult CEffectGroup::GetProcessTypeIDs(SInt32 typeIndex, OSType* manufacturer, OSType* product,
                                                OSType* type)
{
    // An index with no type, or with a type that is not an effect type, answers kDAE_NoEffectType.
    auto* effectType = dynamic_cast<CEffectType*>(GetProcessTypeFromIndex(typeIndex));
    if (effectType == nullptr)
        return kDAE_NoEffectType;
    OSType relation = 0;
    effectType->GetProductAndRelationIDs(product, &relation);
    *type = effectType->GetPlugInOSType();
    *manufacturer = fManufacturerID;
    return 0;
}

ComponentResult CEffectGroup::Gestalt(OSType type, SInt32 selector, SInt32* value)
{
    if (selector == kGestaltMIDIQuestion)
    {
        *value = OSType(*value) == kMIDI ? kMIDIAnswer : 0;
        return 0;
    }
    // Selectors added with AddGestalt answer 1 before the base class is asked.
    if (fGestalts.contains(selector))
    {
        *value = 1;
        return 0;
    }
    return CProcessGroup::Gestalt(type, selector, value);
}

// ---- SDS base name

void CEffectGroup::BuildSDSBaseName()
{
    // Each name is the first alternative fitting 127 characters, and only the version's low byte
    // is used. Version 0x0103 with names M and P gives "Plug-Ins/M/P/3".
    fSDSBaseName = "Plug-Ins/" + StringOfLength(fManufacturerNames, 127) + "/" + StringOfLength(fPlugInNames, 127) +
                   "/" + std::to_string(fVersion & 0xFF);
}

void CEffectGroup::GetSDSBaseName(char* out)
{
    // Built once and cached; names or a version defined after the first call are not reflected.
    if (fSDSBaseName.empty())
        BuildSDSBaseName();
    // out must hold 256 bytes; longer paths are cut at 255 characters.
    const size_t length = std::min<size_t>(fSDSBaseName.size(), 255);
    std::memcpy(out, fSDSBaseName.data(), length);
    out[length] = '\0';
}

// ---- Related types

ComponentResult CEffectGroup::GetRelatedProcessType(SPlugInSpec* spec, SInt32 a, SInt32 b)
{
    auto* type = dynamic_cast<CEffectType*>(&GetProcessType(spec->fTypeID));
    if (type == nullptr)
        return kDAE_NoRelatedType;
    // With a == -3, b is the wanted kind and the counts come from the spec's own type. Otherwise a
    // and b are the input and output counts and the kind is the spec type's. For example, a = 1
    // and b = 2 asks for mono in and stereo out.
    const bool kindGiven = a == kWantedKindFollows;
    const SInt32 kind = kindGiven ? b : type->GetPlugInType();
    const SInt32 inputs = kindGiven ? type->GetNumInputs() : a;
    const SInt32 outputs = kindGiven ? type->GetNumOutputs() : b;
    const auto isChannelCount = [](SInt32 count) { return count == 1 || count == 2; };
    // Counts other than 1 or 2 return 0 without searching or touching spec.
    if (!isChannelCount(inputs) || !isChannelCount(outputs))
        return 0;
    const auto stemOf = [](SInt32 count) { return count == 2 ? ePlugIn_StemFormat_Stereo : ePlugIn_StemFormat_Mono; };
    return GetRelatedProcessTypeOfType(spec, kind, inputs, outputs, stemOf(inputs), stemOf(outputs));
}

ComponentResult CEffectGroup::GetRelatedProcessTypeOfType(SPlugInSpec* spec, SInt32 kind, SInt32 inputs,
                                                          SInt32 outputs, SInt32 inputStem, SInt32 outputStem)
{
    auto* specType = dynamic_cast<CEffectType*>(&GetProcessType(spec->fTypeID));
    if (specType == nullptr || spec->fManufacturerID != fManufacturerID)
        return kDAE_NoRelatedType;
    OSType product = 0;
    OSType wantedRelation = 0;
    specType->GetProductAndRelationIDs(&product, &wantedRelation);
    // Type indices start at 1 and the walk ends at the first index with no type.
    for (SInt32 index = 1; CProcessType* candidate = GetProcessTypeFromIndex(index); ++index)
    {
        auto* type = dynamic_cast<CEffectType*>(candidate);
        if (type == nullptr || !type->IsVisible())
            continue;
        OSType relation = 0;
        // spec is overwritten with each visible candidate's IDs before that candidate is tested.
        // So on success spec names the match, and on failure the last visible effect type. fTypeID
        // was already read at 684.
        type->GetProductAndRelationIDs(&spec->fProductID, &relation);
        spec->fTypeID = type->GetPlugInOSType();
        EPlugIn_StemFormat input, output, third;
        type->GetStemFormats(&input, &output, &third);
        // A non-generic input stem is matched by stems alone; a generic one must also match the
        // exact channel counts.
        const bool countsMatch = inputStem != ePlugIn_StemFormat_Generic ||
                                 (type->GetNumInputs() == inputs && type->GetNumOutputs() == outputs);
        if (relation == wantedRelation && type->GetPlugInType() == kind && input == inputStem &&
            output == outputStem && countsMatch)
            return 0;
    }
    return kDAE_NoRelatedType;
}

// ---- Chunk headers: the group's part

ComponentResult CEffectGroup::GetChunk(OSType type, SInt32 processIndex, OSType chunkID, SFicPlugInChunk* chunk)
{
    // The group writes its fields first; the base class carries the header on from there.
    chunk->fVersion = SInt32(fVersion);
    chunk->fManufacturerID = fManufacturerID;
    return CProcessGroup::GetChunk(type, processIndex, chunkID, chunk);
}

ComponentResult CEffectGroup::SetChunk(OSType type, SInt32 processIndex, OSType chunkID,
                                       const SFicPlugInChunk* chunk)
{
    // A chunk from another manufacturer is refused before the base class sees it, as it is in
    // CompareActiveChunk.
    if (chunk->fManufacturerID != fManufacturerID)
        return kDAE_NoSuchChunk;
    return CProcessGroup::SetChunk(type, processIndex, chunkID, chunk);
}

ComponentResult CEffectGroup::CompareActiveChunk(OSType type, SInt32 processIndex, const SFicPlugInChunk* chunk,
                                                 Boolean* same)
{
    if (chunk->fManufacturerID != fManufacturerID)
        return kDAE_NoSuchChunk;
    return CProcessGroup::CompareActiveChunk(type, processIndex, chunk, same);
}
