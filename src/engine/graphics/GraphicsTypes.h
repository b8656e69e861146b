#pragma once

namespace Engine {

/// Registers the components and assets of this folder, and the file formats of pictures and shaders.
void RegisterGraphicsTypes();

} // namespace Engine
