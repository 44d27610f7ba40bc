/*
 * Turns fuzzer input into routine arguments, and each draw consumes bytes from the shared
 * FuzzedDataProvider, so one input replays the same sequence. Most draws go through EdgeOr, which
 * picks from a fixed table of edge values or, on one extra outcome, any integer. The constructor
 * builds eight buffers of the largest block, each shared by one real-time and one offline
 * connection, and a 1024 by 1024 offscreen window behind one port; these outlive every call.
 * KnowTypes runs before ProcessType, Connection and Chunk can offer the group's own types and ids.
 */
#include "CFuzzArguments.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "COffscreenWindow.h"

namespace
{
constexpr SInt32 kNumbers[] = {0, 1, -1, 2, 3, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, 127, 255, 32767, -32768,
                               8000, 44100, 48000, 96000, 384000, 1000000};
constexpr SInt32 kIndexes[] = {1, 2, 3, 4, 0, -1, 5, 18, 19, 20, 48, 49, 32767, 65536, INT_MIN, INT_MAX};
constexpr SInt32 kProcessIndexes[] = {1, 2, 3, 0, -1, 4, 9999, 32767, INT_MIN, INT_MAX};
constexpr SInt32 kTextLengths[] = {31, 0, 1, -1, 2, 15, 32, 63, 254, 255, 256, 4095, 4096, INT_MIN, INT_MAX};
constexpr OSType kCodes[] = {FourCC("qvck"), FourCC("elck"), FourCC("PcTL"), FourCC("????"), 0, 0xFFFFFFFF,
                             FourCC("Ctrl"), FourCC("Bypa")};
constexpr float kSamples[] = {0.0f, 0.5f, 1.0f, -1.0f, NAN, INFINITY, -INFINITY, 1e-40f, -1e-40f, FLT_MIN, FLT_MAX,
                              -FLT_MAX, 1e30f};
constexpr Rect kViewRectOfAnyEditor = {0, 0, 1024, 1024};
constexpr size_t kLargestChunkData = 1 << 16;
} // namespace

CFuzzArguments::CFuzzArguments(FuzzedDataProvider& input, SInt32 maximumBlock)
    : fInput(input), fMaximumBlock(maximumBlock)
{
    // 2 * kPorts gives 8 buffers; heap arrays stay at their addresses when the vector grows, so
    // the buffer pointers taken below stay valid.
    for (size_t port = 0; port < 2 * kPorts; ++port)
        fBuffers.push_back(std::make_unique<float[]>(size_t(maximumBlock)));
    for (auto& buffer : fBuffers)
    {
        fRealTimeConnections.push_back({buffer.get()});
        fOfflineConnections.push_back({{0, 0}, 0, maximumBlock, buffer.get(), maximumBlock});
    }
    fWindow = std::make_unique<COffscreenWindow>(kViewRectOfAnyEditor.right, kViewRectOfAnyEditor.bottom);
    fWindowPort.fWindow = fWindow.get();
}

CFuzzArguments::~CFuzzArguments() = default;

void CFuzzArguments::KnowTypes(std::vector<OSType> types, std::vector<OSType> offlineTypes, OSType maker,
                               OSType product)
{
    fTypes = std::move(types);
    fOfflineTypes = std::move(offlineTypes);
    fMaker = maker;
    fProduct = product;
}

template <typename T, size_t kCount>
T CFuzzArguments::EdgeOr(const T (&edges)[kCount])
{
    // The range includes kCount itself: for the 10 process indexes, picks 0 to 9 give a table
    // entry and 10 gives any integer.
    const size_t pick = fInput.ConsumeIntegralInRange<size_t>(0, kCount);
    return pick < kCount ? edges[pick] : T(AnyNumber());
}

void CFuzzArguments::FillBuffers()
{
    const float sample = kSamples[fInput.ConsumeIntegralInRange<size_t>(0, std::size(kSamples) - 1)];
    for (auto& buffer : fBuffers)
        std::fill(buffer.get(), buffer.get() + fMaximumBlock, sample);
}

OSType CFuzzArguments::ProcessType()
{
    // With 3 known types, picks 0 to 2 give one of them, 3 gives an edge code and 4 gives any
    // integer.
    const size_t pick = fInput.ConsumeIntegralInRange<size_t>(0, fTypes.size() + 1);
    if (pick < fTypes.size())
        return fTypes[pick];
    return pick == fTypes.size() ? EdgeOr(kCodes) : OSType(AnyNumber());
}

SInt32 CFuzzArguments::ProcessIndex()
{
    return EdgeOr(kProcessIndexes);
}

