/*
 * Declares where bundles are looked for, as one setting per kind of build and an asset that groups
 * them. The static getters go through `GetSettings`, so callers need no object of their own.
 */
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/Framework.h"

namespace QuilloTools {

enum class ServerSettingType { TencentGCloud, StreamingAssets };

/// Where one kind of build finds its bundles. The loader supports `StreamingAssets` only.
class ServerSetting : public Asset {
public:
    static void Describe(TypeBuilder<ServerSetting>& type);
    static Ref<ServerSetting> CreateServerSetting(std::string name, ServerSettingType type);

    // Doubles as a bundle name: the bundle manager maps it to the root folder and not to a folder
    // below it.
    static constexpr std::string_view manifestFileName = "AssetBundles";

    std::string streamingAssetAbsPath() const;
    std::string firstLoadAssetPath() const { return streamingAssetAbsPath(); }
    std::string localSavePath() const;
    std::string serverUrl() const;

    ServerSettingType serverType = ServerSettingType::StreamingAssets;
    std::string localServerPath;
    int gameID = 0;
    std::string gameKey;
    std::string appVersion;
    std::string resourcesVersion;
    int channelId = 0;

private:
    std::string m_ServerUrl;
};

/// The asset "AssetBundleManagerSettings". The loader reads its release setting and nothing else.
class Settings : public Asset {
public:
    enum class AssetBundleManagerMode { Simulation, Server };

    static void Describe(TypeBuilder<Settings>& type);

    /// Without the asset, settings that read the streaming-assets folder.
    static const Settings& GetSettings();

    // Dereferences without a check, so the release setting must never be null.
    static const ServerSetting& ReleaseBuildSetting() { return *GetSettings().m_ReleaseBuildSetting; }
    // Answers with the release setting; `m_CurrentSetting` is not consulted.
    static const ServerSetting& currentSetting() { return ReleaseBuildSetting(); }
    static const Ref<ServerSetting>& DevelopmentBuildSetting() { return GetSettings().m_DevBuildSetting; }
    static AssetBundleManagerMode Mode() { return GetSettings().m_Mode; }

private:
    std::vector<Ref<ServerSetting>> m_ServerSettings;
    Ref<ServerSetting> m_CurrentSetting;
    Ref<ServerSetting> m_DevBuildSetting;
    // Made up front, unlike the other two, because `ReleaseBuildSetting` dereferences it even when
    // no asset has filled it.
    Ref<ServerSetting> m_ReleaseBuildSetting = Make<ServerSetting>();
    AssetBundleManagerMode m_Mode = AssetBundleManagerMode::Simulation;
};

} // namespace QuilloTools
