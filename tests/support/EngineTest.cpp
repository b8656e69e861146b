/*
 * Runs the engine for a test on simulated time and catches its log. The constructor swaps in a
 * sink that sorts lines by level; the destructor shuts the engine down, puts the old sink back and
 * turns each error still untaken into a test failure.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Service.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {

EngineTest::EngineTest() {
    m_PreviousSink = Log::SetSink(
        [this](LogLevel level, std::string_view text) { m_Log[static_cast<int>(level)].emplace_back(text); });
    RegisterEngineTypes();
}

EngineTest::~EngineTest() {
    // Shut down while the sink is still in place, so that errors logged here are caught and
    // reported below.
    FrameLoop::Shutdown();
    Log::SetSink(m_PreviousSink);
    for (const std::string& error : TakeErrors())
        ADD_FAILURE() << "An error was logged: " << error;
    if (!m_Folder.empty())
        std::filesystem::remove_all(m_Folder);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Now += m_FrameSeconds;
        FrameLoop::RunFrame(m_Now);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds up: 0.025 s takes 3 frames of 0.01 s. The small subtraction absorbs floating-point
    // error, since 0.07 / 0.01 comes out just above 7 and would otherwise give 8 frames.
    RunFrames(static_cast<int>(std::ceil(seconds / m_FrameSeconds - 1e-6)));
}

Handle<GameObject> EngineTest::Spawn(std::string_view json) {
    const Ref<GameObject> object = BuildTemplate(ParseJson(json, "test"), "test");
    World::AddRoots({object});
    return object;
}

const std::filesystem::path& EngineTest::folder() {
    if (m_Folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorlaine-test-XXXXXX").string();
        m_Folder = mkdtemp(pattern.data());
    }
    return m_Folder;
}

void EngineTest::AddContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = folder() / AssetStore::BUNDLES_FOLDER / path;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the store opens.
    std::ofstream(file, std::ios::binary) << text;
    Service<AssetStore>().Open(folder());
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    return std::exchange(m_Log[static_cast<int>(level)], {});
}

} // namespace Engine
