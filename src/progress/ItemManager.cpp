/*
 * Hands out collection pieces at a level-up and keeps the item records in the player data. Reward
 * climbs a ladder of rarities once per piece; the first rung with something to give draws a skin
 * or a picture at random, and AddItem then updates or creates the record. Locked rows are worked
 * out from the tables and the records at each step, so the second piece takes account of the
 * first. Both lists are shared with the player data, and Init must have fetched the items before
 * any other call.
 */
#include "progress/ItemManager.h"

#include <algorithm>
#include <array>

#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "progress/AchievementManager.h"
#include "progress/MessageManager.h"
#include "progress/Records.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {

namespace {

constexpr int PIECES_PER_LEVEL = 2;
// Neighbours form the rungs: ""/"c", "c"/"b", "b"/"a" and "a"/"s".
constexpr std::string_view RARITY_LADDER[] = {"", "c", "b", "a", "s"};

struct ItemType {
    std::string_view name;
    std::string_view unlockNotice;
};

/// In the order that the lists keep them in.
constexpr std::array<ItemType, 3> ITEM_TYPES{{
    {ItemManager::character, MessageManager::unlockRole},
    {ItemManager::elfin, MessageManager::unlockElfin},
    {ItemManager::loading, MessageManager::unlockLoading},
}};

// A type that isn't in the table gets rank 3, after all the known ones.
std::ptrdiff_t RankOfType(std::string_view type) {
    return std::ranges::find(ITEM_TYPES, type, &ItemType::name) - ITEM_TYPES.begin();
}

std::ptrdiff_t RankOfRecord(const Ref<IData>& record) {
    return RankOfType(record->Get<std::string>("type"));
}

// A null item is one without any piece yet, so it counts as locked.
bool IsUnlocked(const Ref<IData>& item) {
    return item && item->Get<bool>("isUnlock");
}

} // namespace

void ItemManager::Init() {
    m_Items = PlayerData::GetList("Account/Items");
}

void ItemManager::Reward() {
    m_RewardItems = PlayerData::GetList("Account/RewardItems");
    // Emptied even if nothing can be granted, so that the last level-up's pieces don't show again.
    m_RewardItems->items.clear();
    if (std::ranges::all_of(ITEM_TYPES, [this](const ItemType& type) { return LockedRows(type.name).empty(); }))
        return;

    // Taken before the pieces are granted. Comparing the counts afterwards tells a completed item
    // from one that merely gained a piece.
    const std::vector<int> ownedBefore =
        LinqUtils::Select(ITEM_TYPES, [this](const ItemType& type) { return CountUnlocked(type.name); });
    for (int piece = 0; piece < PIECES_PER_LEVEL; ++piece)
        ClimbLadder();
    if (m_RewardItems->items.empty())
        return;

    // Groups the pieces by type; being stable, the sort keeps pieces of one type in the order
    // drawn.
    std::ranges::stable_sort(m_RewardItems->items, {}, RankOfRecord);
    for (std::size_t i = 0; i < ITEM_TYPES.size(); ++i) {
        if (CountUnlocked(ITEM_TYPES[i].name) != ownedBefore[i])
            MessageManager::instance().Send(ITEM_TYPES[i].unlockNotice);
    }
    // Runs after the grants, so the achievements are tested against the enlarged collection.
    AchievementManager::instance().Do();
}

void ItemManager::ClimbLadder() {
    for (std::size_t rung = 1; rung < std::size(RARITY_LADDER); ++rung) {
        // Each piece starts again from the lowest rung, so the second can come from a higher one
        // if the first completed a rarity.
        if (OnStateReward(RARITY_LADDER[rung - 1], RARITY_LADDER[rung]))
            return;
    }
}

bool ItemManager::OnStateReward(std::string_view rarity, std::string_view nextRarity) {
    const auto lower = [&] { AddSkin(rarity); };
    const auto higher = [&] { AddSkin(nextRarity); };
    const auto picture = [&] { AddLoading(); };

    // A newcomer is helped to a second skin.
    if (rarity.empty()) {
        // With one character and no elfin the sum is 1 and this rung applies; with one of each it
        // is 2 and the climb goes on.
        if (CountUnlocked(character) + CountUnlocked(elfin) > 1)
            return false;
        RandomUtils::RandomEvent({0.75f, 0.25f}, {[&] { AddSkin("c"); }, picture});
        return true;
    }

    // The has flags mean that nothing is left to grant: no locked character or elfin of that
    // rarity, or no locked picture.
    const bool hasLower = IsComplete(rarity);
    const bool hasHigher = IsComplete(nextRarity);
    const bool hasPictures = LockedRows(loading).empty();
    // Locked pictures alone don't hold the climb at this rung.
    if (hasLower && hasHigher)
        return false;

    // Only choices with something left take part in the draw. If just the pictures are complete,
    // for example, the lower rarity gets two thirds and the higher one third.
    if (hasLower && hasPictures)
        higher();
    else if (hasLower)
        RandomUtils::RandomEvent({0.5f, 0.5f}, {higher, picture});
    else if (hasHigher && hasPictures)
        lower();
    else if (hasHigher)
        RandomUtils::RandomEvent({0.6667f, 0.3333f}, {lower, picture});
    else if (hasPictures)
        RandomUtils::RandomEvent({0.6667f, 0.3333f}, {lower, higher});
    else
        RandomUtils::RandomEvent({0.5f, 0.25f, 0.25f}, {lower, higher, picture});
    return true;
}

