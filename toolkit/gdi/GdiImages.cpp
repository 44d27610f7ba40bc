// The GDI back end's images: blank ones, and numbered bitmaps read from the bitmap resources of
// the module the toolkit runs in.
#include "DrawingBackend.h"
#include "GdiImage.h"
#include "ModuleInstance.h"

namespace
{
// The module given to the toolkit, which may be named by any address inside it; the program
// itself when none was given.
HMODULE resourceModule()
{
    HMODULE module = nullptr;
    const void* handle = getModuleInstance();
    if (handle == nullptr ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(handle), &module))
        module = GetModuleHandleW(nullptr);
    return module;
}

// The resource's pixels as top-down premultiplied words, whatever its own row order.
bool copyPixels(HBITMAP bitmap, GdiImage& image)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.getWidth();
    info.bmiHeader.biHeight = -image.getHeight();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return GetDIBits(image.getDC(), bitmap, 0, UINT(image.getHeight()), image.getRow(0), &info, DIB_RGB_COLORS) ==
           image.getHeight();
}
} // namespace

std::unique_ptr<PixelImage> createPixelImage(int32_t width, int32_t height)
{
    return std::make_unique<GdiImage>(width, height);
}

// Bitmap resources hold 32-bit premultiplied pixels with alpha, drawn as they are.
std::unique_ptr<PixelImage> loadResourceImage(int32_t number)
{
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(resourceModule(), MAKEINTRESOURCEW(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return nullptr;
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    auto image = std::make_unique<GdiImage>(size.bmWidth, size.bmHeight);
    const bool copied = image->getWidth() > 0 && copyPixels(bitmap, *image);
    DeleteObject(bitmap);
    return copied ? std::move(image) : nullptr;
}

// Numbered bitmaps come from the module, not from a folder.
std::string defaultResourceFolder()
{
    return ".";
}
