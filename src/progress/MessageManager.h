#pragma once

#include "foundation/SingletonMonoBehaviour.h"
#include "foundation/data/IData.h"

namespace GameLogic {

/// The queue of rewards and notices that the player has yet to be shown. It is part of the player data, so what is
/// pending at a save is still there after a restart; saving is up to the callers.
///
/// Every record has a "type". Experience, levels and items have a "count"; tasks and both kinds of achievement have a
/// "uid"; the unlock notices have nothing more.
class MessageManager : public SingletonMonoBehaviour<MessageManager> {
public:
    // The types. Saved data holds these texts, odd spelling included.
    static constexpr char task[] = "task";
    static constexpr char achievement[] = "achievement";
    static constexpr char stageAchievement[] = "stage_achievement";
    static constexpr char level[] = "level";
    static constexpr char exp[] = "exp";
    static constexpr char item[] = "item";
    static constexpr char unlockStage[] = "unlockStage";
    static constexpr char unlockLevel[] = "unlockLevel"; ///< A song's master chart has opened.
    static constexpr char unlockRole[] = "unlockRole";
    static constexpr char unlockElfin[] = "unlockElfin";
    static constexpr char unlockLoading[] = "unloadLoading";

    /// The experience of one whole level.
    static constexpr int maxExp = 100;

    /// Binds the queue to the player data. Call it again after a wipe.
    void Init() override;

    /// "Account/Messages" itself, oldest first.
    const Ref<RecordList>& messages() const { return m_Messages; }
    void setMessages(Ref<RecordList> messages) { m_Messages = std::move(messages); }
    /// The oldest record of that type, or none.
    Ref<IData> First(std::string_view type) const;

    /// Whether a task, an achievement of either kind or an opened master chart waits to be shown.
    bool available() const;

    /// `msg` is the amount or the uid. Experience is queued in pieces that end where a level does, and amounts of
    /// levels and items are added to their pending record. An unknown type is ignored. Experience that would take the
    /// account and its pending pieces past the largest int is not queued, since it could never be paid.
    void Send(std::string_view type, const Value& msg = {});

    /// Hands a message out and takes it off the queue.
    ///
    ///     exp                   the oldest piece goes to the account, and queues the levels that it gains
    ///     level                 one level's item reward, then the songs that it opens
    ///     item, unlockStage     either half of that; no record is touched
    ///     task, achievements    every record with that `uid` goes, and its experience is queued once
    ///     unlock notices        every record of the type goes
    void Receive(std::string_view type, const std::string& uid = {});

private:
    int PayableExp() const;
    void SendExp(int amount);
    void ReceiveExp();
    void ReceiveAward(std::string_view type, const std::string& uid);

    Ref<IData> TakeFirst(std::string_view type);

    Ref<RecordList> m_Messages;
};

} // namespace GameLogic
