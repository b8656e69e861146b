#pragma once

#include <string>

#include "engine/core/Value.h"

namespace Engine {

class GameObject;
struct Property;

/// Names what an animation drives: "Child/Path:Kind.property.x". All but the property may be left out: the object is
/// then the animated one, and the component the first that has the property. "active" switches the object itself.
struct PropertyPath {
    static constexpr int WHOLE = -1;

    /// Throws FormatError.
    static PropertyPath Parse(std::string_view text);
    /// The same for a text found at `reader`, whose place a failure names.
    static PropertyPath Read(const Reader& reader, std::string_view text);

    std::string text;
    std::string object;
    std::string kind;
    std::string property;
    int channel = WHOLE; ///< 0 to 3 for x, y, z, w or r, g, b, a.
};

/// A number, vector or colour of an animation, before it is known what it drives.
struct AnimatedNumbers {
    /// A number, an array of two to four, or a colour.
    static AnimatedNumbers Read(const Reader& reader);
    static bool CanRead(const Reader& reader);

    /// `rest`, with these numbers in place of its first ones.
    Vec4 Over(Vec4 rest) const;

    Vec4 values{0};
    /// How many were given; a lone number stands for all four.
    int count = 0;
};

/// A property of a live object, with the rest value that it had when it was found.
/// Writing does nothing once the object is destroyed.
class AnimatedProperty {
public:
    /// Logs an error and drives nothing when the path names nothing under `root`.
    AnimatedProperty(GameObject& root, const PropertyPath& path);

    void Write(const AnimatedNumbers& numbers) const;
    void Write(const Value& value) const;
    void Restore() const;

    /// The rest value as numbers; a single channel's fills all four.
    Vec4 rest() const;
    bool DrivesSameAs(const AnimatedProperty& other) const;

private:
    void Find(GameObject& object, const PropertyPath& path);

    Handle<Object> m_Owner;
    const Property* m_Property = nullptr;
    int m_Channel;
    Value m_Rest;
};

} // namespace Engine
