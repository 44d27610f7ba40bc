// The meter window's bitmaps as the module file carries them: read from the file as data, never
// run, and compared with the PNGs they were compiled from.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "CWinModule.h"
#include "WicPng.h"

namespace
{
const std::string kModulePath = ProgramFolder() + KELVARO_WINDOWS_MODULE_FILE;

struct SSize
{
    int32_t width;
    int32_t height;
    bool operator==(const SSize&) const = default;
};

std::string PngPath(int id)
{
    char name[16];
    std::snprintf(name, sizeof name, "bmp%05d.png", id);
    return std::string(KELVARO_BITMAP_DIR) + "/" + name;
}

// A PNG's size from its header chunk: big-endian width and height at bytes 16 and 20.
SSize PngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) { return int32_t(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]); };
    return {word(16), word(20)};
}

class WinModuleBitmaps : public testing::Test
{
protected:
    void SetUp() override
    {
        fModule = LoadLibraryExA(kModulePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(fModule, nullptr) << GetLastError();
    }
    void TearDown() override { FreeLibrary(fModule); }

    // The bitmap resource's header, followed by its pixels; null when there is none.
    const BITMAPINFOHEADER* Bitmap(int id) const
    {
        HRSRC resource = FindResourceA(fModule, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_BITMAP));
        if (resource == nullptr || SizeofResource(fModule, resource) < sizeof(BITMAPINFOHEADER))
            return nullptr;
        return static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(fModule, resource)));
    }

    HMODULE fModule = nullptr;
};

TEST_F(WinModuleBitmaps, CarriesTheSeventeenBitmapsWithTheirPngsSizes)
{
    for (int id = 1000; id <= 1016; ++id)
    {
        const BITMAPINFOHEADER* bitmap = Bitmap(id);
        ASSERT_NE(bitmap, nullptr) << id;
        EXPECT_EQ((SSize{bitmap->biWidth, std::abs(bitmap->biHeight)}), PngSize(PngPath(id))) << id;
        EXPECT_EQ(bitmap->biBitCount, 32) << id;
    }
    EXPECT_EQ(Bitmap(999), nullptr);
    EXPECT_EQ(Bitmap(1017), nullptr);
}

// Alpha is kept: every pixel has its PNG's alpha, and an opaque one its PNG's colour.
TEST_F(WinModuleBitmaps, PixelsKeepThePngsAlphaAndColour)
{
    for (int id = 1000; id <= 1016; ++id)
    {
        const BITMAPINFOHEADER* bitmap = Bitmap(id);
        const WicPicture png = readWicPng(PngPath(id).c_str());
        ASSERT_NE(bitmap, nullptr);
        ASSERT_EQ(png.pixels.size(), size_t(bitmap->biWidth) * size_t(std::abs(bitmap->biHeight))) << id;
        const auto* words = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(bitmap) + bitmap->biSize);
        size_t wrong = 0;
        for (int32_t y = 0; y < png.height; ++y)
            for (int32_t x = 0; x < png.width; ++x)
            {
                const int32_t row = bitmap->biHeight > 0 ? png.height - 1 - y : y;
                const uint32_t stored = words[size_t(row) * size_t(png.width) + size_t(x)];
                const uint32_t expected = png.pixels[size_t(y) * size_t(png.width) + size_t(x)];
                const bool opaque = (expected >> 24) == 0xFF;
                wrong += (stored >> 24) != (expected >> 24) || (opaque && stored != expected);
            }
        EXPECT_EQ(wrong, 0u) << id;
    }
}
} // namespace
