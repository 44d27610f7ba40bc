/*
 * Gives core pixel access, painters and PNG output over the Cairo image surface this image owns.
 */
#include "CairoImage.h"

#include "CairoPainter.h"

uint32_t* CairoImage::getRow(int32_t y)
{
    // Flushing first makes pending Cairo drawing visible in the returned memory.
    cairo_surface_flush(surface);
    unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<uint32_t*>(row);
}

std::unique_ptr<Painter> CairoImage::createPainter()
{
    return std::make_unique<CairoPainter>(surface);
}

bool CairoImage::savePng(const char* path) const
{
    return cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}
