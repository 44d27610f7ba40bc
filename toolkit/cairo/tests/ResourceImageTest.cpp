// Numbered bitmaps of the Cairo back end are PNG files in the resource folder.
#include "CBitmap.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include <unistd.h>

namespace
{
constexpr CColor kRed{255, 0, 0, 255};

void saveOpaqueRedPng(const std::filesystem::path& path)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2); // an opaque PNG
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
}
} // namespace

TEST(BitmapLoading, FindsThePngByNumberInTheResourceFolderAndIsEmptyWhenMissing)
{
    // A folder named per process keeps parallel test runs from sharing files.
    const auto folder = std::filesystem::temp_directory_path() / ("kelvaro-bitmaps-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Number 1000 maps to bmp01000.png through the five-digit name the loader formats.
    saveOpaqueRedPng(folder / "bmp01000.png");
    CBitmap::setResourceFolder(folder.string());

    auto* found = new CBitmap(1000);
    auto* missing = new CBitmap(1001);
    // The folder is reset and deleted before any check, so both bitmaps must already have read
    // their files.
    CBitmap::setResourceFolder(".");
    std::filesystem::remove_all(folder);

    EXPECT_EQ(found->getWidth(), 3);
    EXPECT_EQ(found->getHeight(), 2);
    // The file was written as RGB24, so reading back full-alpha red checks the conversion to the
    // alpha format.
    EXPECT_EQ(found->getPixel(2, 1), kRed);
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_EQ(missing->getWidth(), 0);
    EXPECT_EQ(missing->getHeight(), 0);
    found->forget();
    missing->forget();
}
