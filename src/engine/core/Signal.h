#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

/// Names one listener of one signal. 0 names none.
using ListenerId = std::uint32_t;

/// A list of listeners that may change while it is raised: a raise calls those that were there when it began.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) { return Add(nullptr, std::move(listener)); }

    /// The listener is dropped when `owner` is destroyed, so it may capture the owner's `this`.
    ListenerId Add(Handle<const Object> owner, Listener listener) {
        RemoveIf([](const Entry& entry) { return entry.owner.isExpired(); });
        m_Entries.push_back(std::make_shared<const Entry>(Entry{++m_LastId, std::move(owner), std::move(listener)}));
        return m_LastId;
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }

    /// Removes every listener that was added with this owner.
    void RemoveAllOf(const Object* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.owner.get() == owner; });
    }

    void Clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }

    /// A listener's exception leaves the raise, and the listeners after it are not called.
    void Raise(Args... args) const {
        for (const auto& entry : Entries(m_Entries)) {
            if (!entry->owner.isExpired())
                entry->listener(args...);
        }
    }

    /// A listener's exception is logged under `what`, and the others still run.
    void RaiseGuarded(std::string_view what, Args... args) const {
        for (const auto& entry : Entries(m_Entries)) {
            if (!entry->owner.isExpired())
                Guarded(what, [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        ListenerId id;
        Handle<const Object> owner;
        Listener listener;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(m_Entries, [&](const auto& entry) { return matches(*entry); });
    }

    Entries m_Entries;
    ListenerId m_LastId = 0;
};

} // namespace Engine
