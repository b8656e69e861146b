/*
 * Execute fills the template and passes the text to Show, which either writes it or, for a number
 * with a duration, registers a loop that rewrites the text at each update. The looper is kept so
 * that Exit, Pause and Resume can reach a count that is under way.
 */
#include "behaviour/actions/SetText.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

void SetText::Describe(TypeBuilder<SetText>& type) {
    type.Field("object", &SetText::m_Object);
    type.Field("value", &SetText::value);
    type.Field("datas", &SetText::m_Datas);
    type.Field("duration", &SetText::m_Duration);
    type.Field("curve", &SetText::m_Curve);
}

Handle<Text> SetText::object() const {
    return GameUtils::GetObject<Text>(m_Object.result());
}

void SetText::Execute() {
    const std::string filled = FillTemplate();
    // Before the first Show the original text is empty as well, so the target is left untouched.
    const std::string text = filled.empty() ? m_OriginText : filled;
    if (!text.empty())
        Show(text);
}

// Data fill the marks in order, and a mark without a datum vanishes: "%s/%s" gives "3/10" for 3
// and 10, but "3/" for 3 alone.
std::string SetText::FillTemplate() const {
    std::string text;
    for (std::size_t i = 0, start = 0;; ++i) {
        const bool hasDatum = i < m_Datas.size();
        const std::string datum = hasDatum ? ResultOf(m_Datas[i]).ToString() : "";
        if (hasDatum && datum.empty())
            return "";
        const std::size_t mark = value.find(tmpStr, start);
        // After the last mark the count is larger than what is left, and append stops at the end
        // of the string.
        text.append(value, start, mark - start);
        if (mark == std::string::npos)
            return text;
        text += datum;
        start = mark + tmpStr.size();
    }
}

void SetText::Show(const std::string& text) {
    const Handle<GameObject> target = GameUtils::GetObject<GameObject>(m_Object.result());
    if (!target)
        return;
    // Taken once, before the first write, so that the original isn't one of this action's own
    // texts.
    if (!m_Text) {
        m_Text = TextTarget(target);
        m_OriginText = m_Text.text();
    }

    // Named after the target, so that actions on the same one find each other's loop. It is
    // stopped for plain text too, which it would overwrite.
    const std::string loopName = "TextChange" + std::to_string(target->instanceId());
    LoopManager::instance().UnregLoop(loopName);
    const std::optional<float> number = TryParseFloat(text);
    // A loop keeps the step that it was made with, so one made while time stands still would never move.
    if (m_Text && number && duration() > 0 && LoopManager::StepOf(LoopManager::LoopType::Update) > 0)
        CountUp(loopName, *number);
    else
        m_Text.setText(text);
}

void SetText::CountUp(const std::string& loopName, float end) {
    const float initial = TryParseFloat(m_Text.text()).value_or(0);
    const float seconds = duration();
    const auto step = [=, text = m_Text, curve = CurveOf(m_Curve)](float runTime) {
        // The clamp holds the end value when the last step runs past the duration. Without a
        // curve, 10 to 20 shows 15 at half time.
        const float progress = Clamp01(curve ? curve->Evaluate(runTime / seconds) : runTime / seconds);
        text.setText(std::to_string(RoundToInt(initial + (end - initial) * progress)));
    };
    m_Looper = LoopManager::instance().RegLoop(loopName, step, LoopManager::LoopType::Update, seconds);
}

void SetText::Exit() {
    if (m_Looper)
        LoopManager::instance().UnregLoop(m_Looper->uid());
}

void SetText::SetPaused(bool isPaused) {
    if (m_Looper)
        m_Looper->isPause = isPaused;
}

} // namespace QuilloTools::Actions
