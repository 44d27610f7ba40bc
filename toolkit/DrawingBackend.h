// The images the drawing back end makes for the core. Each back end defines these.
#pragma once

#include "PixelImage.h"

#include <memory>
#include <string>

// A blank, fully transparent image; one that cannot be made is 0 x 0.
std::unique_ptr<PixelImage> createPixelImage(int32_t width, int32_t height);
// The bitmap with this resource number (CBitmap.h); null when there is none.
std::unique_ptr<PixelImage> loadResourceImage(int32_t number);
// Where numbered bitmaps are looked for until CBitmap::setResourceFolder chooses a folder.
std::string defaultResourceFolder();
