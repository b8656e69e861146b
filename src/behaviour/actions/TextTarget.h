#pragma once

#include "engine/core/Value.h"
#include "foundation/Framework.h"

namespace Engine {
class Text;
} // namespace Engine

namespace QuilloTools::Actions {

/// The text component of an object. Without one it reads "" and ignores writes.
class TextTarget {
public:
    TextTarget() = default;
    explicit TextTarget(const Value& object);

    explicit operator bool() const { return bool(m_Text); }

    std::string text() const;
    void setText(const std::string& text) const;

private:
    Handle<Text> m_Text;
};

} // namespace QuilloTools::Actions
