#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"

// Builds objects from the JSON of scenes, templates and assets, whose form docs/content.md describes. The trees are
// outside the world. Every fault throws a ContentError that names `source` and the place.

namespace Engine {

/// {"objects": [...]}
std::vector<Ref<GameObject>> BuildScene(const Json& document, std::string_view source);

/// One object with its children. A `name` that is given replaces the one written.
Ref<GameObject> BuildTemplate(const Json& document, std::string_view source, std::string_view name = {});

/// {"kind": ...}
Ref<Asset> BuildAsset(const Json& document, std::string_view source, std::string name);

} // namespace Engine
