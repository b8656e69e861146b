/*
 * Calls the getters registered with EntityManager directly, with no interface around them, and
 * checks their answers. A getter is either plain or takes a list of parameters, and both kinds sit
 * in one map. The game has to be started before they are asked.
 */
#include "engine/core/Errors.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/JsonUtils.h"
#include "progress/TaskManager.h"
#include "runtime/MainManager.h"
#include "runtime/events/EntityManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

class CustomDefinesTest : public GameTest {
protected:
    static Value Get(std::string_view name, const std::vector<Value>& arguments) {
        // Works only for getters that take parameters; std::get throws for a plain one.
        return std::get<EntityManager::ParamGetter>(*EntityManager::instance()[name])(arguments);
    }
};

TEST_F(CustomDefinesTest, EveryGetterAnswersBeforeTheFirstBattle) {
    StartGame();
    for (const auto& [name, getter] : EntityManager::instance().entities) {
        const auto* plain = std::get_if<EntityManager::PlainGetter>(&getter);
        EXPECT_FALSE((plain ? (*plain)() : Get(name, {})).isNone()) << name;
    }
}

TEST_F(CustomDefinesTest, GettersReadAndCheckTheirParameters) {
    StartGame();
    // Numbers arrive as text. -1 must not count as odd, although it isn't divisible by 2.
    for (const auto& [number, isOdd] : {std::pair{"3", true}, {"2", false}, {"-1", false}})
        EXPECT_EQ(Get("UI/IsDoubleIndex", {number}), Value(isOdd)) << number;
    EXPECT_EQ(Get("UI/StageAchievements", {"difficulty"}), Value(1));
    EXPECT_THROW(Get("UI/BMSIsIdxSelected", {"0"}), InvalidCastError);
}

TEST_F(CustomDefinesTest, TheTimeToTheNextTaskIsInWholeSeconds) {
    StartGame();
    // The extra quarter of a second is cut from the answer and leaves room for a little time to
    // pass before the getter is asked.
    const DateTime due = MainManager::instance().dateTime.AddSeconds(5 * 3600 + 3 * 60 + 7.25);
    PlayerData::Set("Task/RefreshTime", JsonUtils::Serialize(due));
    TaskManager::instance().Reset();
    EXPECT_EQ(Get("UI/TaskRefreshTime", {}), Value("05:03:07"));
}

} // namespace
} // namespace GameLogic
