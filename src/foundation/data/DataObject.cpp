#include "foundation/data/DataObject.h"

#include "engine/core/Log.h"
#include "engine/core/Serialiser.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/values/Values.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/Formula.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools {
namespace {

bool IsNumber(const Value& value) {
    return value.Is<int>() || value.Is<float>();
}

/// The saved literal in the form of the asset's own. A number field takes a number or its text, which a typed one
/// converts as its readers would; a list field takes a list, and a typed field only what its holder accepts. Throws
/// when the saved value is none of those, since every reader of the field would then fail, and for a field that is
/// not a literal.
Ref<IVariable> Fit(const Ref<IVariable>& asset, const Ref<IVariable>& saved) {
    const Ref<Constance> literal = asset.As<Constance>();
    // Only literals are saved, so a saved value over a field that the game works out was written by hand; taken, it
    // would stand in for the working out from then on.
    if (!literal)
        throw InvalidCastError("The field is worked out from others");
    const Value fallback = literal->result();
    Value value = saved->result();
    if (IsNumber(fallback) && value.typeName() != fallback.typeName()) {
        const Value number = VariableUtils::Detail::ToNumber(value, fallback.Is<int>() ? typeid(int) : typeid(float));
        if (!literal->holder().As<Values::Ref>())
            value = number;
    }
    if (fallback.AsRef<ListBase>() && !value.isNone() && !value.AsRef<ListBase>())
        throw InvalidCastError(fmt::format("A value of type {} is not a list", value.typeName()));
    const Ref<IVariable> fitted = DeepCopy(asset);
    fitted->setResult(value);
    return fitted;
}

} // namespace

void DataObject::Describe(TypeBuilder<DataObject>& type) {
    type.Field("fields", &DataObject::m_Fields);
}

void SingletonDataObject::Describe(TypeBuilder<SingletonDataObject>& type) {
    type.Field("isSaved", &SingletonDataObject::m_IsSaved);
    type.Field("isSync", &SingletonDataObject::isSync);
}

void SingletonDataObject::Load() {
    m_OriginField = DeepCopy(m_Fields);
    for (const auto& [key, variable] : m_Fields)
        Formula::SetFormulaData(variable, this);
    if (!m_IsSaved)
        return;
    Guarded("The saved data \"" + name() + "\" is damaged, so its defaults are used", [this] {
        const std::optional<Bytes> bytes = ConfigManager::instance().GetObject<Bytes>(name());
        if (bytes && !bytes->empty())
            LoadFromBytes(*bytes);
    });
}

Ref<IVariable> SingletonDataObject::Default(std::string_view key) const {
    const Ref<IVariable>* field = m_OriginField.Find(key);
    return field ? *field : nullptr;
}

void SingletonDataObject::Save() const {
    if (m_IsSaved)
        ConfigManager::instance().SaveObject(name(), ToBytes());
}

Bytes SingletonDataObject::ToBytes() const {
    return Encode(DataUtils::Literals(m_Fields));
}

void SingletonDataObject::LoadFromBytes(std::span<const uint8_t> bytes) {
    const std::optional<Fields> saved = Decode<std::optional<Fields>>(bytes, name());
    if (!saved)
        return;
    if (DataUtils::Literals(*saved).size() != saved->size())
        throw ContentError(name() + ": only literals are ever saved");
    for (const auto& [key, variable] : *saved) {
        const Ref<IVariable>* asset = m_Fields.Find(key);
        if (!asset) {
            m_Fields[key] = variable;
            continue;
        }
        try {
            m_Fields[key] = Fit(*asset, variable);
        } catch (const Error& error) {
            Log::Warning("The saved \"{0}/{1}\" is not what the game reads there, so its default is used: {2}", name(),
                         key, error.what());
        }
    }
}

} // namespace QuilloTools
