/*
 * Places objects by combining each local position, rotation and scale with those of the parents,
 * computed on demand with nothing cached. Rectangles join the same walk by overriding the local
 * position: what they store is an offset from an anchor point that depends on the parent's
 * rectangle. A change to the parent's size, or to a rectangle's own anchors or pivot, can
 * therefore move it although its stored position stays the same.
 */
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec4 corners;
};

/// The two anchors, as the lower left's x and y and then the upper right's.
Vec4 ReadAnchors(const Reader& reader) {
    static const NamedAnchors named[] = {
        {"top-left", {0, 1, 0, 1}},        {"top", {0.5f, 1, 0.5f, 1}},          {"top-right", {1, 1, 1, 1}},
        {"left", {0, 0.5f, 0, 0.5f}},      {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
        {"bottom-left", {0, 0, 0, 0}},     {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},         {"stretch-top", {0, 1, 1, 1}},        {"stretch-bottom", {0, 0, 1, 0}},
        {"stretch-left", {0, 0, 0, 1}},    {"stretch-right", {1, 0, 1, 1}},      {"stretch-x", {0, 0.5f, 1, 0.5f}},
        {"stretch-y", {0.5f, 0, 0.5f, 1}},
    };
    // Two numbers put both anchors on one point: 0.5 and 1 give the same corners as "top".
    if (!reader.isText())
        return reader.size() == 2 ? Vec4(reader.Read<Vec2>(), reader.Read<Vec2>()) : reader.Read<Vec4>();
    for (const auto& [name, corners] : named) {
        if (name == reader.AsText())
            return corners;
    }
    reader.Fail(fmt::format("unknown anchor \"{}\"", reader.AsText()));
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::m_Position);
    type.Field("rotation", &Transform::m_Rotation);
    type.Field("scale", &Transform::m_Scale);
    type.Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    type.Property("worldPosition", &Transform::position, &Transform::setPosition);
}

Vec3 Transform::position() const {
    const Transform* above = parent();
    // Depth ignores rotation and scale: 3 below a parent at 2 gives 5. An anchor point adds
    // nothing to z, so the stored z serves rectangles too.
    return {localToWorld().origin, m_Position.z + (above ? above->position().z : 0)};
}

void Transform::setPosition(Vec3 position) {
    if (const Transform* above = parent())
        position = Vec3(above->localToWorld().Inverse().Point(Vec2(position)), position.z - above->position().z);
    // The virtual call lets a rectangle turn the position into an offset from its anchor point.
    setLocalPosition(position);
}

float Transform::rotation() const {
    return m_Rotation + (parent() ? parent()->rotation() : 0);
}

void Transform::setRotation(float degrees) {
    // Under a parent turned by 30 degrees, a world rotation of 90 is stored as 60.
    m_Rotation = degrees - (parent() ? parent()->rotation() : 0);
}

Vec3 Transform::lossyScale() const {
    return parent() ? parent()->lossyScale() * m_Scale : m_Scale;
}

Affine Transform::localToParent() const {
    // Calls the virtual `localPosition`, so a rectangle's anchor point is included.
    return Affine::From(Vec2(localPosition()), m_Rotation, Vec2(m_Scale));
}

Affine Transform::localToWorld() const {
    const Transform* above = parent();
    return above ? above->localToWorld() * localToParent() : localToParent();
}

Transform* Transform::parent() const {
    const GameObject* above = gameObject().parent();
    return above ? &above->transform() : nullptr;
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::m_AnchorMin);
    type.Field("anchorMax", &RectTransform::m_AnchorMax);
    type.Field("pivot", &RectTransform::m_Pivot);
    type.Field("sizeDelta", &RectTransform::m_SizeDelta);
    type.Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
    type.Property("size", &RectTransform::size, &RectTransform::setSize);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
}

Vec2 RectTransform::size() const {
    // Equal anchors span nothing, which saves the walk up the tree for the parent's size.
    if (m_AnchorMin == m_AnchorMax)
        return m_SizeDelta;
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a `sizeDelta` of 10 makes the
    // width 110.
    return ParentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

void RectTransform::setSize(Vec2 size) {
    m_SizeDelta = size - ParentRect().size() * (m_AnchorMax - m_AnchorMin);
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // The pivot is the origin: a width of 100 with a pivot at 0.25 runs from -25 to 75.
    return {-extent.x * m_Pivot.x, -extent.y * m_Pivot.y, extent.x, extent.y};
}

void RectTransform::Stretch(Vec4 margins) {
    SetAnchors(Vec2(0), Vec2(1));
    SetMargins(margins);
}

Vec3 RectTransform::localPosition() const {
    return m_Position + Vec3(AnchorPoint(), 0);
}

void RectTransform::setLocalPosition(Vec3 position) {
    m_Position = position - Vec3(AnchorPoint(), 0);
}

void RectTransform::ReadContent(const Reader& reader) {
    reader.AllowOnly({"anchor", "pivot", "position", "size", "margin"});
    // Without a size the rectangle fills its parent; with one it sits at the parent's centre.
    const Vec4 usualAnchors = reader.Has("size") ? Vec4(0.5f) : Vec4(0, 0, 1, 1);
    const Vec4 anchors = reader.Has("anchor") ? ReadAnchors(reader["anchor"]) : usualAnchors;
    SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});

    const bool isNamed = reader.Has("anchor") && reader["anchor"].isText();
    // A named anchor brings its own pivot: "top-left" gives (0, 1), so the rectangle's corner
    // meets the parent's.
    m_Pivot = reader.ReadOr("pivot", isNamed ? (m_AnchorMin + m_AnchorMax) * 0.5f : Vec2(0.5f));
    // Must come before size and position, which are added to the values that it overwrites.
    SetMargins(reader.ReadOr("margin", Vec4(0)));
    m_SizeDelta += reader.ReadOr("size", Vec2(0));
    m_Position += reader.ReadOr("position", Vec3(0));
}

Rect RectTransform::ParentRect() const {
    const auto* above = dynamic_cast<const RectTransform*>(parent());
    return above ? above->rect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect frame = ParentRect();
    // The pivot picks a place between the anchors. In a parent from -100 to 100 with anchors at
    // 0.25 and 0.75, a pivot of 0 gives -50 and one of 0.5 gives 0.
    return frame.min() + frame.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::SetMargins(Vec4 margins) {
    const Vec2 low(margins.x, margins.y);
    const Vec2 high(margins.z, margins.w);
    // Margins of 10 left and 30 right give a `sizeDelta` of -40 and, with a pivot of 0.5, an
    // offset of -10. In a stretched parent from 0 to 200 the pivot is then at 90 and the width is
    // 160, so the rectangle runs from 10 to 170.
    m_SizeDelta = -(low + high);
    setAnchoredPosition(low + m_SizeDelta * m_Pivot);
}

} // namespace Engine
