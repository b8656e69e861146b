#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/variables/Variables.h"

namespace QuilloTools {

/// One step of a script: a registered member of a component, or of the scene object itself.
class Reflecter {
public:
    Reflecter() = default;
    /// `path` is a signature such as "Void Play(String)", of which only the name counts.
    Reflecter(const Type& type, std::string path, std::optional<Parameters> params = {})
        : m_Path(std::move(path)), m_Params(std::move(params)), m_Type(&type) {}

    /// `source` is a scene object or a component of it; a static member needs neither. With parameters, calls the first
    /// method of the name whose parameters the arguments suit in number and kind, or else sets the property to the
    /// first (reads it if there is none). Without, reads the property, or else calls the method and drops its value.
    /// An unknown name gives none.
    Value GetValue(const Value& source) const;
    void SetValue(const Value& value, const Value& source) const;

private:
    friend struct Engine::Codec<Reflecter>;

    Handle<Object> GetSource(const Value& source) const;

    std::string m_Path;
    std::optional<Parameters> m_Params;
    const Type* m_Type = &TypeOf<GameObject>();
};

namespace Variables {

/// A chain of steps from a scene object, each working on what the one before gave.
class Script : public ComputedVariable {
public:
    static void Describe(TypeBuilder<Script>& type);

    explicit Script(Handle<GameObject> gameObject = nullptr, std::vector<Reflecter> reflecters = {})
        : m_GameObject(std::move(gameObject)), m_Reflecters(std::move(reflecters)) {}

    Value result() override { return GetValue(); }
    Value GetValue() const;
    void SetValue(const Value&) {}
    /// Runs the chain for its effect.
    void Invoke() const { GetValue(); }

private:
    Handle<GameObject> m_GameObject;
    std::vector<Reflecter> m_Reflecters;
};

} // namespace Variables
} // namespace QuilloTools

/// {"type": "Slider", "member": "value", "params": […]}
template <>
struct Engine::Codec<QuilloTools::Reflecter> {
    static void Read(QuilloTools::Reflecter& step, const Reader& reader);
    static void Copy(QuilloTools::Reflecter& copy, const QuilloTools::Reflecter& original, Cloner& cloner);
};
