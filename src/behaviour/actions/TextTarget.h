#pragma once

#include "engine/core/Value.h"
#include "foundation/Framework.h"

namespace Engine {
class Text;
class WorldText;
} // namespace Engine

namespace QuilloTools::Actions {

/// The text component of an object, under a canvas or in the world. Without one it reads "" and ignores writes.
class TextTarget {
public:
    TextTarget() = default;
    explicit TextTarget(const Value& object);

    explicit operator bool() const { return m_Text || m_WorldText; }

    std::string text() const;
    void setText(const std::string& text) const;

private:
    Handle<Text> m_Text;
    Handle<WorldText> m_WorldText;
};

} // namespace QuilloTools::Actions
