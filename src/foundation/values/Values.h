#pragma once

#include "foundation/values/IValue.h"

namespace Engine {
class AnimationCurve;
class AudioClip;
class GameObject;
class Gradient;
class Image;
class Texture;
class Transform;
class UiElement;
} // namespace Engine

namespace QuilloTools {

/// A literal of some type. Writing another type throws InvalidCastError and keeps the old value.
class ValueHolder : public Object, public IValue {
public:
    static void Describe(TypeBuilder<ValueHolder>& type);

    Value result() override { return m_Result; }
    void setResult(const Value& value) override;
    void OnLoaded() override { setResult(m_Result); }

protected:
    explicit ValueHolder(Value initial = {}) : m_Result(std::move(initial)) {}
    virtual bool Accepts(const Value& value) const = 0;

private:
    Value m_Result;
};

/// Holds exactly a `T`, and starts as zero.
template <class T>
class PlainHolder final : public ValueHolder {
public:
    PlainHolder() : ValueHolder(T{}) {}

private:
    bool Accepts(const Value& value) const override { return value.Is<T>(); }
};

/// Holds a text, an enumeration value or an object of class `T`; or none, as which all but a curve start.
template <class T>
class NullableHolder final : public ValueHolder {
public:
    NullableHolder();

private:
    bool Accepts(const Value& value) const override;
};

namespace Values {

using String = NullableHolder<std::string>;
using Integer = PlainHolder<int>;
using Float = PlainHolder<float>;
using Boolen = PlainHolder<bool>;
using Vector2 = PlainHolder<Vec2>;
using Vector3 = PlainHolder<Vec3>;
using Vector4 = PlainHolder<Vec4>;
using Rect = PlainHolder<Engine::Rect>;
using Bounds = PlainHolder<Engine::Bounds>;
using Color = PlainHolder<Engine::Color>;
using LayerMask = PlainHolder<Engine::LayerMask>;
using Quaternion = PlainHolder<Engine::Quaternion>;
using Gradient = NullableHolder<Engine::Gradient>;
using AnimationCurve = NullableHolder<Engine::AnimationCurve>;
using Enum = NullableHolder<EnumValue>;
using Object = NullableHolder<Engine::Object>;
using GameObject = NullableHolder<Engine::GameObject>;
using Transform = NullableHolder<Engine::Transform>;
using AudioClip = NullableHolder<Engine::AudioClip>;
using Texture2D = NullableHolder<Engine::Texture>;
using Image = NullableHolder<Engine::Image>;
using UIBehavior = NullableHolder<Engine::UiElement>;

/// Holds anything, and starts as none.
class Ref final : public ValueHolder {
    bool Accepts(const Value&) const override { return true; }
};

/// Holds anything, and starts as an empty list of holders.
class List final : public ValueHolder {
public:
    List();

private:
    bool Accepts(const Value&) const override { return true; }
};

/// Stands where a saved value could not be read, holding only the text of why. It reads as itself, which no reader
/// takes, so that the value costs only its own place: the store gives that place its default.
class Unreadable final : public ValueHolder {
public:
    Value result() override;
    std::string reason() { return ValueHolder::result().ToString(); }

private:
    bool Accepts(const Value& value) const override { return value.Is<std::string>(); }
};

} // namespace Values

/// A new `Holder` with the value in it.
template <class Holder>
Ref<IValue> Hold(const Value& value) {
    const Ref<IValue> holder = Make<Holder>();
    holder->setResult(value);
    return holder;
}

/// A new holder that is made for exactly that type; none for the types that only the general holders take.
Ref<IValue> MakeHolderFor(const std::type_info& type);
Ref<IValue> MakeHolderFor(const Value& value);

void RegisterValueHolders();

} // namespace QuilloTools
