/*
 * Shows a tip by activating its object at once and setting the label through a delayed task.
 */
#include "screens/menus/ShowText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

void ShowText::Describe(TypeBuilder<ShowText>& type) {
    type.Field("text", &ShowText::m_Text);
    type.Method("Show", &ShowText::Show);
}

void ShowText::Show(const std::string& info) {
    gameObject().SetActive(true);
    // Captures copies, since the caller's string may be gone when the task runs, and tests the
    // handle in case the label is too.
    const auto fill = [text = m_Text, info] {
        if (text)
            text->setText(info);
    };
    CoroutineManager::instance().Delay(fill, 1, false);
}

} // namespace GameLogic
