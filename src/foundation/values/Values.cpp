/*
 * Implements the typed holders behind literals and chooses a holder for a given type or value.
 * Each write passes through Accepts, which a holder class defines for its own type. The two
 * MakeHolderFor functions search one table, by type or by content, and hand back a holder that
 * still has its default. RegisterValueHolders makes the holder classes known by name.
 */
#include "foundation/values/Values.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/variables/VariableUtils.h"

namespace QuilloTools {
namespace {

// A class must match exactly: an object of a subclass of T gives false, although NullableHolder<T>
// would accept it. The null test comes first because typeid of a dereferenced null pointer throws.
template <class T>
bool IsExactly(const Value& value) {
    if constexpr (std::derived_from<T, Object>) {
        const Object* object = value.object();
        return object && typeid(*object) == typeid(T);
    } else {
        return value.Is<T>();
    }
}

// Plain function pointers give every row the same shape, so one loop can try types that otherwise
// share no interface.
struct ExactHolder {
    const std::type_info& type;
    bool (*holds)(const Value&);
    Ref<IValue> (*make)();
};

template <class T, template <class> class Holder>
ExactHolder Entry() {
    return {typeid(T), IsExactly<T>, []() -> Ref<IValue> { return Make<Holder<T>>(); }};
}

// EnumValue, Object and UiElement have holders but no row, so a search for them finds nothing and
// the caller has to choose a holder itself.
const ExactHolder EXACT_HOLDERS[] = {
    Entry<std::string, NullableHolder>(), Entry<int, PlainHolder>(),
    Entry<float, PlainHolder>(),          Entry<bool, PlainHolder>(),
    Entry<Vec2, PlainHolder>(),           Entry<Vec3, PlainHolder>(),
    Entry<Vec4, PlainHolder>(),           Entry<Rect, PlainHolder>(),
    Entry<Bounds, PlainHolder>(),         Entry<Color, PlainHolder>(),
    Entry<LayerMask, PlainHolder>(),      Entry<Quaternion, PlainHolder>(),
    Entry<Gradient, NullableHolder>(),    Entry<AnimationCurve, NullableHolder>(),
    Entry<GameObject, NullableHolder>(),  Entry<Transform, NullableHolder>(),
    Entry<AudioClip, NullableHolder>(),   Entry<Texture, NullableHolder>(),
    Entry<Image, NullableHolder>(),
};

template <class Holder>
void RegisterHolder(const std::string& name) {
    Register<Holder, ValueHolder>("Values::" + name);
}

} // namespace

void ValueHolder::Describe(TypeBuilder<ValueHolder>& type) {
    // The field is registered directly, without Accepts; OnLoaded passes the stored value through
    // setResult again, which throws if the type is wrong.
    type.Field("result", &ValueHolder::m_Result);
}

void ValueHolder::setResult(const Value& value) {
    if (!Accepts(value))
        throw InvalidCastError(fmt::format("A {} can't hold a value of type {}", type().name(), value.typeName()));
    m_Result = value;
}

template <class T>
NullableHolder<T>::NullableHolder() {
    // A curve holder starts with a curve object instead of none. Calling the virtual Accepts
    // through setResult works here because the base is already built and this class is final.
    if constexpr (std::same_as<T, AnimationCurve>)
        setResult(Make<AnimationCurve>());
}

// Unlike IsExactly, the cast also takes objects of classes derived from T.
template <class T>
bool NullableHolder<T>::Accepts(const Value& value) const {
    if constexpr (std::derived_from<T, Object>)
        return value.isNone() || dynamic_cast<T*>(value.object());
    else
        return value.isNone() || value.Is<T>();
}

// The member templates are defined only in this file, where the engine classes are complete. A
// holder for a further type needs its own line here, or it won't link.
template class NullableHolder<std::string>;
template class NullableHolder<EnumValue>;
template class NullableHolder<Gradient>;
template class NullableHolder<AnimationCurve>;
template class NullableHolder<Object>;
template class NullableHolder<GameObject>;
template class NullableHolder<Transform>;
template class NullableHolder<AudioClip>;
template class NullableHolder<Texture>;
template class NullableHolder<Image>;
template class NullableHolder<UiElement>;

Values::List::List() : ValueHolder(Make<HolderList>()) {}

Value Values::Unreadable::result() {
    // This override hides the stored text, which is why reason() calls ValueHolder::result() by
    // its full name.
    return Share(this);
}

Ref<IValue> MakeHolderFor(const std::type_info& type) {
    for (const ExactHolder& holder : EXACT_HOLDERS) {
        if (holder.type == type)
            return holder.make();
    }
    return nullptr;
}

// For the value 5 the text row fails and the int row matches, giving a PlainHolder<int> that still
// reads 0 until the caller writes the 5.
Ref<IValue> MakeHolderFor(const Value& value) {
    for (const ExactHolder& holder : EXACT_HOLDERS) {
        if (holder.holds(value))
            return holder.make();
    }
    return nullptr;
}

void RegisterValueHolders() {
    Register<ValueHolder, Object, IValue>("ValueHolder");
    RegisterHolder<Values::String>("String");
    RegisterHolder<Values::Integer>("Integer");
    RegisterHolder<Values::Float>("Float");
    RegisterHolder<Values::Boolen>("Boolen");
    RegisterHolder<Values::Vector2>("Vector2");
    RegisterHolder<Values::Vector3>("Vector3");
    RegisterHolder<Values::Vector4>("Vector4");
    RegisterHolder<Values::Rect>("Rect");
    RegisterHolder<Values::Bounds>("Bounds");
    RegisterHolder<Values::Color>("Color");
    RegisterHolder<Values::LayerMask>("LayerMask");
    RegisterHolder<Values::Quaternion>("Quaternion");
    RegisterHolder<Values::Gradient>("Gradient");
    RegisterHolder<Values::AnimationCurve>("AnimationCurve");
    RegisterHolder<Values::Enum>("Enum");
    RegisterHolder<Values::Object>("Object");
    RegisterHolder<Values::GameObject>("GameObject");
    RegisterHolder<Values::Transform>("Transform");
    RegisterHolder<Values::AudioClip>("AudioClip");
    RegisterHolder<Values::Texture2D>("Texture2D");
    RegisterHolder<Values::Image>("Image");
    RegisterHolder<Values::UIBehavior>("UIBehavior");
    RegisterHolder<Values::Ref>("Ref");
    RegisterHolder<Values::List>("List");
    RegisterHolder<Values::Unreadable>("Unreadable");
}

} // namespace QuilloTools
