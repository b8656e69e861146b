#pragma once

#include "foundation/variables/VariableUtils.h"

namespace QuilloTools {

using Fields = OrderedMap<Ref<IVariable>>;

/// A record of named variables. Reading a field that is missing adds it, holding none.
///
///     record->Set("count", record->Get<int>("count") + 1);
class IData {
public:
    virtual ~IData() = default;

    virtual Fields& fields() = 0;

    /// The field's variable; never none.
    Ref<IVariable> Item(std::string_view key);
    void SetItem(std::string_view key, Ref<IVariable> variable);

    /// The field's value, by the rules of `VariableUtils`.
    template <class T>
    T Get(std::string_view key) {
        return VariableUtils::GetResult<T>(Item(key));
    }
    template <class T>
    void Set(std::string_view key, const T& value) {
        VariableUtils::SetResult(Item(key), value);
    }
    /// The field's own list, of records unless said otherwise: editing its `items` edits the record. Every saved list
    /// is read this way. A list of other elements, or no list at all, which only a damaged or edited save can hold,
    /// gives way to the field's default, with a warning.
    template <class Element = Ref<IData>>
    Ref<List<Element>> GetList(std::string_view key) {
        if (const Ref<List<Element>> list = Get<Ref<List<Element>>>(key))
            return list;
        RestoreDefault(key, "holds a list of what the game doesn't keep there");
        return Get<Ref<List<Element>>>(key);
    }

    /// Gives a field that the game can't read its default, or none where there is no default, with a warning.
    virtual void RestoreDefault(std::string_view key, std::string_view reason);

protected:
    /// The field as it was before any saved value; none when there is no default.
    virtual Ref<IVariable> Default(std::string_view) const { return nullptr; }
    /// How a warning names the field.
    virtual std::string PathOf(std::string_view key) const { return std::string(key); }
};

using RecordList = List<Ref<IData>>;

namespace DataUtils {

bool Exists(IData& data, std::string_view key);
Ref<IVariable> Get(IData& data, std::string_view key);
void Set(IData& data, std::string_view key, Ref<IVariable> variable);

/// The entries that are literals, as the same variable objects.
Fields Literals(const Fields& fields);

/// Gives each registered member of `object` the value of the field that has its name.
void Fill(Object& object, IData& data);

template <class T>
Ref<T> Get(IData& data) {
    const Ref<T> object = Make<T>();
    Fill(*object, data);
    return object;
}

} // namespace DataUtils
} // namespace QuilloTools
