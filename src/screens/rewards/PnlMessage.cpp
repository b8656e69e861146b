/*
 * Turns the pending messages into a timed list of entries. Enabling the panel copies the readable
 * notices out of the queue and schedules a step for each, which adds an entry under the layout and
 * then receives the message; the last step also schedules the done button. The handles of these
 * steps gather in `m_Steps`, so that OnDisabled can stop what has not run yet.
 */
#include "screens/rewards/PnlMessage.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/StringUtils.h"
#include "progress/MessageManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/rewards/RewardTables.h"

namespace GameLogic {
namespace {

/// The uid is the song's, a column and a place in that column's list: "0-12-hard-2".
std::optional<std::string> StageAchievementText(const std::string& uid) {
    const std::vector<std::string> parts = StringUtils::Split(uid, '-');
    // Fewer than three parts can't name a song, a column and a place, and with a single part
    // `size() - 2` would wrap around.
    if (parts.size() < 3)
        return std::nullopt;
    const std::string& column = parts[parts.size() - 2];
    // The song's uid may contain dashes itself, so it is cut off before the last "-column-"
    // instead of being taken from the parts: in "0-12-hard-2" that is "-hard-" at index 4, which
    // leaves "0-12".
    const std::string songUid = uid.substr(0, uid.rfind(fmt::format("-{}-", column)));
    const Json* texts = ConfigManager::instance().GetConfigToken("stage_achievement", "uid", column, songUid);
    const std::optional<int> place = TryParseInt(parts.back());
    // The place counts from zero, so "0-12-hard-2" needs a list of at least three texts. It can't
    // be negative, since a minus sign would have been split off as a separator.
    if (!texts || !texts->is_array() || !place || *place >= std::ssize(*texts))
        return std::nullopt;
    return (*texts)[*place].get<std::string>();
}

/// None for a notice whose template says it all.
std::optional<std::string> TextOf(std::string_view type, const std::string& uid) {
    if (type == MessageManager::achievement)
        return fmt::format("<color=#FFCA5FFF>{0}</color>    {1}", AchievementCell(uid, "title"),
                           AchievementCell(uid, "description"));
    if (type == MessageManager::task)
        return TaskDescription(uid);
    if (type == MessageManager::stageAchievement)
        return StageAchievementText(uid);
    return std::nullopt;
}

} // namespace

void PnlMessage::Describe(TypeBuilder<PnlMessage>& type) {
    type.Field("task", &PnlMessage::task);
    type.Field("achievement", &PnlMessage::achievement);
    type.Field("stageAchievement", &PnlMessage::stageAchievement);
    type.Field("unlockLevel", &PnlMessage::unlockLevel);
    type.Field("unlockRole", &PnlMessage::unlockRole);
    type.Field("unlockElfin", &PnlMessage::unlockElfin);
    type.Field("unlockLoading", &PnlMessage::unlockLoading);
    type.Field("layout", &PnlMessage::layout);
    type.Field("btnDone", &PnlMessage::btnDone);
    type.Field("gap", &PnlMessage::gap);
    type.Field("closeGap", &PnlMessage::closeGap);
    type.Method("FinishMessage", &PnlMessage::FinishMessage);
}

void PnlMessage::FinishMessage() {
    // The panel closes whatever else fails, since it covers the menus.
    Guarded("Clearing the notices", [this] {
        for (const Ref<GameObject>& entry : layout->gameObject().children())
            entry->Destroy();
    });
    Guarded("Saving the notices", [] { DataManager::instance().Save(); });
    gameObject().SetActive(false);
}

void PnlMessage::OnEnabled() {
    Guarded("Hiding the done button", [this] { btnDone->gameObject().SetActive(false); });
    // A failure here may leave the last step unscheduled, and the button with it, so the button is
    // shown at once.
    if (!Guarded("Listing the notices", [this] { ShowNotices(); }))
        ShowDoneButton();
}

void PnlMessage::ShowNotices() {
    // Counted before PendingNotices, which erases from this same list: two unreadable messages
    // take the count from 2 to 0.
    const std::size_t pending = MessageManager::instance().messages()->count();
    const std::vector<Notice> notices = PendingNotices();
    // Only unreadable notices were pending, and they are gone: there is nothing to wait for.
    if (notices.empty() && MessageManager::instance().messages()->count() < pending)
        ShowDoneButton();
    for (int i = 0; i < std::ssize(notices); ++i) {
        // The step runs after this call has returned, so it holds its own copy of the notice.
        const auto step = [self = Handle(this), notice = notices[i], i, isLast = i + 1 == std::ssize(notices)] {
            // The done button is the only way out, so nothing that goes wrong with a notice may keep it hidden.
            Guarded("Showing a notice", [&] { self->AddEntry(notice, i); });
            // Guarded apart from the entry, so that a notice whose entry failed is received all
            // the same.
            Guarded("Receiving a notice", [&] { MessageManager::instance().Receive(notice.type, notice.uid); });
            if (isLast)
                self->Schedule([self] { self->ShowDoneButton(); }, self->closeGap);
        };
        // With three notices and a `gap` of 0.5 the entries come at 0, 0.5 and 1 second, and a
        // `closeGap` of 1 then brings the button at about 2 seconds.
        Schedule(step, static_cast<float>(i) * gap);
    }
}

void PnlMessage::OnDisabled() {
    // The exchange leaves the list empty for the next pass. Steps that have already run are still
    // in it and are stopped along with the waiting ones.
    for (const TaskHandle& step : std::exchange(m_Steps, {}))
        step.Stop();
}

// The result points at the panel's own field, so null means an unknown type and not a template
// that is unset.
const Handle<GameObject>* PnlMessage::TemplateFor(std::string_view type) const {
    const std::pair<std::string_view, const Handle<GameObject>*> templates[] = {
        {MessageManager::task, &task},
        {MessageManager::achievement, &achievement},
        {MessageManager::stageAchievement, &stageAchievement},
        {MessageManager::unlockLevel, &unlockLevel},
        {MessageManager::unlockRole, &unlockRole},
        {MessageManager::unlockElfin, &unlockElfin},
        {MessageManager::unlockLoading, &unlockLoading},
    };
    for (const auto& [noticeType, entry] : templates) {
        if (noticeType == type)
            return entry;
    }
    return nullptr;
}

void PnlMessage::ShowDoneButton() const {
    btnDone->gameObject().SetActive(true);
}

/// A message that can't be read leaves the queue, or the menus would open this panel for it again and again.
std::vector<PnlMessage::Notice> PnlMessage::PendingNotices() const {
    std::vector<Notice> notices;
    // A message is erased only where reading it failed. Those of other types are read without
    // error, find no template and stay in the queue.
    std::erase_if(MessageManager::instance().messages()->items, [&](const Ref<IData>& message) {
        return !Guarded("Reading a notice", [&] {
            const auto type = message->Get<std::string>("type");
            if (TemplateFor(type))
                notices.push_back({type, DataUtils::Exists(*message, "uid") ? message->Get<std::string>("uid") : ""});
        });
    });
    return notices;
}

void PnlMessage::AddEntry(const Notice& notice, int position) const {
    const std::optional<std::string> text = TextOf(notice.type, notice.uid);
    // A stage achievement whose text can't be found gets no entry, though its step still receives
    // it. Other notices without a text go on, as their template speaks for them.
    if (!text && notice.type == MessageManager::stageAchievement)
        return;
    // TemplateFor can't give null here, as PendingNotices lists only types that have a template.
    const Handle<GameObject> entry = GameObject::Instantiate(**TemplateFor(notice.type), &layout->gameObject());
    entry->setSiblingIndex(position);
    if (const Handle<Text> label = entry->GetComponentInChildren<Text>(); label && text)
        label->setText(*text);
}

void PnlMessage::Schedule(std::function<void()> step, float seconds) {
    // The delay is not told about the panel, so its handle is kept for OnDisabled to stop.
    const TaskHandle pending = CoroutineManager::instance().Delay(std::move(step), seconds);
    m_Steps.push_back(pending);
}

} // namespace GameLogic
