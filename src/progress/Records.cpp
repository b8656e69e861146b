/*
 * Looks records up by one field and adds to their numbers without overflow.
 */
#include "progress/Records.h"

#include "engine/core/Numbers.h"
#include "foundation/utils/LinqUtils.h"

namespace GameLogic::Records {

Ref<IData> Find(const RecordList& list, std::string_view key, const Value& value) {
    return LinqUtils::Find(list.items, With(key, value));
}

Ref<IData> FindOrAppend(RecordList& list, std::string_view key, const Value& value) {
    if (const Ref<IData> record = Find(list, key, value))
        return record;
    // Gives back the Ref that now sits in the list, so a change made through it, such as Add on
    // "count", reaches the stored record.
    return list.items.emplace_back(Datas::Data::Of({{key, value}}));
}

int Add(IData& record, std::string_view key, int amount) {
    const int sum = SaturatingAdd(record.Get<int>(key), amount);
    record.Set(key, sum);
    return sum;
}

} // namespace GameLogic::Records
