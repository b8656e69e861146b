/*
 * Checks what each character and elfin changes in a battle: score, damage, combo, healing, fever
 * and experience. A test picks the pair, starts a short chart, and sets health, combo or gauge
 * just short of the point where the skill matters. It then plays or deliberately ignores the notes
 * and compares the outcome with the plain rules. Characters and elfins are given by their config
 * index.
 */
#include "battle/BattleSeams.h"
#include "battle/rules/FeverManager.h"
#include "runtime/config/ConfigManager.h"
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

constexpr int NO_ELFIN = -1;

class SkillsTest : public BattleTest {
protected:
    // The selection must be set before the battle starts, as the health check against the config
    // shows. The experience hook is replaced after the start, in time for the end of the stage.
    void StartWith(int character, int elfin, std::string_view noteLines) {
        m_Character = character;
        m_Elfin = elfin;
        StartBattle(noteLines);
        EXPECT_EQ(runner().GetHp(), ConfigManager::instance().GetConfigIntValue("character", character, "hp"));
        Service<BattleSeams>().progress.sendExp = [this](int amount) { m_Exp = amount; };
    }

    // Health changes only by differences here, so going from 200 to 10 adds -190.
    void SetHp(int hp) { runner().AddHp(hp - runner().GetHp()); }
    static FeverManager& fever() { return FeverManager::instance(); }

    // Stays empty as long as no experience is sent, which tells that apart from sending 0.
    std::optional<int> m_Exp;
};

// Combo and gauge are set after the start and before the tap, which then adds the last step: 99
// becomes a combo of 100, and a gauge of 97 or 117 gains 3 and reaches 100 or 120.
TEST_F(SkillsTest, ChangeWhatAPerfectScores) {
    const struct {
        int character;
        int elfin;
        const char* value;
        int comboBefore;
        float feverBefore;
        int score;
    } cases[] = {
        {0, NO_ELFIN, "01", 99, 0, 150},  // the combo bonus stops at a half,
        {7, NO_ELFIN, "01", 99, 0, 170},  // but not for her
        {3, NO_ELFIN, "21", 0, 0, 1200},  // a hidden note
        {3, NO_ELFIN, "23", 0, 0, 600},   // a music item
        {3, NO_ELFIN, "22", 0, 0, 900},   // a heart at full health
        {10, NO_ELFIN, "01", 0, 97, 150}, // her fever starts at 100
        {11, NO_ELFIN, "01", 0, 0, 125},  {0, 5, "01", 0, 117, 170}, {0, 6, "11", 0, 0, 780}, // the boss
        {0, 7, "01", 0, 0, 105},
    };
    for (const auto& [character, elfin, value, comboBefore, feverBefore, score] : cases) {
        StartWith(character, elfin, Notes(Ground, value, {4000}));
        stage().SetCombo(comboBefore, false);
        fever().AddFever(feverBefore);
        Tap(Ground, 4000);
        At(4500);
        EXPECT_EQ(tally().GetScore(), score) << "character " << character << ", elfin " << elfin << ", " << value;
    }
}

// A plain miss costs 30, so two cost 60. Elfin 1 brings each down to 24, and with elfin 2 only the
// first one hurts. A combo of -1 in the table means that it is not checked.
TEST_F(SkillsTest, ChangeWhatTwoMissesCost) {
    const struct {
        int character;
        int elfin;
        bool isInFever;
        int damage;
        int comboAfter;
    } cases[] = {
        {0, NO_ELFIN, true, 60, 0},  {4, NO_ELFIN, true, 0, -1},                       // invincible in a fever
        {8, NO_ELFIN, false, 60, 5}, {0, 1, false, 48, 0},       {0, 2, false, 30, 0}, // still invincible at the second
    };
    for (const auto& [character, elfin, isInFever, damage, comboAfter] : cases) {
        SCOPED_TRACE(fmt::format("character {}, elfin {}", character, elfin));
        StartWith(character, elfin, Notes(Ground, "01", {3000, 4500}));
        At(2500);
        stage().SetCombo(5, false);
        // A fever begun at 2500 still lasts when the second note is missed, shortly after 4500.
        fever().AddFever(isInFever ? 120 : 0);
        At(5000);
        EXPECT_EQ(runner().GetHpMax() - runner().GetHp(), damage);
        if (comboAfter >= 0) {
            EXPECT_EQ(stage().GetCombo(), comboAfter);
        }
    }
}

// The taps are all 100 ms late. The first three Greats are raised, and the fourth, at 4500, stays
// as it is.
TEST_F(SkillsTest, Character1TurnsThreeGreatsIntoPerfects) {
    StartWith(1, NO_ELFIN, Notes(Ground, "01", Every(500, 4)));
    TapAll(Ground, Every(500, 4, 3100));
    At(5000);
    EXPECT_EQ(tally().GetHitCountByResult(JudgeResult::Perfect), 3);
    EXPECT_EQ(ResultOf(Ground, 4500), JudgeResult::Great);
}

