/*
 * Lays saved literals over the fields that a data object ships with, and writes them back as bytes
 * under the object's name. Load first keeps a copy of the shipped fields, then binds the variables
 * to this object and applies the saved ones field by field, so that one bad value costs only that
 * field. Reset and Default draw on the copy.
 */
#include "foundation/data/DataObject.h"

#include "engine/core/Log.h"
#include "engine/core/Serialiser.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/SavedValues.h"
#include "foundation/values/Values.h"
#include "foundation/variables/Constance.h"
#include "foundation/variables/Formula.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools {
namespace {

/// Why a saved key that the data object lacks can't be kept until the keys that the game adds are checked; empty when
/// it can.
std::string ProblemOfAddedKey(const Ref<IVariable>& variable) {
    const Ref<Constance> literal = variable.As<Constance>();
    if (!literal)
        return "it is not a literal, and only literals are saved";
    // An unreadable value sits in a literal as well, so the test above lets it through and it has
    // to be caught here.
    if (const Ref<Values::Unreadable> unreadable = literal->holder().As<Values::Unreadable>())
        return "it can't be read: " + unreadable->reason();
    return {};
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
    // Taken before the saved values replace anything. It is a deep copy because variables are
    // changed in place, which would otherwise change the defaults along with them.
    m_OriginField = DeepCopy(m_Fields);
    for (const auto& [key, variable] : m_Fields)
        Formula::SetFormulaData(variable, this);
    // Objects that aren't saved stop here, after the binding, which they need just as much.
    if (!m_IsSaved)
        return;
    ConfigManager& configs = ConfigManager::instance();
    const bool isRead = Guarded("The saved data \"" + name() + "\" is damaged, so its defaults are used", [&] {
        const std::optional<Bytes> bytes = configs.GetObject<Bytes>(name());
        // Having no entry is not a failure: the defaults stay and nothing is marked as damaged.
        if (bytes)
            LoadFromBytes(*bytes);
    });
    if (!isRead)
        configs.MarkDamaged(name());
}

Ref<IVariable> SingletonDataObject::Default(std::string_view key) const {
    const Ref<IVariable>* field = m_OriginField.Find(key);
    return field ? *field : nullptr;
}

std::string SingletonDataObject::PathOf(std::string_view key) const {
    return fmt::format("{0}/{1}", name(), key);
}

void SingletonDataObject::Save() const {
    if (m_IsSaved)
        ConfigManager::instance().SaveObject(name(), ToBytes());
}

Bytes SingletonDataObject::ToBytes() const {
    // Only literals are written. A formula comes from the asset again at the next load.
    return Encode(DataUtils::Literals(m_Fields));
}

void SingletonDataObject::LoadFromBytes(std::span<const uint8_t> bytes) {
    const std::optional<Fields> saved = SavedValues::Read(bytes, *this, Service<SavedShapes>());
    if (!saved)
        return;
    for (const auto& [key, variable] : *saved) {
        const Ref<IVariable>* asset = m_Fields.Find(key);
        // The keys that the game adds are held to what it keeps there once every data object is loaded.
        if (!asset) {
            if (const std::string problem = ProblemOfAddedKey(variable); problem.empty())
                m_Fields[key] = variable;
            else
                PlayerData::WarnMended("The saved \"{0}/{1}\" is left out: {2}", name(), key, problem);
            continue;
        }
        try {
            // The key exists already, so this adds nothing. Where Fit throws, the assignment
            // doesn't happen and the asset's variable stays in place.
            m_Fields[key] = SavedValues::Fit(*asset, variable);
        } catch (const Error& error) {
            PlayerData::WarnMended(
                "The saved \"{0}/{1}\" is not what the game reads there, so its default is used: {2}", name(), key,
                error.what());
        }
    }
}

} // namespace QuilloTools
