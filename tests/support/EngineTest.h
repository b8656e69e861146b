#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessHost.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// One run of the engine on a clock that the test turns.
/// The test fails if an error is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Whole frames, until that much time has passed.
    void RunFor(double seconds);

    /// For the wall clock, alerts and sound. A test lets time pass either through it or through the calls above.
    HeadlessHost& host() { return m_Host; }

    /// Puts one object, written as in a content file, in the world.
    Handle<GameObject> Spawn(std::string_view json);

    /// A folder of this test's own, removed afterwards.
    const std::filesystem::path& folder();
    /// Writes a file such as "ui/Button.template.json" into this test's bundles folder and opens the store on it.
    void AddContent(const std::string& path, std::string_view text);

    /// The lines of that level logged since they were last taken.
    std::vector<std::string> TakeLog(LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(LogLevel::Error); }

    double m_FrameSeconds = 0.01;
    double m_Now = 0;

private:
    HeadlessHost m_Host;
    std::vector<std::string> m_Log[3];
    Log::Sink m_PreviousSink;
    std::filesystem::path m_Folder;
};

} // namespace Engine
