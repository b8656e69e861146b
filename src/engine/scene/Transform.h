#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where an object is. The world is flat: y points up, z only adds up along the tree, and a rotation is in degrees,
/// anticlockwise. Every object has exactly one; the tree itself is on `GameObject`.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    virtual Vec3 localPosition() const { return m_Position; }
    virtual void setLocalPosition(Vec3 position) { m_Position = position; }
    float localRotation() const { return m_Rotation; }
    void setLocalRotation(float degrees) { m_Rotation = degrees; }
    Vec3 localScale() const { return m_Scale; }
    void setLocalScale(Vec3 scale) { m_Scale = scale; }

    /// In the world.
    Vec3 position() const;
    void setPosition(Vec3 position);
    float rotation() const;
    void setRotation(float degrees);
    /// The product of the scales up the tree.
    Vec3 lossyScale() const;

    Affine localToParent() const;
    /// Computed on each call by walking up the tree; code that visits a whole tree multiplies on its way down.
    Affine localToWorld() const;

    /// Null for a root.
    Transform* parent() const;

protected:
    Vec3 m_Position{0};

private:
    float m_Rotation = 0;
    Vec3 m_Scale{1};
};

/// A transform with a rectangle that is laid out inside its parent's.
/// The anchors are two points of the parent's rectangle, as fractions of it; `sizeDelta` is what the rectangle's size
/// adds to the span between them, and `anchoredPosition` is the pivot's offset from its own place in that span.
class RectTransform : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vec2 anchorMin() const { return m_AnchorMin; }
    Vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_Pivot; }
    Vec2 anchoredPosition() const { return Vec2(m_Position); }
    void setAnchoredPosition(Vec2 position) { m_Position = Vec3(position, m_Position.z); }
    Vec2 sizeDelta() const { return m_SizeDelta; }

    Vec2 size() const;
    /// Keeps the anchors and the pivot.
    void setSize(Vec2 size);
    /// In its own space, whose origin is the pivot.
    Rect rect() const;
    /// Fills the parent, less the margins left, bottom, right and top.
    void Stretch(Vec4 margins = Vec4(0));

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 position) override;

    /// Reads the "rect" of an object in a content file.
    void ReadContent(const Reader& reader) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void SetMargins(Vec4 margins);

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{0};
};

} // namespace Engine