// Nothing is tapped, and the chart mixes single notes, a double, long notes and a block. True
// accuracy is 1 and the stage is won, but there is no full combo, no grade and no experience.
TEST_F(SkillsTest, Character2PlaysByHerselfAndEarnsNothing) {
    StartWith(2, NO_ELFIN,
              Notes(Ground, "01", {3000, 4000}) + Notes(Air, "01", {3500, 4000}) + LongNote(Air, "0F", 5000, 6000) +
                  Notes(Ground, "0H", {7000}) + LongNote(Ground, "0G", 9000, 10500));
    Play("wait 20");
    EXPECT_EQ(tally().GetTrueAccuracy(), 1);
    EXPECT_EQ(CountOf("Battle/OnVictory"), 1);
    EXPECT_EQ(CountOf("UI/OnFullCombo"), 0);
    EXPECT_EQ(stage().evaluate, "");
    EXPECT_EQ(m_Exp, std::nullopt);
}

TEST_F(SkillsTest, Character5EarnsHalfAsMuchAgain) {
    m_SongSeconds = 4;
    StartWith(5, NO_ELFIN, Notes(Ground, "01", {3000}));
    Tap(Ground, 3000);
    Play("wait 4");
    EXPECT_EQ(m_Exp, 150);
}

// The miss of the first note, near 3130, would be fatal and starts the chance, which ends near
// 18130. The note at 17000 falls inside it and costs nothing; the one at 19000 comes after it and
// ends the stage.
TEST_F(SkillsTest, Character6HasOneLastChanceOfFifteenSeconds) {
    m_SongSeconds = 22;
    StartWith(6, NO_ELFIN, Notes(Ground, "01", {3000, 17000, 19000}));
    SetHp(10);
    At(18500);
    EXPECT_EQ(runner().GetHp(), 1);
    EXPECT_EQ(CountOf("Battle/OnNoteMiss"), 0);
    At(19500);
    EXPECT_EQ(CountOf("Battle/OnFail"), 1);
}

// The hearts are collected without a tap. The first adds 200 because health is low; the second,
// from the same 10, adds the usual 80.
TEST_F(SkillsTest, Character9HealsMoreOnceWhenLow) {
    StartWith(9, NO_ELFIN, Notes(Ground, "22", {3000, 4000}));
    SetHp(10);
    At(3500);
    EXPECT_EQ(runner().GetHp(), 210);
    SetHp(10);
    At(4500);
    EXPECT_EQ(runner().GetHp(), 90);
}

TEST_F(SkillsTest, Character11DrainsAndElfin7MakesUpForIt) {
    const auto hpAfterTwoPerfects = [this](int elfin) {
        StartWith(11, elfin, Notes(Ground, "01", {3000, 5000, 9000}));
        TapAll(Ground, {3000, 5000});
        // The third note is still ahead at this point, so no miss mixes into the drain. The two
        // Perfects give back about 2 each with elfin 7.
        At(5050);
        return runner().GetHp();
    };
    EXPECT_EQ(hpAfterTwoPerfects(NO_ELFIN), 200 - 22);
    EXPECT_NEAR(hpAfterTwoPerfects(7), 200 - 22 + 4, 1);
}

// The two checks, 6.9 and 7.1 s after the gauge is filled, put the end of the fever at about seven
// seconds.
TEST_F(SkillsTest, Elfin0LengthensTheFever) {
    StartWith(0, 0, "");
    At(2000);
    fever().AddFever(120);
    At(8900);
    EXPECT_TRUE(fever().IsOnFeverState());
    At(9100);
    EXPECT_FALSE(fever().IsOnFeverState());
}

// The double at 5000 uses up one of the three rescues but adds two to the combo, which makes four.
// The note at 6000 is then missed as usual and costs 30.
TEST_F(SkillsTest, Elfin3TurnsThreeMissesIntoGreats) {
    StartWith(0, 3, Notes(Ground, "01", {3000, 5000, 6000}) + Notes(Air, "01", {4000, 5000}));
    At(5900);
    EXPECT_EQ(stage().GetCombo(), 4);
    for (const char* event : {"Battle/OnRobotDownHit", "Battle/OnRobotUpHit", "Battle/OnRobotDoubleHit"})
        EXPECT_EQ(CountOf(event), 1) << event;
    At(6500);
    EXPECT_EQ(runner().GetHp(), 270);
}

// The miss takes 70 down to 40, below fifty, and the revival adds 150.
TEST_F(SkillsTest, Elfin4RevivesFromBelowFifty) {
    m_SongSeconds = 22;
    StartWith(0, 4, Notes(Ground, "01", {3000}));
    SetHp(70);
    At(20000);
    EXPECT_EQ(runner().GetHp(), 40 + 150);
}

} // namespace
} // namespace GameLogic
