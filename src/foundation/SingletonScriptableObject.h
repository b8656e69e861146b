#pragma once

#include "engine/core/Service.h"
#include "engine/core/Type.h"
#include "foundation/SingletonHooks.h"
#include "foundation/utils/AssetsUtils.h"

namespace QuilloTools {

/// A settings asset that is named after its class. Register it with `Asset` as its base.
template <class T>
class SingletonScriptableObject : public Asset, public SingletonHooks {
public:
    /// Loaded and initialised on the first read. A missing asset gives a `T` with its default values.
    static T& instance() {
        Ref<T>& current = Service<Slot>().current;
        if (!current) {
            const Ref<T> loaded = AssetsUtils::LoadNamed(ShortName(TypeOf<T>()), TypeOf<T>()).template As<T>();
            current = loaded ? loaded : Make<T>();
            RunInit(*current);
        }
        return *current;
    }

    /// The instance if there is one; never loads it.
    static T* Peek() {
        const Slot* slot = PeekService<Slot>();
        return slot ? slot->current.get() : nullptr;
    }

    void DestroyInstance() {
        MarkDestroyed();
        Service<Slot>().current = nullptr;
    }

private:
    struct Slot {
        Ref<T> current;
    };
};

} // namespace QuilloTools
