/*
 * Waits for a bundle to be loaded and then takes an asset or a scene from it. `Update` is polled
 * and returns true while there is still something to wait for; when the bundle manager has a
 * result, the operation is marked done and `Begin`, which the derived classes supply, does the
 * fetching. The file download is separate from this and does its work on the first poll.
 */
#include "runtime/assets/AssetBundleLoadOperation.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/assets/AssetBundleManager.h"

namespace QuilloTools {

bool AssetBundleLoadOperation::Update() {
    if (m_IsDone)
        return false;
    const LoadedAssetBundle* loaded =
        AssetBundleManager::instance().GetLoadedAssetBundle(m_AssetBundleName, m_LoadingError);
    // A null bundle alone means that it is still on its way; only a null with an error text is
    // final.
    if (!loaded && !IsError())
        return true;
    // Failure counts as done too, so later polls neither log the error again nor repeat `Begin`.
    // An entry without a bundle, left by a failed synchronous read, finishes with nothing fetched.
    m_IsDone = true;
    if (!loaded)
        Log::Error("{}", m_LoadingError);
    else if (loaded->assetBundle)
        Begin(*loaded->assetBundle);
    return false;
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string assetBundleName, std::string assetName,
                                                                     const Type& type)
    : AssetBundleLoadAssetOperation(std::move(assetBundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

void AssetBundleLoadAssetOperationFull::Begin(const AssetBundle& bundle) {
    m_Asset = bundle.LoadAsset(m_AssetName, m_Type);
}

AssetBundleLoadAssetOperationSimulation::AssetBundleLoadAssetOperationSimulation(Ref<Object> simulatedObject)
    : AssetBundleLoadAssetOperation("") {
    m_Asset = std::move(simulatedObject);
    // Being done from the outset keeps `Update` from asking the manager for a bundle with an empty
    // name.
    m_IsDone = true;
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName, std::string fullLevelPath,
                                                             LoadSceneMode mode)
    : AssetBundleLoadOperation(std::move(assetBundleName)), m_FullLevelPath(std::move(fullLevelPath)), m_Mode(mode) {}

void AssetBundleLoadLevelOperation::Begin(const AssetBundle&) {
    m_Request = Service<AssetStore>().LoadScene(std::string(AssetBundleConfigManager::NameOf(m_FullLevelPath)));
    // The request exists only from here on, so a hold that was set earlier is passed to it now.
    m_Request->allowActivation = !m_IsHeld;
    m_Request->isAdditive = m_Mode == LoadSceneMode::Additive;
}

DownloadABFileOperation::DownloadABFileOperation(std::string serverUrl, std::filesystem::path localUrl)
    : m_ServerUrl(std::move(serverUrl)), m_LocalUrl(std::move(localUrl)) {}

bool DownloadABFileOperation::keepWaiting() {
    // The exchange lets the work happen once: the first call copies the file before it returns,
    // and later ones don't try again.
    if (std::exchange(m_WasTried, true))
        return false;
    constexpr std::string_view SCHEME = "file://";
    if (m_ServerUrl.starts_with(SCHEME)) {
        // A failure to make the folder needs no check of its own, because the copy then fails as
        // well, returns false and is logged below.
        std::error_code ignored;
        std::filesystem::create_directories(m_LocalUrl.parent_path(), ignored);
        m_ExtreOpr = std::filesystem::copy_file(m_ServerUrl.substr(SCHEME.size()), m_LocalUrl,
                                                std::filesystem::copy_options::overwrite_existing, ignored);
    }
    if (!m_ExtreOpr)
        Log::Error("Unable to download file {}", m_ServerUrl);
    return false;
}

} // namespace QuilloTools
