#pragma once

#include "engine/core/Codec.h"

namespace Engine {

/// Any list that a `Value` can hold, whatever its elements.
class ListBase : public Object {
public:
    virtual std::size_t count() const = 0;
    /// Throws RangeError.
    virtual Value ValueAt(std::size_t index) const = 0;
};

/// A list with identity: held by `Ref`, shared, and edited in place through `items`.
/// One that is saved or cloned must be registered; `List<Value>`, `List<int>` and `List<std::string>` are.
template <class T>
class List final : public ListBase {
public:
    List() = default;
    explicit List(std::vector<T> items) : items(std::move(items)) {}

    std::size_t count() const override { return items.size(); }
    Value ValueAt(std::size_t index) const override { return Codec<T>::ToValue(At(index)); }

    /// Throws RangeError.
    const T& At(std::size_t index) const {
        if (index >= items.size())
            throw RangeError("The list has no element " + std::to_string(static_cast<std::ptrdiff_t>(index)));
        return items[index];
    }

    void ReadContent(const Reader& reader) override {
        items = (reader.isArray() ? reader : reader["items"]).template Read<std::vector<T>>();
    }
    void WriteContent(const Writer& writer) const override { writer["items"].Write(items); }
    void CopyContent(const Object& original, Cloner& cloner) override {
        cloner.Copy(items, static_cast<const List&>(original).items);
    }

    std::vector<T> items;
};

} // namespace Engine
