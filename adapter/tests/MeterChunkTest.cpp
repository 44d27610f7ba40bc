// The meter's settings chunk 'qvck' through the routine table: the bytes written, comparison,
// restore into a fresh process, and chunks that are damaged or not ours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "AdapterHostFixture.h"
#include "MeterControlIndexes.h"
#include "CAutomationSeam.h"
#include "DAEErrorCodes.h"
#include "SFicSDSToken.h"

namespace
{
constexpr OSType kChunkID = FourCC("qvck");
// Header plus the 12 data bytes. The header takes 56 of the 68 bytes, which is why eight data
// bytes make 64 in the size test.
constexpr SInt32 kMeterChunkSize = 68;

// Bank 0, Mono on, Link off, big-endian.
const std::vector<Byte> kMonoOnBlob = {0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0, 0};

// A chunk in a buffer exactly as long as its size field says, so that any read past it is seen.
class CChunkBytes
{
public:
    // The buffer is never shorter than the header, so Chunk() can write the size field even when
    // it is below the header or negative. For example, a size of 1 gives a 56-byte buffer whose
    // size field reads 1.
    explicit CChunkBytes(SInt32 size) : fBytes(size_t(std::max<SInt32>(size, kChunkHeaderSize)), 0)
    {
        Chunk()->fSize = size;
    }
    // Builds a chunk that carries another chunk's header (ID, maker, product) in front of new
    // data, sized exactly header plus data.
    CChunkBytes(const CChunkBytes& header, const std::vector<Byte>& data)
        : CChunkBytes(kChunkHeaderSize + SInt32(data.size()))
    {
        std::memcpy(fBytes.data(), header.fBytes.data(), kChunkHeaderSize);
        // The memcpy above overwrote the size that the delegated constructor set with the source's
        // size, so it is written again. For 8 data bytes it becomes 56 + 8 = 64.
        Chunk()->fSize = kChunkHeaderSize + SInt32(data.size());
        std::copy(data.begin(), data.end(), fBytes.begin() + kChunkHeaderSize);
    }
    // The buffer's first bytes are viewed as the chunk header. The constructor guarantees at least
    // a header's length behind them.
    SFicPlugInChunk* Chunk() { return reinterpret_cast<SFicPlugInChunk*>(fBytes.data()); }
    // Everything behind the header. The result is empty when the buffer holds only the header.
    std::vector<Byte> Data() const { return {fBytes.begin() + kChunkHeaderSize, fBytes.end()}; }

private:
    std::vector<Byte> fBytes;
};

class MeterChunk : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        CAdapterHostFixture::SetUp();
        fProcess = Instantiate(kStereoType);
    }

    // Asks for the size first and then lends GetChunk a block of exactly that length, in the same
    // order the host uses.
    CChunkBytes Save(SInt32 process)
    {
        SInt32 size = 0;
        EXPECT_EQ(host::GetChunkSize(kStereoType, process, kChunkID, &size), 0);
        CChunkBytes bytes(size);
        EXPECT_EQ(host::GetChunk(kStereoType, process, kChunkID, bytes.Chunk()), 0);
        return bytes;
    }

    bool Same(CChunkBytes& bytes)
    {
        // 0xAB is neither answer. An output left untouched therefore makes Same() false, and only
        // a written 1 counts as equal.
        Boolean same = 0xAB;
        EXPECT_EQ(host::CompareActiveChunk(kStereoType, fProcess, bytes.Chunk(), &same), 0);
        return same == 1;
    }

    SInt32 Value(SInt32 control, SInt32 process)
    {
        SInt32 value = 0;
        EXPECT_EQ(host::GetControlValue(kStereoType, process, control, &value), 0);
        return value;
    }

    SInt32 fProcess = 0;
};

TEST_F(MeterChunk, TheProcessOffersOneParameterChunk)
{
    SInt32 count = 0;
    ASSERT_EQ(host::GetNumChunks(kStereoType, fProcess, &count), 0);
    EXPECT_EQ(count, 1);
    OSType id = 0;
    // Chunk indexes start at 1, so index 1 is the first and only chunk.
    ASSERT_EQ(host::GetIndexedChunkID(kStereoType, fProcess, 1, &id), 0);
    EXPECT_EQ(id, kChunkID);
    unsigned char name[32] = {};
    ASSERT_EQ(host::DescribeChunk(kStereoType, fProcess, kChunkID, name), 0);
    // The description is a length-prefixed string. The first byte is the count, 15, followed by
    // the characters.
    EXPECT_EQ(name[0], 15);
    EXPECT_EQ(std::memcmp(name + 1, "Parameter Chunk", 15), 0);
}

