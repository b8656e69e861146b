#pragma once

#include "foundation/Singleton.h"
#include "runtime/effects/Effect.h"

namespace QuilloTools {

/// The pooled visual effects by name. All are unloaded when the loading scene becomes active.
class EffectManager : public Singleton<EffectManager> {
public:
    EffectManager();

    /// None when it is not loaded.
    Ref<Effect> operator[](std::string_view uid) const;

    /// The effect of that asset name or template, made if there is none. A negative capacity sets no bound.
    Ref<Effect> Preload(std::string_view uid, int preload = 5, int capacity = -1,
                        const Handle<GameObject>& parent = nullptr);
    Ref<Effect> Preload(const Handle<GameObject>& source, int preload = 5, int capacity = -1,
                        const Handle<GameObject>& parent = nullptr);
    template <class Source>
    void Preload(const std::vector<Source>& sources, int preload = 5, int capacity = -1,
                 const Handle<GameObject>& parent = nullptr) {
        for (const Source& source : sources)
            Preload(source, preload, capacity, parent);
    }

    /// An instance of the effect that `Preload` gives. None for an empty or unknown name.
    Handle<GameObject> Play(std::string_view uid, int preload = 5, int capacity = -1,
                            const Handle<GameObject>& parent = nullptr);
    Handle<GameObject> Play(const Handle<GameObject>& source, int preload = 5, int capacity = -1,
                            const Handle<GameObject>& parent = nullptr);

    void Pause();
    void Resume();

    void Unload(Ref<Effect> effect);
    void Unload(std::string_view uid) { Unload((*this)[uid]); }
    void UnloadAll();

    /// The object "Effects", the default parent of instances; made when it is missing.
    Handle<GameObject> center();

private:
    Ref<Effect> Add(Ref<Effect> effect);

    std::vector<Ref<Effect>> m_Effects;
    Handle<GameObject> m_Center;
};

} // namespace QuilloTools
