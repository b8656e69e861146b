/*
 * Builds an action from its short form. The one key with a capital names the type, its value fills
 * the main field, and `ReadFields` takes the type's other fields from the same object. `OnLoaded`
 * runs last, once the fields are set, and its errors are reported through the reader.
 */
#include "behaviour/Action.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Reader.h"
#include "engine/core/Type.h"

namespace QuilloTools::Actions {
namespace {

/// The type's first field, or failing that its base's; null when there is none.
const Field* MainFieldOf(const Type& type) {
    // A type's own fields come before inherited ones, and only the first base is followed.
    if (!type.fields().empty())
        return &type.fields().front();
    return type.bases().empty() ? nullptr : MainFieldOf(*type.bases().front());
}

/// Kinds begin with a capital and fields don't.
std::string ReadKindKey(const Reader& reader) {
    std::vector<std::string> keys = reader.keys();
    std::erase_if(keys, [](const std::string& key) { return key.empty() || key[0] < 'A' || key[0] > 'Z'; });
    if (keys.size() != 1)
        reader.Fail("an action needs a \"kind\", or exactly one key that names its kind");
    return keys.front();
}

} // namespace

Ref<Object> Action::ReadShorthand(const Reader& reader) {
    const std::string kind = ReadKindKey(reader);
    const Type* type = TypeRegistry::Find(kind);
    // Abstract types and registered types that aren't actions are refused like unknown names.
    if (!type || !type->Is(TypeOf<Action>()) || !type->canCreate())
        reader.Fail("there is no action of the kind \"" + kind + "\"");

    const Ref<Object> action = type->Create();
    if (const Field* field = MainFieldOf(*type))
        field->read(field->AddressIn(action.get()), reader[kind]);
    reader.ReadFields(*type, action.get(), {kind});
    try {
        action->OnLoaded();
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
    return action;
}

} // namespace QuilloTools::Actions
