/*
 * Queues rewards and notices as records in the player data and pays them out when asked. Pay-out
 * runs in a chain: receiving an award queues experience pieces, receiving a piece raises
 * "Account/Exp" and may queue a level record, and receiving that level gives the item reward and
 * opens songs. Send and Receive pick the path by the type's text. Both work on m_Messages, which
 * Init or setMessages must have bound before either is called.
 */
#include "progress/MessageManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "progress/ItemManager.h"
#include "progress/Records.h"
#include "progress/StageManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

namespace {

constexpr int STAGE_ACHIEVEMENT_EXP = 20;

bool IsAward(std::string_view type) {
    return type == MessageManager::task || type == MessageManager::achievement ||
           type == MessageManager::stageAchievement;
}

/// Receiving one of these grants nothing: the thing is unlocked already.
bool IsNotice(std::string_view type) {
    // unlockStage is left out because receiving it does real work: it opens songs through
    // StageManager.
    return type == MessageManager::unlockLevel || type == MessageManager::unlockRole ||
           type == MessageManager::unlockElfin || type == MessageManager::unlockLoading;
}

/// The table of tasks or achievements has the name of their type.
std::optional<int> ExpOfAward(std::string_view type, const std::string& uid) {
    if (type == MessageManager::stageAchievement)
        return STAGE_ACHIEVEMENT_EXP;
    return TryParseInt(ConfigManager::instance().GetConfigStringValue(type, "uid", "reward", uid).value_or(""));
}

} // namespace

void MessageManager::Init() {
    gameObject().KeepAcrossScenes();
    m_Messages = PlayerData::GetList("Account/Messages");
}

Ref<IData> MessageManager::First(std::string_view type) const {
    return Records::Find(*m_Messages, "type", type);
}

bool MessageManager::available() const {
    return First(task) || First(achievement) || First(stageAchievement) || First(unlockLevel);
}

// Levels and items merge: sending 2 items and then 3 leaves one record with a count of 5. Awards
// are appended without a search, so the same uid sent twice makes two records, which ReceiveAward
// later removes together.
void MessageManager::Send(std::string_view type, const Value& msg) {
    if (type == exp)
        SendExp(msg.ToInt());
    else if (type == level || type == item)
        Records::Add(*Records::FindOrAppend(*m_Messages, "type", type), "count", msg.ToInt());
    else if (IsAward(type))
        m_Messages->items.push_back(Datas::Data::Of({{"type", type}, {"uid", msg.ToString()}}));
    else if (IsNotice(type) || type == unlockStage)
        m_Messages->items.push_back(Datas::Data::Of({{"type", type}}));
}

/// Experience stops at the largest int, so more than would take it there can never be paid. Leaving that out also
/// spares a huge amount from becoming millions of pieces.
int MessageManager::PayableExp() const {
    const auto pending = LinqUtils::Where(m_Messages->items, Records::With("type", exp));
    // A negative count is taken as 0, so that it can't make room for more experience than the
    // account can hold.
    const auto countOf = [](const Ref<IData>& piece) { return std::max(piece->Get<int>("count"), 0); };
    // With "Account/Exp" 50 below the largest int and one piece of 30 pending, 20 more can be
    // queued.
    const int promised =
        SaturatingAdd(PlayerData::Get<int>("Account/Exp"), LinqUtils::Fold(pending, countOf, SaturatingAdd));
    return SaturatingSubtract(std::numeric_limits<int>::max(), promised);
}

/// The first piece holds what is missing to the next level, and each later one a whole level.
void MessageManager::SendExp(int amount) {
    amount = std::min(amount, std::max(PayableExp(), 0));
    // With a "CurExp" of 30, firstCap is 70, and sending 200 queues pieces of 70, 100 and 30.
    // Sending 50 more then fills the last piece up to 80 instead of adding a fourth.
    const int firstCap = maxExp - PlayerData::Get<int>("Account/CurExp");
    const auto hasRoom = [firstCap](const Ref<IData>& piece) {
        const int count = piece->Get<int>("count");
        // A piece of exactly firstCap is full although it is below maxExp, since it already ends
        // at the next level.
        return count != firstCap && count < maxExp;
    };
    // The body runs once even for an amount of 0, which then appends a piece with a count of 0 if
    // no other has room.
    do {
        const auto pieces = LinqUtils::Where(m_Messages->items, Records::With("type", exp));
        // Until some piece holds exactly firstCap, the one being filled is the piece that
        // completes the current level. After that, each piece may take a whole level.
        const int cap = LinqUtils::Exists(pieces, Records::With("count", firstCap)) ? maxExp : firstCap;
        Ref<IData> piece = LinqUtils::Find(pieces, hasRoom);
        if (!piece)
            piece = m_Messages->items.emplace_back(Datas::Data::Of({{"type", exp}, {"count", 0}}));

        const int count = piece->Get<int>("count");
        piece->Set("count", std::min(SaturatingAdd(count, amount), cap));
        // What the piece had no room for is carried on. Zero or less means that everything fitted,
        // which ends the loop.
        amount = SaturatingSubtract(amount, SaturatingSubtract(cap, count));
    } while (amount > 0);
}

void MessageManager::Receive(std::string_view type, const std::string& uid) {
    if (type == exp) {
        ReceiveExp();
    } else if (type == level) {
        TakeFirst(level);
        // Goes through Receive again, so a level takes the same two branches as a caller who asks
        // for either half.
        Receive(item);
        Receive(unlockStage);
    } else if (type == item) {
        ItemManager::instance().Reward();
    } else if (type == unlockStage) {
        StageManager::instance().UnlockStage(true);
    } else if (IsNotice(type)) {
        std::erase_if(m_Messages->items, Records::With("type", type));
    } else if (IsAward(type)) {
        ReceiveAward(type, uid);
    }
}

void MessageManager::ReceiveExp() {
    const Ref<IData> piece = TakeFirst(exp);
    if (!piece)
        return;
    // Nothing here sets the level. It is read before and after the experience is written, and the
    // difference is what was gained, so this read must stay above the write.
    const int oldLevel = PlayerData::Get<int>("Account/Level");
    PlayerData::Set("Account/Exp", SaturatingAdd(PlayerData::Get<int>("Account/Exp"), piece->Get<int>("count")));
    if (const int gained = PlayerData::Get<int>("Account/Level") - oldLevel; gained != 0)
        Send(level, gained);
}

void MessageManager::ReceiveAward(std::string_view type, const std::string& uid) {
    // Duplicates go together while the reward below is queued once. They are removed before the
    // reward is looked up, so an award without one leaves the queue too, with only the log entry
    // to show for it.
    std::erase_if(m_Messages->items, [&](const Ref<IData>& message) {
        return message->Get<std::string>("type") == type && message->Get<std::string>("uid") == uid;
    });
    if (const std::optional<int> reward = ExpOfAward(type, uid))
        SendExp(*reward);
    else
        Log::Error("The table \"{}\" has no reward for \"{}\"", type, uid);
}

Ref<IData> MessageManager::TakeFirst(std::string_view type) {
    // Holds its own Ref to the record, since the caller still reads it after it has left the list.
    const Ref<IData> message = First(type);
    std::erase(m_Messages->items, message);
    return message;
}

} // namespace GameLogic
