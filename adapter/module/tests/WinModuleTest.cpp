// The module as the system loads it, beside the engine library DAE.dll and the host platform
// library DigiExt.dll, with the real system functions: attach, the host's open and close, the
// resource file and its byte order.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "CWinModule.h"
#include "DigiExtHost.h"
#include "PlugInOpenAndCloseProcs.h"
#include "ResourceFileReader.h"

namespace
{
// The answer ProcessTypeCountOrError gives while the module has no process group: before any open,
// after a refused open, and once the last close has deleted the group.
constexpr SInt32 kNoGroup = -7053;
// What Open returns when the module's path leaves no room to name its resource file, as the
// path-length test below shows.
constexpr SInt32 kNoResourcePath = -37;

const std::string kModulePath = ProgramFolder() + KELVARO_WINDOWS_MODULE_FILE;

// Whether the code address lies in the given module's image; the handle lookup leaves the
// reference count unchanged, and a failed lookup leaves owner null, so the answer is false for any
// loaded module.
bool LiesIn(HMODULE module, FicPlugInOpenCloseProc procedure)
{
    HMODULE owner = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(procedure), &owner);
    return owner == module;
}

class WinModule : public testing::Test
{
protected:
    // Starts each test with no open and close procedures left from an earlier attach, so the
    // registered ones come from this test's module.
    void SetUp() override { ForgetPlugInOpenAndCloseProcs(); }
    // Each test must leave no resource file open once its module is gone.
    void TearDown() override { EXPECT_EQ(DigiExtOpenResourceFileCount(), 0); }
};

TEST_F(WinModule, AttachHandsTheEngineItsProceduresAndOpensNothingUntilTheHostCalls)
{
    const CWinModule module(kModulePath);
    ASSERT_TRUE(module.IsLoaded()) << module.LoadError();
    const SPlugInOpenAndCloseProcs procedures = RegisteredPlugInOpenAndCloseProcs();
    EXPECT_TRUE(LiesIn(module.Handle(), procedures.open));
    EXPECT_TRUE(LiesIn(module.Handle(), procedures.close));
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
    // The attach alone registered the procedures but opened nothing, so there is no group yet.
    EXPECT_EQ(module.ProcessTypeCountOrError(), kNoGroup);
}

TEST_F(WinModule, AnotherInterfaceVersionIsRefusedAndOpensNothing)
{
    const CWinModule module(kModulePath);
    ASSERT_TRUE(module.IsLoaded());
    // Version 72 is refused with -1; the other tests open with 73.
    EXPECT_EQ(module.Open(72), -1);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
    EXPECT_EQ(module.ProcessTypeCountOrError(), kNoGroup);
}

TEST_F(WinModule, TwoOpensMakeTheGroupOnceAndTheSecondCloseDeletesIt)
{
    const CWinModule module(kModulePath);
    ASSERT_TRUE(module.IsLoaded());
    EXPECT_EQ(module.Open(73), 0);
    // The second open is counted but does not open the resource file again, so the count stays 1.
    EXPECT_EQ(module.Open(73), 0);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 1);
    EXPECT_EQ(module.ProcessTypeCountOrError(), 1);

    EXPECT_EQ(module.Close(), 0);
    // The first close only takes back one open: the group and the file stay until the second.
    EXPECT_EQ(module.ProcessTypeCountOrError(), 1);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 1);
    EXPECT_EQ(module.Close(), 0);
    EXPECT_EQ(module.ProcessTypeCountOrError(), kNoGroup);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
}

TEST_F(WinModule, TheEngineOpensAndClosesThroughTheProceduresItWasGiven)
{
    const CWinModule module(kModulePath);
    ASSERT_TRUE(module.IsLoaded());
    const SPlugInOpenAndCloseProcs procedures = RegisteredPlugInOpenAndCloseProcs();
    // Calling the registered procedures directly has the same effect as the module's own Open and
    // Close.
    EXPECT_EQ(procedures.open(), 0);
    EXPECT_EQ(module.ProcessTypeCountOrError(), 1);
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 1);
    EXPECT_EQ(procedures.close(), 0);
    EXPECT_EQ(module.ProcessTypeCountOrError(), kNoGroup);
}

