#pragma once

#include "engine/core/List.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// A piece of JSON inside an untyped value. As a list it has the elements of an array, and otherwise none.
class JsonElement final : public ListBase {
public:
    /// A number, text or boolean stands for itself; anything else becomes a JsonElement with a copy of it.
    static Value ToValue(const Json& json);

    JsonElement();
    explicit JsonElement(const Json& json);

    const Json& json() const { return *m_Json; }
    std::string ToString() const override;

    std::size_t count() const override;
    Value ValueAt(std::size_t index) const override;

    void ReadContent(const Reader& reader) override;
    void WriteContent(const Writer& writer) const override;
    void CopyContent(const Object& original, Cloner& cloner) override;

private:
    Ref<const Json> m_Json;
};

} // namespace QuilloTools
