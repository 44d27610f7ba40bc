// Pixels of a PNG file, read with the platform's own PNG reader (cairo; on Windows the imaging
// component) rather than the toolkit: the committed bitmaps and saved snapshots are checked
// independently of the toolkit that draws them.
#pragma once

#include "CColor.h"

#ifdef _WIN32
#include "WicPng.h"
#else
#include <cairo.h>
#endif

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class PngPixels
{
public:
    explicit PngPixels(const std::string& path) { read(path); }

    // The window's bitmap with this number.
    static std::string bitmapPath(int32_t number)
    {
        char name[32];
        std::snprintf(name, sizeof name, "/bmp%05d.png", number);
        return KELVARO_BITMAP_DIR + std::string(name);
    }

    bool loaded() const { return !pixels.empty(); }
    int32_t width() const { return imageWidth; }
    int32_t height() const { return imageHeight; }

    // Meant for opaque pixels (the bitmaps' see-through parts are magenta, not alpha); transparent
    // black outside the image or without one.
    CColor at(int32_t x, int32_t y) const
    {
        if (!loaded() || x < 0 || y < 0 || x >= width() || y >= height())
            return {0, 0, 0, 0};
        const uint32_t argb = pixels[size_t(y) * size_t(imageWidth) + size_t(x)];
        return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }

private:
#ifdef _WIN32
    // Straight alpha; opaque pixels read the same either way.
    void read(const std::string& path)
    {
        WicPicture picture = readWicPng(path.c_str());
        imageWidth = picture.width;
        imageHeight = picture.height;
        pixels = std::move(picture.pixels);
    }
#else
    // Premultiplied alpha, as cairo keeps it.
    void read(const std::string& path)
    {
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS)
        {
            imageWidth = cairo_image_surface_get_width(image);
            imageHeight = cairo_image_surface_get_height(image);
            cairo_surface_flush(image);
            const int stride = cairo_image_surface_get_stride(image);
            for (int32_t y = 0; y < imageHeight; ++y)
            {
                const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) + y * stride);
                pixels.insert(pixels.end(), row, row + imageWidth);
            }
        }
        cairo_surface_destroy(image);
    }
#endif

    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    std::vector<uint32_t> pixels;
};
