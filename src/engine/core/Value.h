#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Maths.h"
#include "engine/core/Object.h"

namespace Engine {

/// A member of some enumeration.
struct EnumValue {
    int number = 0;
    std::string name;
    bool operator==(const EnumValue&) const = default;
};

/// An untyped value. None differs from empty text, and an int from a float.
/// Lists, records, variables, curves and assets are held by `Ref` and shared between copies; scene objects are held
/// by `Handle`, and a destroyed one reads as none.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(int value);
    Value(float value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(Vec2 value);
    Value(Vec3 value);
    Value(Vec4 value);
    Value(Color value);
    Value(Rect value);
    Value(Bounds value);
    Value(Quaternion value);
    Value(LayerMask value);
    Value(EnumValue value);
    template <class T>
    Value(const std::shared_ptr<T>& object) : Value() {
        HoldShared(std::dynamic_pointer_cast<Object>(object));
    }
    template <class T>
    Value(const Handle<T>& object) : Value() {
        HoldHandle(dynamic_cast<Object*>(object.get()));
    }
    /// A raw pointer would turn into a bool: say `Handle` or `Ref`.
    Value(const void*) = delete;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNone() const;
    bool isNumber() const { return Is<int>() || Is<float>(); }

    /// Exact tests and reads, for the plain types of the constructors above. `Get` throws InvalidCastError.
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_Data);
    }
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&m_Data);
    }
    template <class T>
    const T& Get() const {
        if (!Is<T>())
            ThrowCannotBe(typeid(T));
        return *TryGet<T>();
    }

    /// The object held either way, or null.
    Object* object() const;
    bool isHandle() const { return Is<Handle<Object>>(); }

    /// The object held, as a `T`; none when the value is anything else.
    template <class T>
    Ref<T> AsRef() const {
        return Share(dynamic_cast<T*>(object()));
    }
    template <class T>
    Handle<T> AsHandle() const {
        return dynamic_cast<T*>(object());
    }

    /// Conversions between numbers, booleans and their texts. None gives zero, floats round half to even.
    /// They throw FormatError or InvalidCastError.
    bool ToBool() const;
    int ToInt() const;
    float ToFloat() const;

    /// None gives "", booleans "True" and "False", the float 5 gives "5".
    std::string ToString() const;

    /// "none", "bool", "int", "float", "text", "Vector2" and so on, or the registered name of the object's type.
    std::string typeName() const;

    /// The same type and the same value; objects compare by identity.
    bool operator==(const Value& other) const;

    [[noreturn]] void ThrowCannotBe(const std::type_info& wanted) const;

private:
    void HoldShared(Ref<Object> object);
    void HoldHandle(Object* object);

    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Rect, Bounds, Quaternion,
                 LayerMask, EnumValue, Ref<Object>, Handle<Object>>
        m_Data;
};

/// Shows a value in a failed test as its text and its type, such as `5 (int)`, `5 (float)` or `"5" (text)`, which
/// would otherwise read alike. The tests define it; it is declared beside `Value` so that every comparison of values
/// in every test finds the same one.
void PrintTo(const Value& value, std::ostream* out);

} // namespace Engine
