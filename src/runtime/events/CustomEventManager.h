#pragma once

#include <vector>

#include "foundation/SingletonScriptableObject.h"

namespace QuilloTools {

/// Event names that designers list for their own tools. The game does not read them.
class CustomEventManager : public SingletonScriptableObject<CustomEventManager> {
public:
    static void Describe(TypeBuilder<CustomEventManager>& type);

    std::vector<std::string> customEvents;
};

} // namespace QuilloTools
