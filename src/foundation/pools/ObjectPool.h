/*
 * Lends shared objects from a stack of idle ones, making one when the stack is empty. Get pops
 * before it runs its callback, and Release runs its own callback before it pushes, so a returned
 * object has been through the release callback by the time it can be lent again. The pool holds no
 * reference to what it has lent, so an object never given back still counts as active.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// Keeps idle objects for reuse. The one released last is handed out first.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(Callback actionOnGet = {}, Callback actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// How many objects the pool has made.
    int countAll() const { return m_CountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    Ref<T> Get() {
        if (m_Stack.empty()) {
            m_Stack.push_back(std::make_shared<T>());
            ++m_CountAll;
        }
        const Ref<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet)
            m_ActionOnGet(*element);
        return element;
    }

    void Release(const Ref<T>& element) {
        // Compares pointers, and does so before the callback, so a second release of an idle
        // object changes nothing but the log.
        if (std::ranges::find(m_Stack, element) != m_Stack.end()) {
            Log::Error("Object pool error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease)
            m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

private:
    std::vector<Ref<T>> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int m_CountAll = 0;
};

} // namespace QuilloTools
