#pragma once

#include <filesystem>

#include "engine/platform/headless/HeadlessHost.h"
#include "engine/platform/raster/PictureFile.h"

namespace Engine {

/// What the real renderer draws of the world, at the size of the screen.
inline Bitmap TakeShot(HeadlessHost& host, const std::filesystem::path& folder) {
    constexpr int NEVER_HALVED = 1 << 20;
    host.SaveShot(folder / "shot.png");
    return DecodePicture(folder / "shot.png", NEVER_HALVED, 0);
}

/// Equal within the rounding of 8-bit blending.
inline bool Shows(Pixel pixel, int r, int g, int b) {
    return std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3;
}

} // namespace Engine
