#pragma once

#include <filesystem>

#include "engine/platform/raster/Bitmap.h"

namespace Engine {

/// Decodes an SVG or PNG file to be shown `width` pixels wide. An SVG is drawn at that width; a PNG is halved for as
/// long as it stays at least that wide. Throws a ContentError when the file cannot be read.
Bitmap DecodePicture(const std::filesystem::path& file, int width, float heightOverWidth);

/// Writes a bitmap as an opaque PNG file. Throws an Error when that fails.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace Engine
