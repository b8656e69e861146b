#pragma once

#include "foundation/data/Data.h"

/// Lists of records are searched by one of their fields.
namespace GameLogic::Records {

/// A predicate for the records whose field has this value.
inline auto With(std::string_view key, Value value) {
    return [key, value = std::move(value)](const Ref<IData>& record) { return record->Get<Value>(key) == value; };
}

/// The first such record, or none.
Ref<IData> Find(const RecordList& list, std::string_view key, const Value& value);
/// Where there is none, appends one that has only that field.
Ref<IData> FindOrAppend(RecordList& list, std::string_view key, const Value& value);

/// Adds to an int field and gives its new value. A missing field starts at 0, and the sum stops at the ends of int.
int Add(IData& record, std::string_view key, int amount);

} // namespace GameLogic::Records
