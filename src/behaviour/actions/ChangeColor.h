#pragma once

#include "behaviour/Action.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Material;
struct Property;
class Renderer;
} // namespace Engine

namespace QuilloTools::Actions {

/// Tweens a colour member of an object or, failing that, a colour of a renderer's material. Exiting does not stop it.
class ChangeColor : public Action {
public:
    static void Describe(TypeBuilder<ChangeColor>& type);

    float duration() const override { return m_Duration; }
    /// Finds the member.
    void Enter() override;
    void Execute() override;
    void Pause() override { m_Tween.Pause(); }
    void Resume() override { m_Tween.Play(); }

private:
    void TryMemberOf(Object& owner, std::string_view name);
    Tween TweenMember() const;
    Tween TweenMaterial();

    /// A scene object stands for its first component that has the member.
    Handle<Object> m_SourceObject;
    Handle<Renderer> m_Renderer;
    /// A member's signature, or a path that ends in the name of a material's colour.
    std::string m_Path = "Color color";
    Color m_Color = Color::White();
    float m_Duration = 1;
    Ease m_Ease = Ease::Linear;

    Handle<Object> m_MemberOwner;
    const Property* m_Member = nullptr;
    Ref<Material> m_Material;
    Tween m_Tween;
};

} // namespace QuilloTools::Actions