void ItemManager::AddSkin(std::string_view rarity) {
    const auto grant = [&](std::string_view type, std::string_view other) {
        // The type drawn gives way to the other if it has no locked row of this rarity: elfin is
        // drawn, no "b" elfin is locked, so a "b" character is granted. At least one of the two
        // must have such a row, since the draw below needs a row to choose.
        if (LockedRows(type).empty())
            std::swap(type, other);
        if (LockedRows(type, rarity).empty())
            std::swap(type, other);
        // Rows already begun are still locked and can be drawn again, which is how an item gathers
        // its pieces.
        AddItem(type, RandomUtils::Random(LockedRows(type, rarity)), 1);
    };
    RandomUtils::RandomEvent({0.5f, 0.5f}, {[&] { grant(elfin, character); }, [&] { grant(character, elfin); }});
}

void ItemManager::AddLoading() {
    AddItem(loading, RandomUtils::Random(LockedRows(loading)), 1);
}

void ItemManager::AddItem(std::string_view type, int index, int count) {
    if (const Ref<IData> item = Find(type, index)) {
        // Read before the piece is added. The flag isn't set here but read again after the count
        // changes, so "lockNew" marks only the piece that completes the item.
        const bool wasUnlocked = IsUnlocked(item);
        Records::Add(*item, "count", 1);
        if (!wasUnlocked && IsUnlocked(item))
            item->Set("lockNew", true);
    } else {
        const Ref<IData> begun = Make<Datas::Data>("Item");
        begun->Set("type", type);
        begun->Set("index", index);
        begun->Set("new", true);
        begun->Set("count", count);
        m_Items->items.insert(m_Items->items.begin() + PlaceFor(type, index), begun);
    }

    // One entry per piece, so two pieces of the same item appear twice.
    for (int piece = 0; m_RewardItems && piece < count; ++piece)
        m_RewardItems->items.push_back(Datas::Data::Of({{"type", type}, {"index", index}}));
}

Ref<IData> ItemManager::Find(std::string_view type, int index) const {
    return LinqUtils::Find(m_Items->items, [&](const Ref<IData>& item) {
        return item->Get<int>("index") == index && item->Get<std::string>("type") == type;
    });
}

bool ItemManager::IsOwned(std::string_view type, int index) const {
    return IsUnlocked(Find(type, index));
}

int ItemManager::CountUnlocked(std::string_view type) const {
    return LinqUtils::Count(LinqUtils::Where(m_Items->items, Records::With("type", type)), IsUnlocked);
}

std::vector<int> ItemManager::LockedRows(std::string_view type, std::string_view rarity) const {
    ConfigManager& tables = ConfigManager::instance();
    std::vector<int> rows;
    // Covers rows without a record as well as those begun but not completed, in ascending order.
    for (int row = 0; row < tables.GetRowCount(type); ++row) {
        const bool isWanted = rarity.empty() || tables.GetConfigStringValue(type, row, "rarity") == rarity;
        if (isWanted && !IsUnlocked(Find(type, row)))
            rows.push_back(row);
    }
    return rows;
}

bool ItemManager::IsComplete(std::string_view rarity) const {
    // A rarity that has no rows in either table counts as complete too.
    return LockedRows(character, rarity).empty() && LockedRows(elfin, rarity).empty();
}

/// The list is grouped by type. Within its group, an item goes just after or just before the last one.
std::ptrdiff_t ItemManager::PlaceFor(std::string_view type, int index) const {
    std::ptrdiff_t place = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(m_Items->items); ++i) {
        const Ref<IData>& item = m_Items->items[i];
        // For elfin 3 in a list of character 0, elfin 5, loading 1: the character sets place to 1,
        // elfin 5 keeps it at 1 as 5 > 3, and loading ranks later and changes nothing. Elfin 7
        // would get 2. An empty list gives 0.
        if (item->Get<std::string>("type") == type)
            place = item->Get<int>("index") <= index ? i + 1 : i;
        else if (RankOfRecord(item) < RankOfType(type))
            place = i + 1;
    }
    return place;
}

} // namespace GameLogic
