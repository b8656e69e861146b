/*
 * Looks the Text component up once, on construction, and passes reads and writes to it without
 * searching for it again.
 */
#include "behaviour/actions/TextTarget.h"

#include "engine/ui/Text.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

TextTarget::TextTarget(const Value& object) : m_Text(GameUtils::GetObject<Text>(object)) {}

std::string TextTarget::text() const {
    return m_Text ? m_Text->text() : "";
}

void TextTarget::setText(const std::string& text) const {
    if (m_Text)
        m_Text->setText(text);
}

} // namespace QuilloTools::Actions
