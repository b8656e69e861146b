#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "foundation/pools/ObjectPool.h"

namespace QuilloTools {

/// Lends empty scratch lists that keep their capacity. A list must not be used after its release.
template <class T>
class ListPool {
public:
    static Ref<std::vector<T>> Get() { return Service<ListPool>().m_ListPool.Get(); }
    static void Release(const Ref<std::vector<T>>& list) { Service<ListPool>().m_ListPool.Release(list); }

private:
    ObjectPool<std::vector<T>> m_ListPool{{}, [](std::vector<T>& list) { list.clear(); }};
};

} // namespace QuilloTools
