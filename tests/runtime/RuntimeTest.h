#pragma once

#include <fmt/format.h>

#include "app/Game.h"
#include "runtime/MainManager.h"
#include "support/EngineTest.h"

namespace QuilloTools {

/// The runtime services on a test's own content. Add the content, then start them.
class RuntimeTest : public EngineTest {
protected:
    RuntimeTest() {
        GameLogic::Game::RegisterTypes();
        SetLoadingTime("0");
    }

    void SetLoadingTime(std::string_view seconds) {
        AddContent(
            "configs/ConstanceManager.asset.json",
            fmt::format(R"({{"kind": "ConstanceManager", "constances": [{{"key": "LoadingTime", "value": "{}"}}]}})",
                        seconds));
    }

    void Start() {
        MainManager::instance();
        RunFrames();
    }
};

} // namespace QuilloTools
