// The module attached beside an engine library that does not take the open and close
// procedures: the attach opens at once, fails when that open fails, and the detach closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "CWinModule.h"
#include "DigiExtHost.h"

namespace
{
const std::string kModulePath = ProgramFolder() + KELVARO_WINDOWS_MODULE_FILE;

class WinModuleOlderEngine : public testing::Test
{
protected:
    // The module's import of DAE.dll then finds this one, already loaded.
    static void SetUpTestSuite()
    {
        sEngine = LoadLibraryA((ProgramFolder() + "older-engine\\DAE.dll").c_str());
        ASSERT_NE(sEngine, nullptr);
        ASSERT_EQ(GetProcAddress(sEngine, "SetPlugInOpenAndCloseProcs"), nullptr);
    }
    static void TearDownTestSuite() { FreeLibrary(sEngine); }

    static HMODULE sEngine;
};
HMODULE WinModuleOlderEngine::sEngine = nullptr;

TEST_F(WinModuleOlderEngine, TheAttachOpensAndTheDetachCloses)
{
    {
        const CWinModule module(kModulePath);
        ASSERT_TRUE(module.IsLoaded()) << module.LoadError();
        EXPECT_EQ(module.ProcessTypeCountOrError(), 1);
        EXPECT_EQ(DigiExtOpenResourceFileCount(), 1);
    }
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
}

TEST_F(WinModuleOlderEngine, TheAttachFailsWhenTheResourceFileIsMissing)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvaro-no-resource-file";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / KELVARO_WINDOWS_MODULE_FILE).string();
    std::filesystem::copy_file(kModulePath, path);
    {
        const CWinModule module(path);
        EXPECT_FALSE(module.IsLoaded());
        EXPECT_EQ(module.LoadError(), DWORD(ERROR_DLL_INIT_FAILED));
    }
    EXPECT_EQ(DigiExtOpenResourceFileCount(), 0);
    std::filesystem::remove_all(folder);
}
} // namespace
