#include "behaviour/actions/TextTarget.h"

#include "engine/graphics/text/WorldText.h"
#include "engine/ui/Text.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

TextTarget::TextTarget(const Value& object)
    : m_Text(GameUtils::GetObject<Text>(object)), m_WorldText(GameUtils::GetObject<WorldText>(object)) {}

std::string TextTarget::text() const {
    if (m_Text)
        return m_Text->text();
    return m_WorldText ? m_WorldText->text() : "";
}

void TextTarget::setText(const std::string& text) const {
    if (m_Text)
        m_Text->setText(text);
    else if (m_WorldText)
        m_WorldText->setText(text);
}

} // namespace QuilloTools::Actions
