// The component of the first scene, which takes the client from the start of the process to the
// running scripts: agreement, services, network check, then `UpdateChain`. Each step hands the next
// to whatever it waits for, and a failure becomes a message box whose retry enters that step again.
//
// Scripts destroy the component once they have the screen, so what must work after that is static.
#pragma once

#include <optional>
#include <string>

#include "core/files/game_res_path.h"
#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class GameLoading : public Component {
 public:
  static constexpr const char* kFirstScene = GameResPath::kFirstScene;
  static constexpr char andriodUpdateFileName[] = "andriodUpdateInfo.json";

  // Null before it wakes and once it is destroyed. One that wakes after it or a Lua host, even once
  // they are gone, logs an error and removes itself (see `ClientRun`), so that scripts cannot start
  // the client twice.
  static GameLoading* Instance();
  // False once an earlier run has passed the agreement.
  static bool IsFirstRun();
  // Whether the first step got through: it does not with a damaged package configuration.
  static bool HasBooted();

  static void ShowTips(const std::string& tips);
  // A message whose one button quits. An empty one quits at once.
  static void ShowError(const std::string& message);
  static void ExitGame();
  // Only Android can restart; there the user is told first.
  static void RestartGame();
  // Updates again, from the GM root, and then restarts. Throws when there is no root to replace.
  static void GmUpdateCDNRes();
  static void UpdateDll();

  void OnAgreementCallBack(bool agreed);
  void DestroyGameLoader();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void CheckAgreement();
  void InitGameUpdateSetting();
  Routine OpenLoadingView();

  Subscription sdk_agreement_;
  bool services_started_ = false;
};

}  // namespace skiff
