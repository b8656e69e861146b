#pragma once

/// The names of the framework's own folders and files.
namespace QuilloTools::StringCommons {

inline constexpr char configsBundleName[] = "configs";
inline constexpr char assetBundleStreamingAssetsSubFolder[] = "AssetBundles";
inline constexpr char assetBundleManagerSettingFileName[] = "AssetBundleManagerSettings";
inline constexpr char staticResourcesPathInAssets[] = "Assets/Static Resources/";

} // namespace QuilloTools::StringCommons
