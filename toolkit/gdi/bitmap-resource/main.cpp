// kelvaro-bitmap-resource IN.png OUT.bmp: a PNG as the 32-bit bitmap with premultiplied alpha
// that the GDI back end loads from a module's bitmap resources.
#include "CColor.h"
#include "PixelAccess.h"
#include "WicPng.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace
{
// Bottom-up rows, the order every reader of bitmap files expects.
std::vector<uint32_t> premultipliedBottomUp(const WicPicture& picture)
{
    // The reserve matches the output exactly, because each source pixel yields one word.
    std::vector<uint32_t> rows;
    rows.reserve(picture.pixels.size());
    // The walk starts at the last source row, since a positive height in the header means the
    // first stored row is the bottom one.
    for (int32_t y = picture.height - 1; y >= 0; --y)
        for (int32_t x = 0; x < picture.width; ++x)
        {
            // The size_t casts keep y * width from overflowing int32_t on large pictures.
            const uint32_t word = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
            rows.push_back(premultiply({uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)}));
        }
    return rows;
}

bool writeBitmapFile(const char* path, const WicPicture& picture)
{
    const std::vector<uint32_t> rows = premultipliedBottomUp(picture);
    const auto pixelBytes = DWORD(rows.size() * sizeof(uint32_t));
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = picture.width;
    // The height stays positive to mark bottom-up order. At 32 bits a row is 4 * width bytes,
    // always a multiple of four, so no row padding is needed.
    info.biHeight = picture.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    info.biSizeImage = pixelBytes;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    // The pixels start right after both headers: 14 + 40 = 54 bytes. A 3 by 2 picture has 24 pixel
    // bytes, so bfSize is 78.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixelBytes;
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         std::fwrite(rows.data(), pixelBytes, 1, out) == 1;
    // The file is closed even when a write failed. A failing close also counts as failure, because
    // buffered bytes are only flushed there.
    return std::fclose(out) == 0 && written;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: kelvaro-bitmap-resource IN.png OUT.bmp\n");
        // Exit code 2 marks wrong usage; code 1 marks a file that could not be read or written.
        return 2;
    }
    const WicPicture picture = readWicPng(argv[1]);
    // readWicPng reports a failed read only through an empty pixel vector.
    if (picture.pixels.empty())
    {
        std::fprintf(stderr, "kelvaro-bitmap-resource: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!writeBitmapFile(argv[2], picture))
    {
        std::fprintf(stderr, "kelvaro-bitmap-resource: cannot write %s\n", argv[2]);
        // A partly written file is deleted so no broken bitmap stays behind.
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
