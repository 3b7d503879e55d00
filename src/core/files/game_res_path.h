// Where content lives on the device, and what its files and folders are called. No root ends in a
// slash.
#pragma once

#include <string>

namespace skiff::GameResPath {

inline constexpr char STATIC_CONFIG_FILE[] = "staticVersion.txt";
inline constexpr char SERVER_FILE[] = "server.txt";
inline constexpr char NOTICE_FILE[] = "notice.txt";
inline constexpr char VERSIONCONFIG_FILE[] = "versionConfig.json";
inline constexpr char DLLVERSION_FILE[] = "dllVersion.json";
inline constexpr char RESCONFIG_FILE[] = "resConfig.jz";
inline constexpr char MINIRESCONFIG_FILE[] = "miniResConfig.jz";
inline constexpr char INTERNAL_RESCONFIG_FILE[] = "internalResConfig.jz";
inline constexpr char SCRIPT_FILE[] = "script";
inline constexpr char DATA_SCRIPT_FILE[] = "data";

inline constexpr char MANAGER_BACKUP_ROOT[] = "BackupDll";
inline constexpr char MANAGER_ROOT[] = "Managed";
inline constexpr char BUNDLE_ROOT[] = "gameres";
inline constexpr char REPLACETEXTURE_ROOT[] = "Textures";
inline constexpr char DLL_VERSION_ROOT[] = "dll";
inline constexpr char DLL_FILE_ROOT[] = "dll";
inline constexpr char RESCONFIG_ROOT[] = "resconfig";
inline constexpr char SCRIPT_ROOT[] = "script";
inline constexpr char REMOTE_BUNDLE_ROOT[] = "res";
inline constexpr char SCRIPT_VERSION_ROOT[] = "scriptversion";
inline constexpr char EXPORT_FOLDER[] = "_GameBundles";

inline constexpr char AllShaderBundleName[] = "common/allshader";

// The scene that the client starts in, among the built-in resources.
inline constexpr char kFirstScene[] = "Scenes/Loading.scene";

// The built-in resources that start-up loads before any script runs, and so cannot start without:
// its first scene; its views, which are the loading view with its update prompts, the agreement
// with the page that its links open, and the message box; the atlas that the views draw with and
// its picture; and the shaders of pictures and of text, which would draw in magenta without them.
inline constexpr const char* kStartUpResources[] = {
    kFirstScene,
    "Built-inAssets/GameLoadingView.prefab",
    "Built-inAssets/AgreementView.prefab",
    "Built-inAssets/AgreementShowView.prefab",
    "Built-inAssets/NativeDialogueView.prefab",
    "Built-inAssets/Atlas.prefab",
    "Built-inAssets/Shapes.png",
    "Shaders/UI/TransparentColored.shader",
    "Shaders/UI/FontText.shader",
};

// The writable root, and the folders of downloaded bundles and code modules.
std::string persistentDataPath();
std::string bundleRoot();
std::string dllRoot();
std::string dllBackupRoot();

// The package's bundles as a path; its content and its bundles as addresses for a web request.
std::string packageBundleRoot();
std::string packageResUrlRoot();
std::string packageBundleUrlRoot();

std::string appRoot();

std::string GetLocalFileUrl(const std::string& path);

}  // namespace skiff::GameResPath
