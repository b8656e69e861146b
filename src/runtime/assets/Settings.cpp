/*
 * Gives the settings their stored field names and works out the folders and addresses that bundles
 * come from. Paths are computed from the store's and the preferences' folders when asked, not
 * saved. `GetSettings` is the common entry for the static getters and falls back to a default
 * object when the asset is absent.
 */
#include "runtime/assets/Settings.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "foundation/utils/StringCommons.h"

namespace QuilloTools {

EnumNames NamesOf(ServerSettingType) {
    using enum ServerSettingType;
    return {{"TencentGCloud", TencentGCloud}, {"StreamingAssets", StreamingAssets}};
}

EnumNames NamesOf(Settings::AssetBundleManagerMode) {
    using enum Settings::AssetBundleManagerMode;
    return {{"Simulation", Simulation}, {"Server", Server}};
}

void ServerSetting::Describe(TypeBuilder<ServerSetting>& type) {
    type.Field("serverType", &ServerSetting::serverType);
    // The stored "serverUrl" fills the private member; `serverUrl()` may answer with something
    // else.
    type.Field("serverUrl", &ServerSetting::m_ServerUrl);
    type.Field("localServerPath", &ServerSetting::localServerPath);
    type.Field("gameID", &ServerSetting::gameID);
    type.Field("gameKey", &ServerSetting::gameKey);
    type.Field("appVersion", &ServerSetting::appVersion);
    type.Field("resourcesVersion", &ServerSetting::resourcesVersion);
    type.Field("channelId", &ServerSetting::channelId);
}

Ref<ServerSetting> ServerSetting::CreateServerSetting(std::string name, ServerSettingType type) {
    const auto setting = Make<ServerSetting>();
    setting->setName(std::move(name));
    setting->serverType = type;
    return setting;
}

// `generic_string` gives forward slashes on every platform, which `serverUrl` needs to build its
// address.
std::string ServerSetting::streamingAssetAbsPath() const {
    return (Service<AssetStore>().contentFolder() / AssetStore::BUNDLES_FOLDER).generic_string();
}

std::string ServerSetting::localSavePath() const {
    return (Service<Preferences>().folder() / AssetStore::BUNDLES_FOLDER).generic_string();
}

std::string ServerSetting::serverUrl() const {
    return serverType == ServerSettingType::StreamingAssets ? "file://" + streamingAssetAbsPath() : m_ServerUrl;
}

void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("serverSettings", &Settings::m_ServerSettings);
    type.Field("currentSetting", &Settings::m_CurrentSetting);
    type.Field("devBuildSetting", &Settings::m_DevBuildSetting);
    type.Field("releaseBuildSetting", &Settings::m_ReleaseBuildSetting);
    type.Field("mode", &Settings::m_Mode);
}

const Settings& Settings::GetSettings() {
    // Straight from the store: the bundle loader needs these before it can load anything.
    const Ref<Settings> settings =
        Service<AssetStore>().Load<Settings>(StringCommons::assetBundleManagerSettingFileName);
    // The fallback's release setting is the one made by its member initializer, so
    // `ReleaseBuildSetting` works without the asset.
    return settings ? *settings : Service<Settings>();
}

} // namespace QuilloTools
