#pragma once

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "behaviour/actions/TextTarget.h"
#include "runtime/time/LoopManager.h"

namespace QuilloTools::Actions {

/// Fills a template from variables and shows it; with a duration, a number counts up from the one that is showing.
/// An empty datum brings back the text that the target had at first.
class SetText : public Action {
public:
    /// Marks an insertion point.
    static constexpr std::string_view tmpStr = "%s";

    static void Describe(TypeBuilder<SetText>& type);

    /// The target's UI text, or none.
    Handle<Text> object() const;

    float duration() const override { return FloatOf(m_Duration); }
    /// Shows the text already.
    void Enter() override { Execute(); }
    /// Stops any count-up on the target, another action's too.
    void Execute() override;
    void Exit() override;
    void Pause() override { SetPaused(true); }
    void Resume() override { SetPaused(false); }

    std::string value{tmpStr};

private:
    std::string FillTemplate() const;
    void Show(const std::string& text);
    void CountUp(const std::string& loopName, float end);
    void SetPaused(bool isPaused);

    Target m_Object;
    Ref<IVariable> m_Curve;
    Ref<IVariable> m_Duration;
    std::vector<Ref<IVariable>> m_Datas;

    TextTarget m_Text;
    std::string m_OriginText;
    std::shared_ptr<LoopManager::Looper> m_Looper;
};

} // namespace QuilloTools::Actions