// The resources as loaded against the file's own big-endian bytes: exactly the fixed fields of
// 'thng' and 'cfrg' are reversed, and any other resource is left as stored.
TEST_F(WinModule, TheByteOrderCallbackTurnsTheResourceFilesFieldsIntoMachineOrder)
{
    std::ifstream file(kModulePath + ".rsr", std::ios::binary);
    // The resource file's bytes exactly as stored, read without the module, to compare with what
    // the module serves.
    const std::vector<UInt8> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<SResource> stored;
    ASSERT_EQ(ReadResourceFile(bytes, stored), 0);

    const CWinModule module(kModulePath);
    ASSERT_TRUE(module.IsLoaded());
    ASSERT_EQ(module.Open(73), 0);
    // The file gets a positive reference only after Open has opened it.
    const SInt16 reference = DigiExtFindResourceFile((kModulePath + ".rsr").c_str());
    ASSERT_GT(reference, 0);

    // Offset and width of each field to reverse; the last 'thng' field, {42, 2}, ends at byte 44,
    // which is why the check below needs a size of at least 44.
    const std::map<OSType, std::vector<std::pair<size_t, size_t>>> fields = {
        {FourCC("thng"), {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 2}, {26, 4}, {30, 2}, {32, 4}, {36, 2}, {38, 4}, {42, 2}}},
        {FourCC("cfrg"), {{32, 4}}},
    };
    for (const SResource& resource : stored)
    {
        SInt32 size = 0;
        const auto* loaded = static_cast<const UInt8*>(DigiExtGetResource(reference, resource.type, resource.id, &size));
        ASSERT_NE(loaded, nullptr);
        std::vector<UInt8> expected = resource.data;
        if (fields.contains(resource.type))
            for (const auto& [offset, width] : fields.at(resource.type))
                std::reverse(expected.begin() + std::ptrdiff_t(offset), expected.begin() + std::ptrdiff_t(offset + width));
        EXPECT_EQ(std::vector<UInt8>(loaded, loaded + size), expected) << resource.id;
    }

    SInt32 size = 0;
    const auto* thing = static_cast<const UInt8*>(DigiExtGetResource(reference, FourCC("thng"), 128, &size));
    ASSERT_GE(size, 44);
    // Since the fields are already in machine order, a plain memcpy read yields their values
    // directly.
    auto word = [&](size_t offset) { UInt32 value; std::memcpy(&value, thing + offset, 4); return value; };
    auto half = [&](size_t offset) { SInt16 value; std::memcpy(&value, thing + offset, 2); return value; };
    EXPECT_EQ(word(4), FourCC("kvro"));
    EXPECT_EQ(word(8), FourCC("avnr"));
    EXPECT_EQ(word(26), FourCC("STR "));
    EXPECT_EQ(half(30), 1000);
    // Closes so the teardown sees no file left open.
    EXPECT_EQ(module.Close(), 0);
}

// Copies the module and its resource file to a folder where the module's path has exactly
// length characters.
std::string CopyToPathOfLength(size_t length)
{
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "kelvaro-path-length";
    // The length of a path whose folder name has one character; a folder of length - fixed + 1
    // characters then gives exactly length, e.g. fixed 60 and length 251 give 192 characters and a
    // path of 251.
    const size_t fixed = (base / "x" / KELVARO_WINDOWS_MODULE_FILE).string().size();
    const std::filesystem::path folder = base / std::string(length - fixed + 1, 'p');
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / KELVARO_WINDOWS_MODULE_FILE).string();
    std::filesystem::copy_file(kModulePath, path);
    // The resource file is copied beside the module so that only the path's length decides the
    // open.
    std::filesystem::copy_file(kModulePath + ".rsr", path + ".rsr");
    return path;
}

// A path of 251 characters leaves just room for ".rsr" and its terminator in 256; one more does not.
TEST_F(WinModule, AModulePathWithoutRoomForRsrFailsTheOpenWithMinus37)
{
    // 251 characters plus ".rsr" and a terminator make 256 and fit; 252 would need 257.
    for (const auto& [length, expected] : {std::pair{251u, 0}, std::pair{252u, kNoResourcePath}})
    {
        const std::string path = CopyToPathOfLength(length);
        ASSERT_EQ(path.size(), length);
        {
            const CWinModule module(path);
            ASSERT_TRUE(module.IsLoaded()) << module.LoadError();
            EXPECT_EQ(module.Open(73), expected) << length;
            // Close answers 0 even after the open failed.
            EXPECT_EQ(module.Close(), 0);
        }
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "kelvaro-path-length");
    }
}
} // namespace
