#include "foundation/data/DataObject.h"

#include "engine/core/Log.h"
#include "engine/core/Serialiser.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/variables/Formula.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools {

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
    for (const auto& [key, variable] : *saved)
        m_Fields[key] = variable;
}

} // namespace QuilloTools
