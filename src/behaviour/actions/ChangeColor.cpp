/*
 * Resolves what to colour on Enter and starts the tween on Execute. Enter takes a member name from
 * the path and offers it to the source object, then to that object's components. Execute tweens
 * the member if one was found and its owner still exists, and otherwise turns to the renderer's
 * material, reading the same path as a material colour's name.
 */
#include "behaviour/actions/ChangeColor.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/StringUtils.h"

namespace QuilloTools::Actions {
namespace {

/// Marks a material as a copy that may be changed.
constexpr char OWN_COPY_ID[] = "change_color";

} // namespace

void ChangeColor::Describe(TypeBuilder<ChangeColor>& type) {
    type.Field("sourceObject", &ChangeColor::m_SourceObject);
    type.Field("renderer", &ChangeColor::m_Renderer);
    type.Field("path", &ChangeColor::m_Path);
    type.Field("color", &ChangeColor::m_Color);
    type.Field("duration", &ChangeColor::m_Duration);
    type.Field("ease", &ChangeColor::m_Ease);
}

void ChangeColor::Enter() {
    m_Member = nullptr;
    // The second word, cut at any bracket, is the name: "Color color" gives "color", and "Color
    // tint(x)" gives "tint". A path of one word leaves no member, which sends Execute to the
    // renderer.
    const std::vector<std::string> parts = StringUtils::Split(m_Path, ' ');
    if (parts.size() < 2 || !m_SourceObject)
        return;
    const std::string name = parts[1].substr(0, parts[1].find('('));
    TryMemberOf(*m_SourceObject, name);
    if (const Handle<GameObject> object = m_SourceObject.As<GameObject>()) {
        for (const Ref<Component>& component : object->components())
            TryMemberOf(*component, name);
    }
}

// The first match wins, so the source object comes before its components and they count in their
// own order. A member without a setter is passed over, as a tween could not write it.
void ChangeColor::TryMemberOf(Object& owner, std::string_view name) {
    const Property* member = owner.type().FindProperty(name);
    if (m_Member || !member || !member->set)
        return;
    m_Member = member;
    m_MemberOwner = &owner;
}

void ChangeColor::Execute() {
    if (m_Member && m_MemberOwner)
        m_Tween = TweenMember().SetEase(m_Ease);
    else if (m_Renderer)
        m_Tween = TweenMaterial().SetEase(m_Ease);
}

Tween ChangeColor::TweenMember() const {
    // Owner and member are captured by value, so a later Enter does not redirect a tween that is
    // still running.
    const auto get = [owner = m_MemberOwner, member = m_Member] { return Color(member->Get(*owner).Get<Color>()); };
    const auto set = [owner = m_MemberOwner, member = m_Member](Color color) { member->Set(*owner, color); };
    return Tween::To(m_MemberOwner, get, set, m_Color, m_Duration);
}

Tween ChangeColor::TweenMaterial() {
    if (!m_Material) {
        m_Material = m_Renderer->sharedMaterial();
        // Other renderers may share this material, so it is copied before its first change. The
        // tag lets another action on the same renderer recognise the copy and use it instead of
        // copying again.
        if (!m_Material || m_Material->GetTag("id") != OWN_COPY_ID) {
            m_Material = m_Material ? m_Material->Copy() : Material::Create();
            m_Material->SetTag("id", OWN_COPY_ID);
            m_Renderer->setMaterial(m_Material);
        }
    }
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const std::string name = m_Path.substr(m_Path.rfind('/') + 1);
    const auto get = [material = m_Material, name] { return material->GetColor(name); };
    const auto set = [material = m_Material, name](Color color) { material->SetColor(name, color); };
    return Tween::To(m_Renderer, get, set, m_Color, m_Duration);
}

} // namespace QuilloTools::Actions
