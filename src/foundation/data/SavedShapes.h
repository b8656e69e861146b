#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/data/IData.h"

namespace QuilloTools {

/// What the game reads in the saved records that have no template of their own, and under the keys that it adds to
/// data objects beyond their fields. A saved name that none of them, nor a template or a data object, has is one that
/// the game neither reads nor writes, and is left out. The game describes them once, in `Service<SavedShapes>()`,
/// before the store is made; the store holds every saved record to them as it loads, as it holds top-level fields to
/// their defaults.
struct SavedShapes {
    /// A field that readers take, given by a value of its kind, which a field of another kind gives way to.
    struct Field {
        Value kind;
        /// A record without it is of no use, and is dropped.
        bool isNeeded = false;
        /// A number that only adds up, as a count or a score: the game never saves one below zero, and a record that
        /// a new player has holds at least what theirs does.
        bool isCount = false;
    };
    using Fields = OrderedMap<Field>;

    struct Record {
        /// The fields of this record: every field that any reader takes from such a record, for a field that none
        /// declares is never checked. Which are needed may depend on what it is, as a notice's type. It reads the
        /// record's values as they were saved, of whatever kind.
        std::function<Fields(IData& record)> fields;
        /// Why a record whose fields fit is of no use even so (a notice for a task that the game lacks); empty when
        /// it is of use.
        std::function<std::string(IData& record)> problem = [](IData&) { return std::string(); };
    };

    /// What a key that the game adds holds: a value of a kind, or a list of such records.
    struct AddedKey {
        Value kind;
        std::optional<Record> records;
        /// Whether the game adds a key of this name, such as the uid of one of its tasks. A key of any other name is
        /// of no use to it.
        std::function<bool(std::string_view key)> isNamed = [](std::string_view) { return false; };
    };

    /// By the path of the saved list that holds them, as "Account/Messages".
    OrderedMap<Record> records;
    /// By the name of the data object.
    OrderedMap<AddedKey> addedKeys;
    /// Whether a data object's field, or a key that the game adds to it, holds a number that the game never saves
    /// below zero, as a count, a score or a volume; by the data object's name and the key.
    std::function<bool(std::string_view name, std::string_view key)> isNeverBelowZero =
        [](std::string_view, std::string_view) { return false; };
    /// What a saved list of values, such as uids, may hold: why an element names nothing that the game has, or empty
    /// when it names something. By the path of the list.
    OrderedMap<std::function<std::string(const Value& element)>> elements;
};

} // namespace QuilloTools
