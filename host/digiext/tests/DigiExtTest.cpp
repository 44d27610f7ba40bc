// DigiExt.dll as a module meets it: the open and close ordinals, with the module's byte-order
// callback run on every resource as the file is loaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "DigiExtHost.h"
#include "DigiExtPorts.h"
#include "ResourceFileFormat.h"
#include "ResourceFileWriter.h"

namespace
{
using OpenProc = SInt16 (*)(const char*, DigiExtByteOrderProc, SInt16*);
using CloseProc = SInt16 (*)(SInt16);

// One callback call as the test sees it: which type and how many bytes it was handed.
struct SCallbackCall
{
    OSType type;
    SInt32 size;
    bool operator==(const SCallbackCall&) const = default;
};
// Shared with the callback, which has no context argument; SetUp clears it before each test.
std::vector<SCallbackCall> gCalls;

// Reverses a 'thng''s first word, as a module's callback would, and notes every call.
SInt32 RecordingByteOrder(OSType type, void* data, SInt32 size)
{
    // Noted before any check, so every resource counts, empty ones too; only a thng of at least
    // four bytes is changed, and only its first four.
    gCalls.push_back({type, size});
    if (type != FourCC("thng") || size < 4)
        return 0;
    std::reverse(static_cast<UInt8*>(data), static_cast<UInt8*>(data) + 4);
    return 1;
}

class DigiExt : public testing::Test
{
protected:
    void SetUp() override
    {
        gCalls.clear();
        // GetModuleHandleA loads nothing: DigiExt.dll has to be in the test process already, or
        // every test stops here.
        library = GetModuleHandleA("DigiExt.dll");
        ASSERT_NE(library, nullptr);
        // Open and close are found only by ordinal, as a module reaches them, not by name.
        open = reinterpret_cast<OpenProc>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(6562))));
        close = reinterpret_cast<CloseProc>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(6563))));
        ASSERT_NE(open, nullptr);
        ASSERT_NE(close, nullptr);
        path = (std::filesystem::temp_directory_path() / "kelvaro-digiext-test.rsr").string();
    }
    void TearDown() override { std::filesystem::remove(path); }

    void Write(const std::vector<UInt8>& bytes) const
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    HMODULE library = nullptr;
    OpenProc open = nullptr;
    CloseProc close = nullptr;
    std::string path;
};

// One resource the callback rewrites, one with no bytes and one it leaves alone, so all three
// callback cases are seen.
const std::vector<SResource> kResources = {
    {FourCC("thng"), 128, {0x11, 0x22, 0x33, 0x44, 0x55}},
    {FourCC("cfrg"), 0, {}},
    {FourCC("STR "), 1000, {'h', 'i'}},
};

TEST_F(DigiExt, OpenRunsTheCallbackOnEveryResourceAndKeepsWhatItMade)
{
    Write(WriteResourceFile(kResources));
    SInt16 reference = -1;
    ASSERT_EQ(open(path.c_str(), &RecordingByteOrder, &reference), 0);
    const std::vector<SCallbackCall> expected = {{FourCC("thng"), 5}, {FourCC("cfrg"), 0}, {FourCC("STR "), 2}};
    EXPECT_EQ(gCalls, expected);

    EXPECT_EQ(DigiExtFindResourceFile(path.c_str()), reference);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 1);
    SInt32 size = 0;
    const auto* thing = static_cast<const UInt8*>(DigiExtGetResource(reference, FourCC("thng"), 128, &size));
    ASSERT_NE(thing, nullptr);
    const std::vector<UInt8> loaded(thing, thing + size);
    // Bytes 11 22 33 44 55 come back as 44 33 22 11 55: the first word reversed by the callback,
    // the fifth byte kept, so Get answers what the callback made.
    EXPECT_EQ(loaded, (std::vector<UInt8>{0x44, 0x33, 0x22, 0x11, 0x55}));
    EXPECT_EQ(DigiExtGetResource(reference, FourCC("thng"), 129, &size), nullptr);
    // A missing id answers null and sets size back to 0.
    EXPECT_EQ(size, 0);

    EXPECT_EQ(close(reference), 0);
    // A second close of the same reference fails.
    EXPECT_EQ(close(reference), kResourceFileNotOpen);
    EXPECT_EQ(DigiExtFindResourceFile(path.c_str()), -1);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
}

TEST_F(DigiExt, EachOpenHasItsOwnReference)
{
    Write(WriteResourceFile(kResources));
    SInt16 first = -1;
    SInt16 second = -1;
    ASSERT_EQ(open(path.c_str(), nullptr, &first), 0);
    ASSERT_EQ(open(path.c_str(), nullptr, &second), 0);
    // The same path opened twice is two files with two references, both counted as open.
    EXPECT_NE(first, second);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 2);
    EXPECT_EQ(close(first), 0);
    EXPECT_EQ(close(second), 0);
}

TEST_F(DigiExt, AMissingOrDamagedFileIsNotOpenedAndNoResourceReachesTheCallback)
{
    std::vector<UInt8> damaged = WriteResourceFile(kResources);
    // Dropping the last byte leaves a file the reader rejects as damaged.
    damaged.resize(damaged.size() - 1);
    const std::pair<std::vector<UInt8>, SInt16> cases[] = {
        {damaged, kResourceFileDamaged},
        {{'n', 'o', 't', ' ', 'o', 'n', 'e'}, kResourceFileDamaged},
    };
    // Each failing open must leave this value alone.
    SInt16 reference = 77;
    // No file was written yet in this test, and each TearDown removes it, so the first open finds
    // nothing.
    EXPECT_EQ(open(path.c_str(), &RecordingByteOrder, &reference), kResourceFileNotFound);
    for (const auto& [bytes, code] : cases)
    {
        Write(bytes);
        EXPECT_EQ(open(path.c_str(), &RecordingByteOrder, &reference), code);
    }
    EXPECT_EQ(reference, 77);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
}
// Ordinals 7 and 7002 read the host's port record: its window, and its origin as given.
TEST(DigiExtPorts, AnswerThePortsNativeWindowAndOriginByOrdinal)
{
    using WindowProc = void* (*)(GrafPtr);
    using OriginProc = void (*)(GrafPtr, Point*);
    HMODULE library = GetModuleHandleA("DigiExt.dll");
    ASSERT_NE(library, nullptr);
    auto window = reinterpret_cast<WindowProc>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(7))));
    auto origin = reinterpret_cast<OriginProc>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(7002))));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(origin, nullptr);

    // The window pointer is only compared, never followed; v and h differ so a swap would show.
    SDigiExtPort record{reinterpret_cast<void*>(0x1234), Point{-20, -30}};
    auto* port = reinterpret_cast<GrafPtr>(&record);
    EXPECT_EQ(window(port), record.fNativeWindow);
    Point answered{1, 1};
    origin(port, &answered);
    EXPECT_EQ(answered.v, -20);
    EXPECT_EQ(answered.h, -30);

    // A null port answers a null window and an origin of 0, 0.
    EXPECT_EQ(window(nullptr), nullptr);
    origin(nullptr, &answered);
    EXPECT_EQ(answered.v, 0);
    EXPECT_EQ(answered.h, 0);
}
} // namespace
