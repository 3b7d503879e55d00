// Fixed names and defaults of the settings.
#pragma once

namespace skiff::GameSettingConst {

// While Channel equals this text exactly, GameSettingHelper takes the channel, sub-channel and
// multi-package id from the settings and not from the SDK.
inline constexpr char DefaultChanel[] = "corvane";
inline constexpr char PeloChanel[] = "pelo";
// GameName() falls back on this when neither the SDK nor the loaded file has a name.
inline constexpr char GameName[] = "游戏";

inline constexpr char MasterCdnUrl[] = "masterCdnUrl";
inline constexpr char SlaveCdnUrl[] = "slaveCdnUrl";
inline constexpr char SrcCdnUrl[] = "srcCdnUrl";
inline constexpr char StaticRes[] = "staticRes";

// Starting values for the fields of the same names in Values.
inline constexpr char HA_SERVICE_MAIN_TYPE[] = "com/quillmoss/hub7k2";
inline constexpr char HA_TRY_PORTS[] = "443,8443";

inline constexpr char ServerConfig[] = "Textures/ServerConfig.bytes";
inline constexpr char PurchaseConfig[] = "Textures/PurchaseConfig.bytes";

inline constexpr char LocalServerPrefsName[] = "LocalServerPrefsName";
inline constexpr char ExternalServerPrefsName[] = "ExternalServerPrefsName";
inline constexpr char LocalRolePrefsName[] = "LocalRolePrefsName";
inline constexpr char ExternalRolePrefsName[] = "ExternalRolePrefsName";

}  // namespace skiff::GameSettingConst
