#pragma once

namespace Engine {

/// Registers every kind that the engine offers to content. Calling it again does nothing.
void RegisterEngineTypes();

} // namespace Engine
