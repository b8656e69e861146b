/*
 * Converts variable results between the forms that are stored and the types that code asks for.
 * Reading against a sample either picks the matching list type or turns the result into a number,
 * and a conversion is written back, so a read can change the variable. Writing a list wraps its
 * plain elements in holders, which reading a list unwraps again.
 */
#include "foundation/variables/VariableUtils.h"

#include "engine/core/Numbers.h"
#include "foundation/data/IData.h"
#include "foundation/values/Values.h"

namespace QuilloTools::VariableUtils {
namespace {

/// Reads the variable as the kind of list that `sample` is, if that is a list of one of these elements.
template <class Element, class... Others>
Value GetListLike(IVariable& data, const Value& sample) {
    if (sample.AsRef<List<Element>>())
        return Detail::GetList<Element>(data);
    // A sample list of some other element type, such as a HolderList, runs out of candidates and
    // gives none.
    if constexpr (sizeof...(Others) > 0)
        return GetListLike<Others...>(data, sample);
    else
        return {};
}

/// A record needs no holder to stand in a list.
Ref<IValue> ToListElement(const Value& value) {
    return value.AsRef<IData>() ? value.AsRef<IValue>() : CreateIValue(value);
}

} // namespace

Value Detail::ToNumber(const Value& value, const std::type_info& wanted) {
    const float number = ParseFloat(value.ToString());
    return wanted == typeid(int) ? Value(TruncateToInt(number)) : Value(number);
}

Value GetResult(const Ref<IVariable>& data, const Value& sample) {
    // Lists come first because the none check below would return none for an empty variable, where
    // a list is due.
    if (sample.AsRef<ListBase>())
        return GetListLike<int, std::string, Ref<IData>, Value>(*data, sample);
    const Value result = data->result();
    if (result.isNone() || sample.isNone() || result.typeName() == sample.typeName())
        return result;
    // The text "7.9" gives 7 for an int sample and 7.9 for a sample of another type. Text that
    // spells no number throws here, before the variable is touched.
    const Value number = Detail::ToNumber(result, sample.Is<int>() ? typeid(int) : typeid(float));
    data->setResult(number);
    return number;
}

void SetResult(const Ref<IVariable>& data, const Value& value) {
    const Ref<ListBase> list = value.AsRef<ListBase>();
    if (!list) {
        data->setResult(value);
        return;
    }
    const Ref<HolderList> holders = Make<HolderList>();
    for (std::size_t i = 0; i < list->count(); ++i)
        holders->items.push_back(ToListElement(list->ValueAt(i)));
    data->setResult(holders);
}

Ref<IValue> CreateIValue(const Value& result) {
    const Ref<IValue> holder = MakeHolderFor(result);
    if (holder)
        holder->setResult(result);
    return holder;
}

Ref<IValue> CreateIValue(const std::type_info& type) {
    return MakeHolderFor(type);
}

void Set(const Ref<IVariable>& variable, std::string_view name, const Value& value) {
    // A variable that isn't an Object throws std::bad_cast; an unknown name is ignored.
    Object& object = dynamic_cast<Object&>(*variable);
    if (const Property* member = object.type().FindProperty(name))
        member->Set(object, value);
}

} // namespace QuilloTools::VariableUtils
