/*
 * Gives records access to their fields by key, on top of the map that fields returns, and puts a
 * default in place of a saved value that is of no use. The interface's methods hand over to free
 * functions that work on that map.
 */
#include "foundation/data/IData.h"

#include "foundation/data/DataManager.h"
#include "foundation/variables/Constance.h"

namespace QuilloTools {

Ref<IVariable> IData::Item(std::string_view key) {
    return DataUtils::Get(*this, key);
}

void IData::SetItem(std::string_view key, Ref<IVariable> variable) {
    DataUtils::Set(*this, key, std::move(variable));
}

void IData::RestoreDefault(std::string_view key, std::string_view reason) {
    PlayerData::WarnMended("The saved \"{0}\" {1}, so its default is used", PathOf(key), reason);
    const Ref<IVariable> fallback = Default(key);
    // The default is copied, or later changes to the field would alter it. A key without one gets
    // a literal with an empty value.
    SetItem(key, fallback ? DeepCopy(fallback) : Constance::Of({}));
}

namespace DataUtils {

bool Exists(IData& data, std::string_view key) {
    return data.fields().Contains(key);
}

Ref<IVariable> Get(IData& data, std::string_view key) {
    // A missing key is added by this lookup. The reference lets the new literal land in the record
    // itself, so the next read finds the same variable.
    Ref<IVariable>& variable = data.fields()[key];
    if (!variable)
        variable = Constance::Of(nullptr);
    return variable;
}

void Set(IData& data, std::string_view key, Ref<IVariable> variable) {
    data.fields()[key] = std::move(variable);
}

Fields Literals(const Fields& fields) {
    Fields literals;
    for (const auto& [key, variable] : fields) {
        // The variables are shared with the source, not copied. A caller that needs its own makes
        // a deep copy, as the constructor of Data does.
        if (variable.As<Constance>())
            literals[key] = variable;
    }
    return literals;
}

void Fill(Object& object, IData& data) {
    // A copy, because reading a formula may add a field.
    for (const auto& [key, variable] : Fields(data.fields())) {
        // Keys that match no property of the object are skipped.
        if (const Property* member = object.type().FindProperty(key))
            member->Set(object, VariableUtils::GetResult(variable, member->Get(object)));
    }
}

} // namespace DataUtils
} // namespace QuilloTools
