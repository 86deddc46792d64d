#pragma once

#include <string>

#include "machine/screen_image.h"

namespace korindel::driver {

// The picture as the bytes of an 8-bit RGB PNG file.
std::string EncodePng(const platform::ScreenImage& image);

}  // namespace korindel::driver
