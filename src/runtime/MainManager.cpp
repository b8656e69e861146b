/*
 * Brings the game's services up in one fixed sequence and then drives them frame by frame. The
 * start makes the host object permanent, has the saves read, settles the region, language,
 * platform and graphics options, and ends with the clock. The options pass through the runtime
 * seams, so this code knows only their names. From then on the engine's update calls go to the
 * named loops, one of which moves the clock by the real time that has passed.
 */
#include "runtime/MainManager.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "foundation/data/DataManager.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/ServerManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/time/LoopManager.h"
#include "runtime/ui/UIManager.h"

namespace QuilloTools {

namespace {

/// A localisation scheme whose option the player's account keeps, with its lines for the log.
struct StoredScheme {
    std::string_view name;
    std::string_view failure;
    std::string_view success;
};

constexpr StoredScheme REGION{"Region", "[Localization] 地区初始化失败。", "[Localization] 初始化地区 : "};
constexpr StoredScheme LANGUAGE{"Language", "[Localization] 语言初始化失败。", "[Localization] 初始化语言 : "};

/// Activates the option kept in the account's field of the scheme's name. The first run keeps `firstRunOption` there.
/// Where either is empty, the scheme's first option serves; where the settings lack it, the one that they make active.
void InitScheme(const StoredScheme& scheme, std::string_view firstRunOption) {
    const RuntimeSeams& seams = Service<RuntimeSeams>();
    const std::optional<std::string> firstOption = seams.firstOption(scheme.name);
    // None and the empty text differ here. No scheme at all ends with a warning, while a scheme
    // without options goes on and fails only if neither the first run nor the save supplies one.
    if (!firstOption) {
        Log::Warning("There is no scheme '{}' defined at the settings", scheme.name);
        return;
    }

    const std::string field = fmt::format("Account/{}", scheme.name);
    const bool isFirstRun = PlayerData::Get<bool>("Account/IsNew");
    std::string option = isFirstRun ? std::string(firstRunOption) : PlayerData::Get<std::string>(field);
    if (option.empty())
        option = *firstOption;
    if (option.empty()) {
        Log::Error("{}", scheme.failure);
        return;
    }

    // The option is activated before it is checked, because only the settings can tell whether
    // they know it. If "French" was saved and "English" stays active, the field and the log line
    // both become "English". An empty answer proves nothing, so the option is then kept.
    seams.activeOption(scheme.name, option);
    // A saved option that the settings lack leaves the scheme's own active.
    if (const std::string active = seams.getActiveOption(scheme.name); active != option && !active.empty()) {
        PlayerData::WarnMended("The saved \"{0}\" \"{1}\" is not one that the game offers, so it is \"{2}\" instead",
                               field, option, active);
        option = active;
        PlayerData::Set(field, option);
    }
    // The account's first-run flag has to hold until both region and language have been through
    // here; otherwise the second would read its field instead of taking the device's choice.
    if (isFirstRun) {
        PlayerData::Set(field, option);
        DataManager::instance().Save();
    }
    Log::Info("{}{}", scheme.success, option);
}

// The empty text is a valid answer: `InitScheme` then falls back to the scheme's first option.
std::string_view OptionOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseS";
        case SystemLanguage::ChineseTraditional:
            return "ChineseT";
        default:
            return "";
    }
}

} // namespace

void MainManager::Init() {
    GameUtils::GetOrAddComponent<AudioListener>(gameObject());
    // The walk ends at the topmost object, so the whole tree that this one hangs in is kept.
    GameObject* root = &gameObject();
    while (root->parent())
        root = root->parent();
    root->KeepAcrossScenes();

    // Read for its effect: the selection check and `InitScheme` below need the saves.
    DataManager::instance();
    // The rest of the start doesn't hang on the saved choices: a fault there costs only them.
    Guarded("Keeping the saved choices open to the player", [] { Service<RuntimeSeams>().checkSelection(); });
    UIManager::instance();
    Application& application = Service<Application>();
    application.setTargetFrameRate(TARGET_FRAME_RATE);

    InitRegion();
    InitLanguage();
    InitPlatform();
    Service<RuntimeSeams>().initGraphics();
    InitTimer();

    SceneManager::instance().onSceneChanged().Add(this, [this](const auto&, const auto&) { OnSceneChange(); });
    application.onQuit.Add(this, [this] { onApplicationQuit.Raise(); });
    // Gaining and losing focus both count. The time is asked for again only while the clock still
    // stands at the maximum value.
    application.onFocusChanged.Add(this, [this](bool) {
        if (dateTime == DateTime::MaxValue())
            RequestTime();
    });
}

void MainManager::Update() {
    LoopManager::instance().LoopUpdate();
}

void MainManager::FixedUpdate() {
    LoopManager::instance().LoopFixedUpdate();
}

// The device's language decides on the first run only. Traditional Chinese counts among "Others".
void MainManager::InitRegion() {
    InitScheme(REGION, Service<Device>().language == SystemLanguage::ChineseSimplified ? "CN" : "Others");
}

void MainManager::InitLanguage() {
    InitScheme(LANGUAGE, OptionOf(Service<Device>().language));
}

// Nothing is kept here: the option is worked out from the exact model text at each start.
void MainManager::InitPlatform() {
    const std::string& model = Service<Device>().model;
    const bool hasNotch = model == "iPhone10,3" || model == "iPhone10,6";
    Service<RuntimeSeams>().activeOption("Platform", hasNotch ? "iPhoneX" : "OtherMobiles");
}

// The real time is noted first, so that the first move of the clock covers everything since this
// moment. The loop is registered last, when the time request has already been answered and there
// is a time to move on.
void MainManager::InitTimer() {
    m_ClockRealTime = Time::realtimeSinceStartup();
    RequestTime();
    LoopManager::instance().RegLoop(
        "RefreshTime", [self = Handle(this)](float runTime) { self->RefreshTime(runTime); },
        LoopManager::LoopType::Update);
}

void MainManager::RequestTime() {
    ServerManager::instance().GetTime([self = Handle(this)](DateTime now) { self->dateTime = now; });
}

void MainManager::RefreshTime(float runTime) {
    const int second = TruncateToInt(runTime);
    if (std::exchange(m_ClockSecond, second) == second)
        return;
    const double now = Time::realtimeSinceStartup();
    dateTime = dateTime.AddSeconds(now - std::exchange(m_ClockRealTime, now));
    onTimeChanged.Raise(dateTime);
}

} // namespace QuilloTools
