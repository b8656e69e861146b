#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/IData.h"

namespace GameLogic {

/// The player's collection, and what a level-up adds to it. Characters and elfins are "skins" and have a rarity;
/// everything is collected in pieces. The records of "Account/Items" follow the data template "Item".
class ItemManager : public Singleton<ItemManager> {
public:
    // The types of item. Each is also the name of its table, where an item's index is its row.
    static constexpr char character[] = "character";
    static constexpr char elfin[] = "elfin";
    static constexpr char loading[] = "loading";

    /// A level-up's reward: up to two pieces, from the lowest rarities that are incomplete. Lists them in
    /// "Account/RewardItems", and queues a notice for each type of which an item was completed.
    void Reward();
    /// One rung of the rarity ladder, whose lowest has the empty rarity. True when it granted something.
    bool OnStateReward(std::string_view rarity, std::string_view nextRarity);
    /// One piece of a character or an elfin that is still locked.
    void AddSkin(std::string_view rarity);
    /// One piece of a loading picture that is still locked.
    void AddLoading();
    /// A new item starts with `count` pieces; one that has been begun gains a single piece.
    void AddItem(std::string_view type, int index, int count);

    /// None until the player has a piece of it.
    Ref<IData> Find(std::string_view type, int index) const;
    /// True once the player has every piece of it, which is when it can be chosen.
    bool IsOwned(std::string_view type, int index) const;
    int CountUnlocked(std::string_view type) const;

private:
    void Init() override;

    /// Grants one piece, from the lowest rung that has one.
    void ClimbLadder();
    /// The rows of the type's table that are not owned yet; of any rarity when none is given.
    std::vector<int> LockedRows(std::string_view type, std::string_view rarity = {}) const;
    bool IsComplete(std::string_view rarity) const;
    std::ptrdiff_t PlaceFor(std::string_view type, int index) const;

    Ref<RecordList> m_Items;
    /// None until the first `Reward`, so that grants made in other ways are not shown as a level-up's.
    Ref<RecordList> m_RewardItems;
};

} // namespace GameLogic
