/*
 * Checks that a web address reaches the host unchanged, while a file, a path, an option and an
 * empty text do not.
 */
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
    // One error for each of the four refused addresses.
    EXPECT_EQ(TakeErrors().size(), 4u);
}

} // namespace
} // namespace Engine
