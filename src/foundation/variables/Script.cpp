/*
 * Runs chains of steps that reach registered members by name. Each step turns the value before it
 * into a target object, looks up the property or method and hands its result to the next step. The
 * codec checks type and member when a step is read, because at run time an unknown member simply
 * gives none.
 */
#include "foundation/variables/Script.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/ReflectionUtils.h"

namespace QuilloTools {

namespace {

/// A member of the class is called on no object at all, so that it works the same after a step that gave a number.
template <class Member>
Object* TargetFor(const Member& member, const Handle<Object>& target) {
    return member.isStatic ? nullptr : target.get();
}

} // namespace

Handle<Object> Reflecter::GetSource(const Value& source) const {
    // A step on GameObject itself works on the scene object directly; everything else is looked up
    // by the name of the step's type.
    if (const Handle<GameObject> object = source.AsHandle<GameObject>(); object && m_Type == &TypeOf<GameObject>())
        return object;
    return GameUtils::GetObject(source, m_Type->name());
}

Value Reflecter::GetValue(const Value& source) const {
    const Handle<Object> target = GetSource(source);
    const std::string name = ReflectionUtils::NickNameToReflectName(m_Path);
    const Property* property = m_Type->FindProperty(name);
    // No parameter list differs from an empty one: without a list a property comes before a
    // method, while with an empty list a fitting method comes first and its value is kept.
    if (!m_Params) {
        if (property)
            return property->Get(TargetFor(*property, target));
        // The method's value is dropped, so a step that follows starts from none.
        if (const Method* method = m_Type->FindMethod(name, 0))
            method->Invoke(TargetFor(*method, target));
        return {};
    }

    // Read once, so that the method chosen by the kinds of the arguments is given those very values.
    const std::vector<Value> arguments = ResultsOf(*m_Params);
    if (const Method* method = m_Type->FindMethodFor(name, arguments))
        return method->Invoke(TargetFor(*method, target), arguments);
    if (property && arguments.empty())
        return property->Get(TargetFor(*property, target));
    // Arguments can't be empty here, since the test above has returned in that case. Further
    // arguments are ignored, and the step gives none.
    if (property)
        property->Set(TargetFor(*property, target), arguments.front());
    return {};
}

void Reflecter::SetValue(const Value& value, const Value& source) const {
    if (const Property* property = m_Type->FindProperty(ReflectionUtils::NickNameToReflectName(m_Path)))
        property->Set(TargetFor(*property, GetSource(source)), value);
}

void Variables::Script::Describe(TypeBuilder<Script>& type) {
    type.Field("gameObject", &Script::m_GameObject);
    type.Field("reflecters", &Script::m_Reflecters);
}

Value Variables::Script::GetValue() const {
    // Without steps the script's value is the scene object itself.
    Value value = m_GameObject;
    for (const Reflecter& step : m_Reflecters)
        value = step.GetValue(value);
    return value;
}

} // namespace QuilloTools

namespace Engine {

using QuilloTools::Parameters;
using QuilloTools::Reflecter;

void Codec<Reflecter>::Read(Reflecter& step, const Reader& reader) {
    reader.AllowOnly({"type", "member", "params"});
    const Type* type = TypeRegistry::Find(reader["type"].AsText());
    if (!type)
        reader["type"].Fail("there is no such type");

    const std::string& member = reader["member"].AsText();
    const auto params = reader.ReadOr<std::optional<Parameters>>("params", std::nullopt);
    // Only the number of parameters is compared, since their kinds are known only once they are
    // evaluated. Missing parameters count as 0.
    if (!type->FindProperty(member) && !type->FindMethod(member, params ? params->size() : 0))
        reader["member"].Fail("the type has no such property, nor a method that takes these parameters");
    // The path is stored as a signature, so a word has to stand before the name: "value" becomes
    // "Value value".
    step = Reflecter(*type, "Value " + member, params);
}

void Codec<Reflecter>::Copy(Reflecter& copy, const Reflecter& original, Cloner& cloner) {
    copy = original;
    // The assignment alone would leave both steps sharing the same parameter variables, so these
    // go through the cloner.
    cloner.Copy(copy.m_Params, original.m_Params);
}

} // namespace Engine
