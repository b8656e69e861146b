#include "engine/platform/Application.h"

#include "engine/core/Service.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    host().onAddressOpened.Add([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///bin/sh", "/usr/bin/reboot", "--help", "", "https://example.org/?a=$(b)"})
        Service<Application>().OpenAddress(address);

    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=$(b)"));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(ApplicationTest, ShowsOneAlertAtATimeAndRunsOnlyTheChosenAction) {
    Application& application = Service<Application>();
    const Alert leave{"Leave?", "", {{"Yes", [&] { application.Quit(); }}, {"No"}}};

    for (const int refusal : {1, -1}) {
        application.ShowAlert(leave);
        application.AnswerAlert(refusal);
        EXPECT_FALSE(application.isQuitting());
    }
    application.ShowAlert(leave);
    application.ShowAlert({"Another", "", {{"Fine"}}});
    application.AnswerAlert(0);
    EXPECT_TRUE(application.isQuitting());
    EXPECT_FALSE(application.openAlert());
}

} // namespace
} // namespace Engine
