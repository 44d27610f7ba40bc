/*
 * Writes and reads PNG files through the Windows Imaging Component, with pixels as straight 32-bit
 * BGRA words. Each public call sets up COM for its own duration, makes a factory and opens a file
 * stream. It then runs the encoder or decoder chain, stopping at the first failing step. A failed
 * write deletes the partly written file, and a failed read returns the default-constructed
 * picture.
 */
#include "WicPng.h"

#include <windows.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <string>

using Microsoft::WRL::ComPtr;

namespace
{
// COM for the length of one call, in whatever mode the thread already uses.
class ComScope
{
public:
    // CoUninitialize is owed only when initialisation succeeded. S_FALSE, for COM already running
    // in this mode, counts as success and is balanced too. A thread in another mode gets a failure
    // and is left alone.
    ComScope() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComScope()
    {
        if (initialised)
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool initialised;
};

std::wstring widePath(const char* path)
{
    // Passing -1 makes the count include the terminator. A path that cannot be converted gives an
    // empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, path, -1, nullptr, 0);
    std::wstring wide(length > 0 ? size_t(length) : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, path, -1, wide.data(), length);
    return wide;
}

ComPtr<IWICImagingFactory> imagingFactory()
{
    ComPtr<IWICImagingFactory> factory;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    return factory;
}

ComPtr<IWICStream> fileStream(IWICImagingFactory& factory, const char* path, DWORD access)
{
    ComPtr<IWICStream> stream;
    if (FAILED(factory.CreateStream(&stream)) || FAILED(stream->InitializeFromFilename(widePath(path).c_str(), access)))
        return nullptr;
    return stream;
}

bool encode(IWICImagingFactory& factory, IWICStream& stream, int32_t width, int32_t height, const uint32_t* pixels)
{
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    // SetPixelFormat may replace the format with the nearest one the encoder supports. The result
    // is therefore checked afterwards, and anything other than BGRA fails.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    // Four bytes per pixel with no padding: a row 3 pixels wide is 12 bytes, and 2 such rows are
    // 24 bytes in all.
    const UINT stride = UINT(width) * 4;
    return SUCCEEDED(factory.CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(&stream, WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options.Get())) &&
           SUCCEEDED(frame->SetSize(UINT(width), UINT(height))) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
           SUCCEEDED(frame->WritePixels(UINT(height), stride, stride * UINT(height),
                                        reinterpret_cast<BYTE*>(const_cast<uint32_t*>(pixels)))) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}
} // namespace

bool writeWicPng(const char* path, int32_t width, int32_t height, const uint32_t* pixels)
{
    if (width <= 0 || height <= 0)
        return false;
    const ComScope com;
    ComPtr<IWICImagingFactory> factory = imagingFactory();
    ComPtr<IWICStream> stream = factory ? fileStream(*factory.Get(), path, GENERIC_WRITE) : nullptr;
    if (!stream)
        return false;
    const bool written = encode(*factory.Get(), *stream.Get(), width, height, pixels);
    // The stream is released first so the file is no longer held open when it is deleted.
    stream.Reset();
    if (!written)
        DeleteFileW(widePath(path).c_str());
    return written;
}

WicPicture readWicPng(const char* path)
{
    const ComScope com;
    WicPicture picture;
    ComPtr<IWICImagingFactory> factory = imagingFactory();
    ComPtr<IWICStream> stream = factory ? fileStream(*factory.Get(), path, GENERIC_READ) : nullptr;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> straight;
    UINT width = 0;
    UINT height = 0;
    // Converting to BGRA accepts any stored format. Each step runs only if every earlier one
    // succeeded.
    if (!stream || FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), &straight)) ||
        FAILED(straight->GetSize(&width, &height)))
        return picture;
    std::vector<uint32_t> pixels(size_t(width) * height);
    if (FAILED(straight->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()))))
        return picture;
    picture = {int32_t(width), int32_t(height), std::move(pixels)};
    return picture;
}
