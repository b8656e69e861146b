#pragma once

#include <filesystem>

#include "engine/core/Type.h"
#include "runtime/assets/AssetBundle.h"

namespace Engine {
struct SceneRequest;
}

namespace QuilloTools {

/// A background load that waits for its bundle. A task waits for one with `WaitUntil`.
class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;

    /// The manager's step. False once the operation needs no more of them.
    bool Update();
    /// The load has begun, or never will.
    bool IsDone() const { return m_IsDone; }
    /// Its bundle, or a dependency of that, could not be read.
    bool IsError() const { return !m_LoadingError.empty(); }

protected:
    explicit AssetBundleLoadOperation(std::string assetBundleName) : m_AssetBundleName(std::move(assetBundleName)) {}

    bool m_IsDone = false;

private:
    virtual void Begin(const AssetBundle& bundle) = 0;

    std::string m_AssetBundleName;
    std::string m_LoadingError;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// None until it is done, and when it failed.
    const Ref<Object>& GetAsset() const { return m_Asset; }

protected:
    using AssetBundleLoadOperation::AssetBundleLoadOperation;

    Ref<Object> m_Asset;
};

class AssetBundleLoadAssetOperationFull final : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string assetBundleName, std::string assetName, const Type& type);

private:
    void Begin(const AssetBundle& bundle) override;

    std::string m_AssetName;
    const Type& m_Type;
};

/// Stands for the load of an asset that is at hand already, and so is done from the start.
class AssetBundleLoadAssetOperationSimulation final : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(Ref<Object> simulatedObject);

private:
    void Begin(const AssetBundle&) override {}
};

class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string fullLevelPath, LoadSceneMode mode);

    /// None until it is done, and when its bundle could not be read.
    const Ref<SceneRequest>& GetLoadRequest() const { return m_Request; }
    /// The request will be made with its activation held back.
    void HoldActivation() { m_IsHeld = true; }

private:
    void Begin(const AssetBundle& bundle) override;

    std::string m_FullLevelPath;
    LoadSceneMode m_Mode;
    Ref<SceneRequest> m_Request;
    bool m_IsHeld = false;
};

/// Work that a task sits out, a frame at a time, for as long as `keepWaiting` is true.
class OperationBase {
public:
    virtual ~OperationBase() = default;

    virtual bool keepWaiting() { return !IsDone(); }
    virtual bool IsDone() const = 0;
};

/// Copies a bundle's file from a server to a local path. The game has no network: only "file://" addresses answer.
class DownloadABFileOperation final : public OperationBase {
public:
    DownloadABFileOperation(std::string serverUrl, std::filesystem::path localUrl);

    /// Does the work when first asked. A failure is logged and ends the wait, with `IsDone` false.
    bool keepWaiting() override;
    bool IsDone() const override { return m_ExtreOpr; }

private:
    std::string m_ServerUrl;
    std::filesystem::path m_LocalUrl;
    bool m_WasTried = false;
    bool m_ExtreOpr = false; ///< The bytes are written.
};

} // namespace QuilloTools
