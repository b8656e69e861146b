#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/text/TextLayout.h"

namespace Engine {

/// A text in the world, aligned on its object. Its lengths are in pixels, 100 to the unit like those of a picture.
class WorldText : public Renderer {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }

    void Draw(DrawList& list) override;

private:
    std::string m_Text;
    Ref<Font> m_Font;
    float m_FontSize = 32;
    TextAlign m_Align = TextAlign::Center;
    Color m_OutlineColor = Color::Black();
    float m_OutlineWidth = 0;
    TextLayout m_Layout;
};

} // namespace Engine
