#pragma once

#include "engine/core/Service.h"
#include "foundation/SingletonHooks.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools {

/// A component of which one is the instance, for as long as its object lives. That one runs `Init` when it is created;
/// any other destroys its own object. Register it with `Component` as its base.
template <class T>
class SingletonMonoBehaviour : public Component, public SingletonHooks {
public:
    /// The first `T` in the world, or a new one on an object of its own.
    static T& instance() {
        Handle<T>& current = Service<Slot>().current;
        if (!current)
            current = GameUtils::FindObjectOfType<T>();
        if (!current)
            current = GameObject::Create(ShortName(TypeOf<T>()))->template AddComponent<T>();
        return *current;
    }

    /// The instance if there is one; never searches or makes it. For use while things are torn down.
    static T* Peek() {
        const Slot* slot = PeekService<Slot>();
        return slot ? slot->current.get() : nullptr;
    }

    void DestroyInstance() {
        if (isAlive())
            gameObject().Destroy();
        Service<Slot>().current = nullptr;
    }

protected:
    void OnCreated() final {
        if (&instance() == this)
            RunInit(*this);
        else
            gameObject().Destroy();
    }

private:
    struct Slot {
        Handle<T> current;
    };
};

} // namespace QuilloTools
