#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace QuilloTools {

/// A list that may change while it is walked: the walk reaches what is appended, and a removal makes it skip nobody.
template <class T>
class LiveList {
public:
    using Entry = std::shared_ptr<T>;

    void Add(Entry entry) { m_Entries.push_back(std::move(entry)); }

    /// Tells whether the list held it.
    bool Remove(const T* item) {
        const auto found = std::ranges::find(m_Entries, item, &Entry::get);
        if (found == m_Entries.end())
            return false;
        const auto index = static_cast<size_t>(found - m_Entries.begin());
        m_Entries.erase(found);
        for (Cursor* cursor = m_Cursor; cursor; cursor = cursor->outer) {
            if (index < cursor->next)
                --cursor->next;
        }
        return true;
    }

    Entry Find(std::string_view uid) const {
        const auto found = std::ranges::find(m_Entries, uid, &T::uid);
        return found == m_Entries.end() ? nullptr : *found;
    }

    /// Each entry is kept alive during its visit. A visit may start another walk.
    template <class Visit>
    void Walk(Visit visit) {
        for (Cursor cursor(*this); cursor.next < m_Entries.size();) {
            const Entry entry = m_Entries[cursor.next++];
            visit(*entry);
        }
    }

private:
    struct Cursor {
        explicit Cursor(LiveList& walked) : list(walked), outer(walked.m_Cursor) { list.m_Cursor = this; }
        ~Cursor() { list.m_Cursor = outer; }

        LiveList& list;
        Cursor* outer;
        size_t next = 0;
    };

    std::vector<Entry> m_Entries;
    Cursor* m_Cursor = nullptr; ///< Of the innermost walk in progress.
};

} // namespace QuilloTools
