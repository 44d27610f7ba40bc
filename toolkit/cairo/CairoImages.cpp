// The Cairo back end's images: blank ones, and numbered bitmaps read from PNG files in the
// resource folder.
#include "BundleResources.h"
#include "CBitmap.h"
#include "CairoImage.h"
#include "DrawingBackend.h"
#include "ModuleInstance.h"

#include <cstdio>

namespace
{
// Opaque PNGs load as RGB24; one pixel format keeps the pixel access simple.
cairo_surface_t* withAlphaChannel(cairo_surface_t* image)
{
    if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32)
        return image;
    cairo_surface_t* converted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                            cairo_image_surface_get_height(image));
    cairo_t* cr = cairo_create(converted);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return converted;
}
} // namespace

std::unique_ptr<PixelImage> createPixelImage(int32_t width, int32_t height)
{
    return std::make_unique<CairoImage>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

std::unique_ptr<PixelImage> loadResourceImage(int32_t number)
{
    char name[32];
    std::snprintf(name, sizeof name, "/bmp%05d.png", static_cast<int>(number));
    cairo_surface_t* image = cairo_image_surface_create_from_png((CBitmap::getResourceFolder() + name).c_str());
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS)
        return std::make_unique<CairoImage>(withAlphaChannel(image));
    cairo_surface_destroy(image);
    return nullptr;
}

// The resources of the plug-in bundle the toolkit runs in, or the current directory outside a
// bundle.
std::string defaultResourceFolder()
{
    const void* module = getModuleInstance();
    const void* inToolkit = reinterpret_cast<const void*>(&defaultResourceFolder);
    std::string folder = bundleResourceFolderOf(module != nullptr ? module : inToolkit);
    return folder.empty() ? "." : folder;
}
