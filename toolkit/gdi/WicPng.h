// PNG files through the system's imaging component: pixels are 32-bit words 0xAARRGGBB with
// straight (not premultiplied) alpha, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

struct WicPicture
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // width * height, empty when the file could not be read
};

// path is UTF-8.
bool writeWicPng(const char* path, int32_t width, int32_t height, const uint32_t* pixels);
WicPicture readWicPng(const char* path);
