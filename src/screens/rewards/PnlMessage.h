#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Framework.h"

namespace Engine {
class Button;
}

namespace GameLogic {

/// Lists the notices that are pending when it is shown, one after the other, and receives each as its entry appears,
/// which queues its experience. Hiding it ends the pass: what has not appeared stays in the queue. A notice that can't
/// be read is dropped with an error, and whatever fails, the done button comes, since it is the only way out.
class PnlMessage : public Component {
public:
    static void Describe(TypeBuilder<PnlMessage>& type);

    /// Clears the list, saves and closes the panel.
    void FinishMessage();

    // The entries' templates. The first three have their first text filled in.
    Handle<GameObject> task;
    Handle<GameObject> achievement;
    Handle<GameObject> stageAchievement;
    Handle<GameObject> unlockLevel;
    Handle<GameObject> unlockRole;
    Handle<GameObject> unlockElfin;
    Handle<GameObject> unlockLoading;

    Handle<Transform> layout;
    /// Hidden until `closeGap` seconds after the last entry.
    Handle<Button> btnDone;
    /// Seconds between two entries.
    float gap = 0.5f;
    float closeGap = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Notice {
        std::string type;
        std::string uid;
    };

    /// Null for a type of message that is not a notice.
    const Handle<GameObject>* TemplateFor(std::string_view type) const;
    void ShowNotices();
    void ShowDoneButton() const;
    std::vector<Notice> PendingNotices() const;
    void AddEntry(const Notice& notice, int position) const;
    void Schedule(std::function<void()> step, float seconds);

    std::vector<TaskHandle> m_Steps;
};

} // namespace GameLogic
