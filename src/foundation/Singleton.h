#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "foundation/SingletonHooks.h"

namespace QuilloTools {

/// The one `T` of this run, made and initialised on the first read of `instance`. `T` has a public constructor without
/// parameters, and overrides `Init` and `Destroy` if it needs them.
template <class T>
class Singleton : public Object, public SingletonHooks {
public:
    /// May be read, and reset, from inside `Init`.
    static T& instance() {
        Slot& slot = Service<Slot>();
        while (!slot.current) {
            slot.current = Make<T>();
            RunInit(*slot.current);
        }
        return *slot.current;
    }

    /// The instance if there is one; never makes it. For use while things are torn down.
    static T* Peek() {
        const Slot* slot = PeekService<Slot>();
        return slot ? slot->current.get() : nullptr;
    }

    /// Runs `Destroy` and lets the next `instance` make a new object. The old one stays usable for whoever holds it.
    void Reset() {
        Slot& slot = Service<Slot>();
        if (slot.current)
            RunDestroy(*slot.current);
        if (slot.current)
            slot.retired.push_back(std::move(slot.current));
    }

protected:
    /// A failure is logged, and the reset goes on.
    virtual void Destroy() {}

private:
    struct Slot {
        Ref<T> current;
        std::vector<Ref<T>> retired;
    };

    static void RunDestroy(Singleton& singleton) {
        try {
            singleton.Destroy();
        } catch (const std::exception& error) {
            LogDestroyFailure(error);
        }
    }
};

} // namespace QuilloTools
