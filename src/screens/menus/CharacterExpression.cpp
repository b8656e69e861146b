/*
 * On a click, draws a weighted random expression for the selected character, animates the model,
 * shows a line in the bubble and speaks it. The end states follow after the length of the voice
 * clip. Expressions are cached for one character and one language, and reloaded at the next draw
 * after either changes. Disabling the component stops both the voice and the pending end.
 */
#include "screens/menus/CharacterExpression.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/RandomUtils.h"
#include "foundation/utils/UIEventUtils.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/localization/LocalizationSettings.h"

namespace GameLogic {

using GeneralLocalization::LocalizationSettings;

namespace {

constexpr int BASE_LAYER = 0;
constexpr int EXPRESSION_LAYER = 1;

/// Empty when the table, the row or the cell is missing.
Json ExpressionsOf(int character, bool localized) {
    // A character index outside the table, including a negative one, counts as a missing row.
    const ConfigManager::Table table = ConfigManager::instance().GetJson("character", localized);
    if (!table || character < 0 || character >= std::ssize(*table))
        return Json::array();
    return (*table)[character].value("expressions", Json::array());
}

int TicketsOf(const Expression& expression) {
    return std::max(0, RoundToInt(std::ceil(expression.weight * 1000.0f)));
}

} // namespace

void CharacterExpression::Describe(TypeBuilder<CharacterExpression>& type) {
    type.Field("characterPivot", &CharacterExpression::m_CharacterPivot);
    type.Field("text", &CharacterExpression::m_Text);
    type.Field("bubbleAnimator", &CharacterExpression::m_BubbleAnimator);
    type.Method("Express", &CharacterExpression::Express);
}

void CharacterExpression::OnCreated() {
    UIEventUtils::OnEvent(gameObject(), PointerEventType::Click, [self = Handle(this)](const PointerEvent&) {
        if (self)
            self->Express();
    });
}

// The bubble may have been left open when the component was disabled, since that cancels the
// pending end. It is hidden here for a fresh start.
void CharacterExpression::OnEnabled() {
    PlayOnCharacter("BgmStandby", BASE_LAYER);
    if (m_BubbleAnimator)
        m_BubbleAnimator->gameObject().SetActive(false);
}

void CharacterExpression::OnDisabled() {
    m_Voice.Stop();
    m_PendingEnd.Stop();
}

// A click is ignored while a voice is speaking, but an expression without a voice can be replaced
// at once.
void CharacterExpression::Express() {
    if (m_Voice.isSpeaking())
        return;
    const Expression* expression = RandomExpression();
    if (!expression)
        return;

    // Otherwise the end of the previous expression could fire during the new one and cut it short.
    m_PendingEnd.Stop();
    PlayOnCharacter(expression->animName + "_Start", EXPRESSION_LAYER);
    const float length = Say(*expression);
    // The name is copied because `expression` points into `m_Expressions`, which may be reloaded
    // before the delay is over.
    const auto end = [self = Handle(this), animName = expression->animName] {
        if (self)
            self->EndExpression(animName);
    };
    m_PendingEnd = CoroutineManager::instance().Delay(end, length);
}

// Gives the length of the voice clip, or 0 when nothing is spoken. An expression without texts
// opens no bubble and plays no voice, even if it has audio names.
float CharacterExpression::Say(const Expression& expression) {
    if (expression.texts.empty())
        return 0;
    if (m_BubbleAnimator) {
        m_BubbleAnimator->gameObject().SetActive(true);
        m_BubbleAnimator->Play("TalkBubbleStart", BASE_LAYER);
    }
    // The same number picks the text and its audio, so the two lists must run in parallel. The
    // upper bound has to be exclusive for the number to be a valid index.
    const int line = RandomUtils::Random(0, static_cast<int>(expression.texts.size()));
    m_Text->setText(expression.texts[line]);

    // The audio list may be shorter: with three texts and one audio name, the second and third
    // lines are shown without a voice.
    if (line >= std::ssize(expression.audioNames))
        return 0;
    const Ref<AudioClip> clip = AssetBundleManager::instance().LoadFromName<AudioClip>(expression.audioNames[line]);
    if (!clip)
        return 0;
    m_Voice.Speak(clip);
    return clip->length();
}

void CharacterExpression::EndExpression(const std::string& animName) const {
    PlayOnCharacter(animName + "_End", EXPRESSION_LAYER);
    if (m_BubbleAnimator)
        m_BubbleAnimator->Play("TalkBubbleEnd", BASE_LAYER);
}

// Looks the animator up at each call, so a model that was swapped under the pivot is picked up.
// Without one, nothing is played.
void CharacterExpression::PlayOnCharacter(const std::string& state, int layer) const {
    if (const Handle<Animator> animator = m_CharacterPivot->GetComponentInChildren<Animator>())
        animator->Play(state, layer);
}

// The pointer leads into `m_Expressions` and holds only until the next reload. It is null when no
// expression has a ticket.
const Expression* CharacterExpression::RandomExpression() {
    const int character = PlayerData::Get<int>("Account/SelectedRoleIndex");
    const std::string language = LocalizationSettings::instance().GetActiveOption(LocalizationSettings::LANGUAGE);
    // Both keys are stored before the load, because `LoadExpressions` reads the character from
    // `m_CharacterIdx`.
    if (character != m_CharacterIdx || language != m_Language) {
        m_CharacterIdx = character;
        m_Language = language;
        LoadExpressions();
    }

    int tickets = 0;
    for (const Expression& expression : m_Expressions)
        tickets += TicketsOf(expression);
    // Walks through the tickets until the drawn number falls below zero. With weights 0.25 and 0.5
    // there are 750 tickets: 249 drops to -1 at the first expression, while 250 drops to 0 there
    // and goes on to the second.
    int drawn = RandomUtils::Random(0, tickets);
    for (const Expression& expression : m_Expressions) {
        drawn -= TicketsOf(expression);
        if (drawn < 0)
            return &expression;
    }
    return nullptr;
}

void CharacterExpression::LoadExpressions() {
    using Texts = std::vector<std::string>;
    // The plain table supplies animation, audio and weight. The localized one supplies only texts,
    // as one array for each expression, matched by position, so both must list the expressions in
    // the same order.
    const Json records = ExpressionsOf(m_CharacterIdx, false);
    const Json lines = ExpressionsOf(m_CharacterIdx, true);

    m_Expressions.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Json& record = records[i];
        // An expression with no array in the localized table falls back to the texts in its own
        // record.
        const bool isTranslated = i < lines.size() && lines[i].is_array();
        // Missing keys give empty values. A record without a weight gets 0, so it is loaded but
        // never drawn.
        m_Expressions.push_back({.animName = record.value("animName", ""),
                                 .audioNames = record.value("audioNames", Texts()),
                                 .texts = isTranslated ? lines[i].get<Texts>() : record.value("texts", Texts()),
                                 .weight = record.value("weight", 0.0f)});
    }
}

} // namespace GameLogic