SInt32 CFuzzArguments::Index()
{
    return EdgeOr(kIndexes);
}

SInt32 CFuzzArguments::Number()
{
    return EdgeOr(kNumbers);
}

OSType CFuzzArguments::Code()
{
    return EdgeOr(kCodes);
}

SInt32 CFuzzArguments::TextLength()
{
    return EdgeOr(kTextLengths);
}

void CFuzzArguments::FillRecord(Byte* record, size_t size)
{
    const std::vector<Byte> bytes = fInput.ConsumeBytes<Byte>(size);
    // ConsumeBytes answers fewer bytes when the input runs out, and zeroing first leaves the rest
    // of the record 0.
    std::memset(record, 0, size);
    std::copy(bytes.begin(), bytes.end(), record);
}

GrafPtr CFuzzArguments::Port()
{
    switch (fInput.ConsumeIntegralInRange(0, 2))
    {
    case 0: return reinterpret_cast<GrafPtr>(&fWindowPort);
    case 1: return reinterpret_cast<GrafPtr>(&fPortWithoutWindow);
    default: return nullptr;
    }
}

// The port number is drawn apart from the routine's own port argument: any port may be handed
// any connection object, as long as the host owns it.
void* CFuzzArguments::Connection(OSType type)
{
    // A draw of 0 among the eight outcomes answers no connection object.
    if (fInput.ConsumeIntegralInRange(0, 7) == 0)
        return nullptr;
    const size_t which = fInput.ConsumeIntegralInRange<size_t>(0, fBuffers.size() - 1);
    const bool offline = std::find(fOfflineTypes.begin(), fOfflineTypes.end(), type) != fOfflineTypes.end();
    if (!offline)
        return &fRealTimeConnections[which];
    // Real-time objects carry only the buffer. Each draw gives an offline object fresh bounds and
    // a sample count from 0 to the largest block, replacing the values an earlier draw gave it.
    SASConnection& connection = fOfflineConnections[which];
    connection.fBoundsStart = Number();
    connection.fBoundsEnd = Number();
    connection.fSampleCount = fInput.ConsumeIntegralInRange<SInt32>(0, fMaximumBlock);
    return &connection;
}

// A chunk to read has a whole header (a host hands on no less) whose size field may claim less
// than the bytes that follow, never more; its ids are the group's own or any. A block to fill
// holds any chunk these plug-ins make, whatever its size field says: they write the size they
// answered to GetChunkSize without reading the field.
std::vector<Byte> CFuzzArguments::Chunk(OSType type, OSType id, bool toFill)
{
    const size_t dataSize = toFill ? kLargestChunkData : fInput.ConsumeIntegralInRange<size_t>(0, 2048);
    std::vector<Byte> bytes(size_t(kChunkHeaderSize) + dataSize, 0);
    auto* header = reinterpret_cast<SFicPlugInChunk*>(bytes.data());
    // The size field is either the exact total or any value from INT_MIN up to it, so it never
    // claims bytes beyond the vector.
    header->fSize = fInput.ConsumeBool() ? SInt32(bytes.size())
                                         : fInput.ConsumeIntegralInRange<SInt32>(INT_MIN, SInt32(bytes.size()));
    header->fChunkID = id;
    if (toFill)
        return bytes;
    header->fVersion = Number();
    const bool ours = fInput.ConsumeBool();
    header->fManufacturerID = ours ? fMaker : OSType(AnyNumber());
    header->fProductID = ours ? fProduct : OSType(AnyNumber());
    header->fTypeID = type;
    const std::vector<Byte> data = fInput.ConsumeBytes<Byte>(dataSize);
    // When the input runs out, the data is shorter than dataSize and the tail stays 0.
    std::copy(data.begin(), data.end(), bytes.begin() + kChunkHeaderSize);
    return bytes;
}

SInt32 CFuzzArguments::BlockLength()
{
    const SInt32 lengths[] = {fMaximumBlock, 512, 1, 0, -1, 2, 63, 64, 65, 511, fMaximumBlock - 1, fMaximumBlock + 1,
                              2 * fMaximumBlock, INT_MIN, INT_MAX};
    // Sixteen outcomes: picks 0 to 14 give the listed lengths, some above the largest block, and
    // 15 gives any length from 0 to four largest blocks.
    const size_t pick = fInput.ConsumeIntegralInRange<size_t>(0, std::size(lengths));
    return pick < std::size(lengths) ? lengths[pick] : fInput.ConsumeIntegralInRange<SInt32>(0, 4 * fMaximumBlock);
}
