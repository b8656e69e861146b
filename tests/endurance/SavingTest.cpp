/*
 * Checks that a save survives a kill, a full disk and a read-only folder. Each test forks the
 * running game, lets the child save under bad conditions, waits for its end and then restarts the
 * game in the parent to see what is on disk. Both saved values carry the same step number, so
 * unequal values give away a partial save.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

#include "endurance/Rounds.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Service.h"
#include "foundation/data/DataManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

class SavingTest : public GameTest {
protected:
    SavingTest() {
        // The process id keeps test runs at the same time out of each other's saves.
        m_Options.game.savesFolder = fmt::format("{}vorlaine-saving-{}", testing::TempDir(), getpid());
        StartGame();
        SaveProgress(1);
    }
    ~SavingTest() override {
        // The game stops first, so that it can't write into the folder while it is being removed.
        StopGame();
        std::filesystem::remove_all(m_Options.game.savesFolder);
    }

    /// Two data objects, so that half a save would show.
    static void SaveProgress(int step) {
        PlayerData::Set("Account/Exp", step);
        PlayerData::Set("GameConfig/Offset", step);
        DataManager::instance().Save();
        Service<Preferences>().Flush();
    }

    /// Runs `work` in a copy of the game, which never shuts down. Gives its process id.
    template <class Work>
    static pid_t Fork(Work work) {
        // The child leaves through _exit, which skips destructors; otherwise the fixture's
        // destructor would delete the folder the parent still needs.
        const pid_t child = fork();
        if (child == 0)
            _exit(work());
        return child;
    }

    // Gives the raw status of waitpid: 0 only for a normal exit with code 0, while a code of 1
    // shows as 256.
    static int ExitStatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    /// Restarts the game and tells which step it comes back with.
    int SavedStep() {
        StartGame();
        EXPECT_EQ(PlayerData::Get<int>("GameConfig/Offset"), PlayerData::Get<int>("Account/Exp"));
        return PlayerData::Get<int>("Account/Exp");
    }
};

} // namespace

TEST_F(SavingTest, KilledAtAnyMomentTheGameComesBackWithAWholeSave) {
    std::mt19937 random(1);
    int step = 1;
    for (int round = Rounds(8); round > 0; --round) {
        const pid_t child = Fork([step]() -> int {
            for (int next = step + 1;; ++next)
                SaveProgress(next);
        });
        usleep(random() % 60'000);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the save is read.
        ExitStatusOf(child);

        const int saved = SavedStep();
        // Equal is fine, as the child may die before its first save finishes. A smaller step would
        // mean that a finished save was lost.
        ASSERT_GE(saved, step);
        step = saved;
    }
}

TEST_F(SavingTest, AFullDiskIsLoggedAndKeepsTheOldSave) {
    const pid_t child = Fork([this] {
        const rlimit almostNothing{100, 100};
        // Writing past the size limit raises this signal, which would end the child. Ignored, it
        // lets the write fail with an error that the game can log.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &almostNothing);
        SaveProgress(2);
        return TakeErrors().size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(ExitStatusOf(child), 0);
    EXPECT_EQ(SavedStep(), 1);
}

TEST_F(SavingTest, AReadOnlyFolderIsLoggedAndKeepsTheOldSave) {
    using std::filesystem::perms;
    std::filesystem::permissions(m_Options.game.savesFolder, perms::owner_read | perms::owner_exec);
    const pid_t child = Fork([this] {
        // Permissions don't bind the superuser.
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0)
            return 2;
        SaveProgress(2);
        return TakeErrors().size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(ExitStatusOf(child), 0);
    // Restored before the restart, and so that the destructor can empty the folder.
    std::filesystem::permissions(m_Options.game.savesFolder, perms::owner_all);
    EXPECT_EQ(SavedStep(), 1);
}

} // namespace GameLogic