TEST_F(MeterChunk, TheChunkIsTheTwelveByteStateBlobBehindTheHeader)
{
    ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kMono, kOn), 0);
    ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kLink, kOff), 0);
    CChunkBytes bytes = Save(fProcess);
    EXPECT_EQ(bytes.Chunk()->fSize, kMeterChunkSize);
    EXPECT_EQ(bytes.Chunk()->fChunkID, kChunkID);
    EXPECT_EQ(bytes.Chunk()->fManufacturerID, kAdapterTestMaker);
    EXPECT_EQ(bytes.Data(), kMonoOnBlob);
}

// The host lends a block of the size GetChunkSize answered; the size field is the plug-in's to
// write, so whatever the host left in it, the whole chunk goes in and nothing past it.
TEST_F(MeterChunk, GetChunkFillsTheBlockOfTheAnsweredSizeWhateverItsSizeFieldHolds)
{
    constexpr Byte kGuard = 0xA5;
    // Zero, negative, below the header, far beyond the chunk and both extremes. None of these may
    // change how much is written or stop the field being set to 68.
    for (SInt32 leftInField : {0, -1, 1, kChunkHeaderSize, kMeterChunkSize + 1000, INT32_MIN, INT32_MAX})
    {
        // 16 guard bytes lie past the 68-byte chunk. Any byte the plug-in writes beyond its chunk
        // changes one of them.
        std::vector<Byte> block(size_t(kMeterChunkSize) + 16, kGuard);
        auto* chunk = reinterpret_cast<SFicPlugInChunk*>(block.data());
        chunk->fSize = leftInField;
        ASSERT_EQ(host::GetChunk(kStereoType, fProcess, kChunkID, chunk), 0) << leftInField;
        EXPECT_EQ(chunk->fSize, kMeterChunkSize) << leftInField;
        EXPECT_TRUE(std::all_of(block.begin() + kMeterChunkSize, block.end(), [](Byte b) { return b == kGuard; }))
            << leftInField;
    }
}

TEST_F(MeterChunk, CompareIsEqualUntilASettingChanges)
{
    CChunkBytes saved = Save(fProcess);
    EXPECT_TRUE(Same(saved));
    // Flips Link from whatever it currently is, so the test holds for any default.
    ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kLink, Value(kLink, fProcess) == kOn ? kOff : kOn), 0);
    EXPECT_FALSE(Same(saved));
}

TEST_F(MeterChunk, AChunkOfAnotherSizeComparesEqual)
{
    CChunkBytes saved = Save(fProcess);
    // Eight 0x55 bytes behind the saved header. The comparison still answers equal, although the
    // data matches nothing the process holds.
    CChunkBytes shorter(saved, std::vector<Byte>(8, 0x55));
    EXPECT_EQ(shorter.Chunk()->fSize, 64);
    EXPECT_TRUE(Same(shorter));
}

TEST_F(MeterChunk, ASavedChunkRestoresIntoAFreshProcessAndTellsTheHostOfBothControls)
{
    // The group is loaded with the automation engine running, and the seam exists before the
    // process, so every token the process sends is caught.
    LoadGroup(true);
    CAutomationSeam seam;
    fProcess = Instantiate(kStereoType);
    ASSERT_EQ(host::UpdateControlValue(kStereoType, fProcess, kMono, kOn), 0);
    ASSERT_EQ(host::UpdateControlValue(kStereoType, fProcess, kLink, kOn), 0);
    CChunkBytes saved = Save(fProcess);
    const SInt32 fresh = Instantiate(kStereoType);
    ASSERT_EQ(Value(kMono, fresh), kOff);
    // Drains the tokens from instantiation and the saved process's updates. Only the restore's
    // tokens are then left to read.
    while (seam.NextToken())
        ;

    ASSERT_EQ(host::SetChunk(kStereoType, fresh, kChunkID, saved.Chunk()), 0);
    EXPECT_EQ(Value(kMono, fresh), kOn);
    EXPECT_EQ(Value(kLink, fresh), kOn);
    const FicSDSNameId mono = Process(kStereoType, fresh).ControlNameId(kMono);
    const FicSDSNameId link = Process(kStereoType, fresh).ControlNameId(kLink);
    std::vector<std::pair<FicSDSNameId, SInt32>> currentValues;
    while (auto token = seam.NextToken())
    {
        SFicSDSValueToken value{};
        // Copies at most one value token. A shorter token leaves the remaining fields zero, so it
        // cannot match kTokenCurrentValue by accident.
        std::memcpy(&value, token->data(), std::min(token->size(), sizeof value));
        if (value.fHead.fType == kTokenCurrentValue)
            currentValues.emplace_back(FicSDSNameId(value.fHead.fTarget), SInt32(value.fValue));
    }
    // Exactly two current-value tokens are expected, Mono before Link, both carrying kOn.
    EXPECT_EQ(currentValues, (std::vector<std::pair<FicSDSNameId, SInt32>>{{mono, kOn}, {link, kOn}}));
}

