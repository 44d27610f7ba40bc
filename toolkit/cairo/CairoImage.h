// A picture in memory on a Cairo image surface in 32-bit premultiplied ARGB, the format the
// core's pixel access expects.
#pragma once

#include "PixelImage.h"

#include <cairo.h>

class CairoImage : public PixelImage
{
public:
    // Takes over the caller's reference to an ARGB32 image surface.
    explicit CairoImage(cairo_surface_t* surface) : surface(surface) {}
    ~CairoImage() override { cairo_surface_destroy(surface); }

    int32_t getWidth() const override { return cairo_image_surface_get_width(surface); }
    int32_t getHeight() const override { return cairo_image_surface_get_height(surface); }
    uint32_t* getRow(int32_t y) override;
    void rowsChanged() override { cairo_surface_mark_dirty(surface); }

    std::unique_ptr<Painter> createPainter() override;
    bool savePng(const char* path) const override;

    cairo_surface_t* getSurface() const { return surface; }

private:
    cairo_surface_t* surface;
};
