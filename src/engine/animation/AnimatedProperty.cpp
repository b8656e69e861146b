/*
 * Turns a written path into a live property and writes animated values to it. Parsing splits the
 * path into object, kind, property and channel; binding then looks these up once under a root
 * object and keeps the value found there as the rest value. Numbers travel as a Vec4 whatever the
 * property's type, and the rest value's type decides what they are turned back into. Restoring
 * uses the same writing path.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// One letter gives its index, so both "z" and "b" are channel 2. Anything longer is no channel,
// and the caller then keeps it as part of the property's name.
int ChannelOf(std::string_view name) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        if (name.size() == 1 && letters.find(name) != letters.npos)
            return static_cast<int>(letters.find(name));
    }
    return PropertyPath::WHOLE;
}

Vec4 ToNumbers(const Value& value) {
    if (const auto* vector = value.TryGet<Vec2>())
        return {*vector, 0, 0};
    if (const auto* vector = value.TryGet<Vec3>())
        return {*vector, 0};
    if (const auto* vector = value.TryGet<Vec4>())
        return *vector;
    if (const auto* color = value.TryGet<Color>())
        return {color->r, color->g, color->b, color->a};
    // Values without numbers, such as texts, count as 0.
    return Vec4(value.isNumber() || value.Is<bool>() ? value.ToFloat() : 0);
}

/// The numbers as a value of the same type as `model`.
Value FromNumbers(Vec4 numbers, const Value& model) {
    if (model.Is<Vec2>())
        return Vec2(numbers);
    if (model.Is<Vec3>())
        return Vec3(numbers);
    if (model.Is<Vec4>())
        return numbers;
    if (model.Is<Color>())
        return Color{numbers.r, numbers.g, numbers.b, numbers.a};
    // A glide between 1 and 2 shows whole numbers on an int property, and a bool is on for
    // anything but exactly 0.
    if (model.Is<int>())
        return RoundToInt(numbers.x);
    if (model.Is<bool>())
        return numbers.x != 0;
    return numbers.x;
}

} // namespace

// Cuts the text from the outside in. "Arm/Hand:Transform.position.x" gives the object "Arm/Hand",
// channel 0, the kind "Transform" and the property "position"; "color.a" gives just the property
// "color" and channel 3.
PropertyPath PropertyPath::Parse(std::string_view text) {
    PropertyPath path{std::string(text)};
    if (const auto colon = text.rfind(':'); colon != text.npos) {
        path.object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    if (const auto dot = text.rfind('.'); dot != text.npos) {
        path.channel = ChannelOf(text.substr(dot + 1));
        // The last part is cut off only if it was a channel; in "Transform.position" it stays, to
        // become the property below.
        if (path.channel != WHOLE)
            text = text.substr(0, dot);
    }
    if (const auto dot = text.find('.'); dot != text.npos) {
        path.kind = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    // A dot left over means too many parts, and a slash an object path without its colon.
    if (text.empty() || text.find_first_of("./") != text.npos)
        throw FormatError(fmt::format("\"{}\" does not have the form Child/Path:Kind.property.x", path.text));
    path.property = text;
    return path;
}

PropertyPath PropertyPath::Read(const Reader& reader, std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError& error) {
        reader.Fail(error.what());
    }
}

// Decides whether a track glides or steps: a text counts as numbers only when it parses as a
// colour.
bool AnimatedNumbers::CanRead(const Reader& reader) {
    return reader.isNumber() || reader.isArray() || (reader.isText() && Color::TryParse(reader.AsText()));
}

AnimatedNumbers AnimatedNumbers::Read(const Reader& reader) {
    if (reader.isText())
        return {ToNumbers(reader.Read<Color>()), 4};
    if (!reader.isArray())
        return {Vec4(reader.AsFloat()), 4};
    if (reader.size() < 2 || reader.size() > 4)
        reader.Fail("Expected two to four numbers");
    AnimatedNumbers numbers;
    for (; numbers.count < static_cast<int>(reader.size()); ++numbers.count)
        numbers.values[numbers.count] = reader[numbers.count].AsFloat();
    return numbers;
}

// Two numbers (1, 2) over a rest of (5, 6, 7, 8) give (1, 2, 7, 8).
Vec4 AnimatedNumbers::Over(Vec4 rest) const {
    for (int i = 0; i < count; ++i)
        rest[i] = values[i];
    return rest;
}

AnimatedProperty::AnimatedProperty(GameObject& root, const PropertyPath& path) : m_Channel(path.channel) {
    if (const Handle<GameObject> object = path.object.empty() ? Handle(&root) : root.Find(path.object))
        Find(*object, path);
    // The rest value is read here and not again, so bind before anything else has moved the
    // property.
    if (m_Owner)
        m_Rest = m_Property->Get(*m_Owner);
    else
        Log::Error("{}: there is no \"{}\" to animate", root.path(), path.text);
}

void AnimatedProperty::Find(GameObject& object, const PropertyPath& path) {
    const auto tryOwner = [&](Object& owner) {
        const Property* property = owner.type().FindProperty(path.property);
        // The first owner found is kept, and a property without a setter is passed over, so the
        // search goes on to the next component.
        if (m_Owner || !property || !property->set)
            return;
        m_Owner = &owner;
        m_Property = property;
    };
    // Without a kind the object itself comes before its components; with one, only a component of
    // that kind will do.
    if (path.kind.empty()) {
        tryOwner(object);
        for (const Ref<Component>& component : object.components())
            tryOwner(*component);
    } else if (const Type* type = TypeRegistry::Find(path.kind)) {
        if (const Handle<Component> component = object.GetComponent(*type))
            tryOwner(*component);
    }
}

void AnimatedProperty::Write(const AnimatedNumbers& numbers) const {
    if (!m_Owner)
        return;
    if (m_Channel == PropertyPath::WHOLE)
        return Write(FromNumbers(numbers.Over(ToNumbers(m_Rest)), m_Rest));
    // The other channels come from the present value and not from rest, since other tracks may be
    // driving them: one for position.x must not undo one for position.y.
    Vec4 current = ToNumbers(m_Property->Get(*m_Owner));
    current[m_Channel] = numbers.values.x;
    Write(FromNumbers(current, m_Rest));
}

void AnimatedProperty::Write(const Value& value) const {
    if (m_Owner)
        m_Property->Set(*m_Owner, value);
}

void AnimatedProperty::Restore() const {
    // A whole property gets its stored value back unconverted, which also suits texts and
    // pictures. A channel goes through the numbers, so that its neighbours keep their present
    // values.
    if (m_Channel == PropertyPath::WHOLE)
        Write(m_Rest);
    else
        Write(AnimatedNumbers{rest(), 4});
}

Vec4 AnimatedProperty::rest() const {
    const Vec4 numbers = ToNumbers(m_Rest);
    return m_Channel == PropertyPath::WHOLE ? numbers : Vec4(numbers[m_Channel]);
}

// The channel counts too: a whole position and its x alone are not the same, even on one owner.
bool AnimatedProperty::DrivesSameAs(const AnimatedProperty& other) const {
    return m_Property == other.m_Property && m_Owner == other.m_Owner && m_Channel == other.m_Channel;
}

} // namespace Engine