// Sizes below the header, data too short for the effect, and shorter, longer or garbage data:
// nothing is read past the size field, and a blob the effect refuses leaves the settings alone.
TEST_F(MeterChunk, DamagedChunksNeverReadPastTheirSizeAndKeepOrRestoreWhatTheyCan)
{
    struct SCase
    {
        const char* what;
        std::vector<Byte> data;
        // The expected Mono and Link values after SetChunk, starting from Mono off and Link on.
        SInt32 sizeField;  // 0: the data's own size
        SInt32 mono;
        SInt32 link;
    };
    // Size fields below the header, and data of 2 or 4 bytes, leave both switches as they were.
    // Eight bytes reach Mono only. Seventeen bytes change both. Twelve 0xFF bytes turn both off.
    const SCase cases[] = {
        {"size field 1", {}, 1, kOff, kOn},
        {"size field below the header", {}, 55, kOff, kOn},
        {"size field negative", {}, -100, kOff, kOn},
        {"size field lowest", {}, INT32_MIN, kOff, kOn},
        {"two data bytes", {0, 0}, 0, kOff, kOn},
        {"only the bank", {0, 0, 0, 0}, 0, kOff, kOn},
        {"one value", {0, 0, 0, 0, 0x3F, 0x80, 0, 0}, 0, kOn, kOn},
        {"longer", {0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0, 0, 0x3F, 0x80, 0, 0, 1}, 0, kOn, kOff},
        {"garbage", std::vector<Byte>(12, 0xFF), 0, kOff, kOff},
    };
    for (const SCase& test : cases)
    {
        ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kMono, kOff), 0);
        ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kLink, kOn), 0);
        // Header from a fresh save, data from the case. The size field is header plus data unless
        // the case overrides it.
        CChunkBytes bytes(Save(fProcess), test.data);
        if (test.sizeField != 0)
            bytes.Chunk()->fSize = test.sizeField;
        EXPECT_EQ(host::SetChunk(kStereoType, fProcess, kChunkID, bytes.Chunk()), 0) << test.what;
        EXPECT_EQ(Value(kMono, fProcess), test.mono) << test.what;
        EXPECT_EQ(Value(kLink, fProcess), test.link) << test.what;
        Boolean same = 0;
        // Only the result code is checked here. The answer in `same` is not, since damaged chunks
        // have no agreed answer.
        EXPECT_EQ(host::CompareActiveChunk(kStereoType, fProcess, bytes.Chunk(), &same), 0) << test.what;
    }
}

TEST_F(MeterChunk, AChunkOfAnotherMakerOrProductIsRefusedAndChangesNothing)
{
    ASSERT_EQ(host::SetControlValue(kStereoType, fProcess, kMono, kOff), 0);
    // Runs once with the maker field and once with the product field. The other field keeps its
    // saved value each time.
    for (OSType SFicPlugInChunk::*field : {&SFicPlugInChunk::fManufacturerID, &SFicPlugInChunk::fProductID})
    {
        CChunkBytes bytes(Save(fProcess), kMonoOnBlob);
        bytes.Chunk()->*field = FourCC("othr");
        // The blob would turn Mono on, so Mono staying off below shows the refused chunk was not
        // applied in part.
        EXPECT_EQ(host::SetChunk(kStereoType, fProcess, kChunkID, bytes.Chunk()), kDAE_NoSuchChunk);
        Boolean same = 0;
        EXPECT_EQ(host::CompareActiveChunk(kStereoType, fProcess, bytes.Chunk(), &same), kDAE_NoSuchChunk);
        EXPECT_EQ(Value(kMono, fProcess), kOff);
    }
}
} // namespace
