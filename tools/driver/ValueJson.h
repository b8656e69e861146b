#pragma once

#include "engine/core/Json.h"
#include "engine/core/Value.h"

namespace Drive {

/// Lists are arrays and records are objects. What JSON has no form for is given as its text.
Engine::Json ToJson(const Engine::Value& value);
Engine::Value ToValue(const Engine::Json& json);

} // namespace Drive
