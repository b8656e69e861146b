/*
 * Checks that alerts show one at a time, that a chosen button runs its own action, and that
 * closing an alert another way runs none. Each answer appends its label to `m_Answers`, so one
 * comparison at the end covers every alert before it.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/AlertDialog.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using namespace Engine;

class AlertTest : public GameTest {
protected:
    void Ask() {
        const auto answer = [this](const char* label) {
            return Alert::Button{label, [this, label] { m_Answers += label; }};
        };
        Service<Application>().ShowAlert({"Tea?", "The kettle is on.", {answer("Green"), answer("Black")}});
        Play("wait 0.1");
    }

    static size_t dialogCount() { return World::FindComponents<AlertDialog>().size(); }

    std::string m_Answers;
};

TEST_F(AlertTest, ShowsOneDialogAtATimeAndRunsOnlyTheChosenAction) {
    Play("wait 1");
    Ask();
    // The second request is dropped, not queued: Escape below leaves no dialog.
    Ask();
    EXPECT_EQ(dialogCount(), 1u);
    Play("key Escape down\nkey Escape up\nwait 0.1");
    EXPECT_EQ(dialogCount(), 0u);

    Ask();
    Service<AssetStore>().LoadScene("Welcome");
    Play("wait 1");
    EXPECT_FALSE(Service<Application>().openAlert()) << "an alert that went with its scene would block all later ones";

    Ask();
    Play("click Black\nwait 0.1");
    EXPECT_EQ(dialogCount(), 0u);
    EXPECT_EQ(m_Answers, "Black");
}

} // namespace
} // namespace GameLogic
