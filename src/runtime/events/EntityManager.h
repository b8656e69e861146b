#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Value.h"
#include "foundation/Singleton.h"

namespace QuilloTools {

/// The named value getters that content binds to, such as "Battle/Score".
class EntityManager : public Singleton<EntityManager> {
public:
    using PlainGetter = std::function<Value()>;
    using ParamGetter = std::function<Value(const std::vector<Value>&)>;
    using Getter = std::variant<PlainGetter, ParamGetter>;
    using Entities = std::map<std::string, Getter, std::less<>>;

    /// Null when there is none.
    const Getter* operator[](std::string_view name) const {
        const auto found = entities.find(name);
        return found == entities.end() ? nullptr : &found->second;
    }

    /// The application supplies them.
    Entities entities;
};

} // namespace QuilloTools
