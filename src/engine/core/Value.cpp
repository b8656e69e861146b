/*
 * Implements a variant that holds plain values directly and objects by `Ref` or `Handle`. An
 * object that is gone counts as none, so the text, the type name and equality ask isNone() or
 * object() before they touch the stored alternative. The conversions lean on one another: ToBool
 * falls back to ToFloat and that to ToInt, where a value that has no number ends as zero or an
 * exception.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

std::string TupleText(std::initializer_list<float> numbers) {
    std::string text;
    // The still empty text marks the first number, which gets the bracket instead of a comma.
    for (const float number : numbers)
        text += (text.empty() ? "(" : ", ") + FloatText(number);
    return text + ")";
}

// The visitor behind ToString, with an overload for each alternative of the variant. The object
// overloads dereference without a test, so it must not visit a value whose object is gone.
struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return FloatText(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(Vec2 v) const { return TupleText({v.x, v.y}); }
    std::string operator()(Vec3 v) const { return TupleText({v.x, v.y, v.z}); }
    std::string operator()(Vec4 v) const { return TupleText({v.x, v.y, v.z, v.w}); }
    std::string operator()(Color c) const { return TupleText({c.r, c.g, c.b, c.a}); }
    std::string operator()(Rect r) const { return TupleText({r.x, r.y, r.width, r.height}); }
    std::string operator()(const Bounds& b) const { return (*this)(b.center) + " " + (*this)(b.extents); }
    std::string operator()(Quaternion q) const { return TupleText({q.x, q.y, q.z, q.w}); }
    std::string operator()(LayerMask mask) const { return std::to_string(mask.bits); }
    std::string operator()(const EnumValue& value) const { return value.name; }
    std::string operator()(const Ref<Object>& object) const { return object->ToString(); }
    std::string operator()(const Handle<Object>& object) const { return object->ToString(); }
};

} // namespace

Value::Value() = default;
// Leaves the variant at its first alternative, std::monostate, which is none.
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : m_Data(value) {}
Value::Value(int value) : m_Data(value) {}
Value::Value(float value) : m_Data(value) {}
Value::Value(std::string value) : m_Data(std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
// Without this overload a literal would pick the deleted `const void*` one, since a pointer
// conversion beats the one to std::string. The pointer must not be null.
Value::Value(const char* value) : Value(std::string(value)) {}
// Names the alternative outright, so that the choice does not depend on what else a Vec2 converts
// to.
Value::Value(Vec2 value) : m_Data(std::in_place_type<Vec2>, value) {}
Value::Value(Vec3 value) : m_Data(std::in_place_type<Vec3>, value) {}
Value::Value(Vec4 value) : m_Data(std::in_place_type<Vec4>, value) {}
Value::Value(Color value) : m_Data(value) {}
Value::Value(Rect value) : m_Data(value) {}
Value::Value(Bounds value) : m_Data(value) {}
Value::Value(Quaternion value) : m_Data(value) {}
Value::Value(LayerMask value) : m_Data(value) {}
Value::Value(EnumValue value) : m_Data(std::move(value)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// A null object leaves the value as none. The header's constructor casts before it calls this, so
// a pointer to something that is not an `Object` ends as none too.
void Value::HoldShared(Ref<Object> object) {
    if (object)
        m_Data.emplace<Ref<Object>>(std::move(object));
}

void Value::HoldHandle(Object* object) {
    if (object)
        m_Data.emplace<Handle<Object>>(object);
}

// A value can become none without being written to: the variant still holds its `Ref` or `Handle`,
// but object() gives null once the object is destroyed.
bool Value::isNone() const {
    return Is<std::monostate>() || ((isHandle() || Is<Ref<Object>>()) && !object());
}

Object* Value::object() const {
    // A `Ref` keeps the object in memory after it stops being alive, so a pointer that is not null
    // is not enough.
    if (const auto* shared = TryGet<Ref<Object>>())
        return *shared && (*shared)->isAlive() ? shared->get() : nullptr;
    const auto* handle = TryGet<Handle<Object>>();
    return handle ? handle->get() : nullptr;
}

bool Value::ToBool() const {
    if (const auto* text = TryGet<std::string>())
        return ParseBool(*text);
    // Anything but zero is true, so 0.4 is true although ToInt rounds it to 0.
    return ToFloat() != 0;
}

int Value::ToInt() const {
    if (const auto* whole = TryGet<int>())
        return *whole;
    if (const auto* number = TryGet<float>())
        return RoundToInt(*number);
    if (const auto* flag = TryGet<bool>())
        return *flag ? 1 : 0;
    if (const auto* text = TryGet<std::string>())
        return ParseInt(*text);
    if (const auto* member = TryGet<EnumValue>())
        return member->number;
    // None passes and counts as zero, a destroyed object included, while a vector, a colour or a
    // live object throws.
    if (!isNone())
        throw InvalidCastError(fmt::format("A value of type {} is not a number", typeName()));
    return 0;
}

// Reads floats and texts itself, because going through ToInt would lose their fractions. An int
// beyond 16777216 may not be exact as a float.
float Value::ToFloat() const {
    if (const auto* number = TryGet<float>())
        return *number;
    if (const auto* text = TryGet<std::string>())
        return ParseFloat(*text);
    return static_cast<float>(ToInt());
}

std::string Value::ToString() const {
    return isNone() ? std::string() : std::visit(TextForm{}, m_Data);
}

std::string Value::typeName() const {
    // In the order of the variant.
    static constexpr const char* names[] = {"none",    "bool",  "int",  "float",  "text",       "Vector2",   "Vector3",
                                            "Vector4", "Color", "Rect", "Bounds", "Quaternion", "LayerMask", "Enum"};
    if (const Object* held = object())
        return held->type().name();
    // The list has no entry for `Ref` and `Handle`: a live object has returned above, and a dead
    // one takes index 0. A new plain type needs its name at the same place as in the variant,
    // before those two.
    return names[isNone() ? 0 : m_Data.index()];
}

bool Value::operator==(const Value& other) const {
    if (isNone() || other.isNone())
        return isNone() && other.isNone();
    // Compared as pointers, so a `Ref` and a `Handle` to one object are equal although they are
    // different alternatives.
    if (object())
        return object() == other.object();
    // The variant compares the alternative first, so the int 5 and the float 5 differ here.
    return m_Data == other.m_Data;
}

void Value::ThrowCannotBe(const std::type_info& wanted) const {
    const std::string wantedName = wanted == typeid(std::string) ? "text" : TypeRegistry::Slot(wanted).name();
    throw InvalidCastError(fmt::format("A value of type {} can't be read as {}", typeName(), wantedName));
}

} // namespace Engine
