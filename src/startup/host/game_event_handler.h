// Tells the scripts of every UI click and of the application's pause, focus and quit.
#pragma once

#include "engine/base/signal.h"
#include "engine/reflect/callback.h"
#include "engine/scene/component.h"

namespace skiff {

class GameEventHandler : public Component {
 public:
  static void CreateInstance();
  // Null before `CreateInstance`.
  static GameEventHandler* Instance();

  // Tells the services that the application is ending; the updater then saves its manifest. For
  // the scripts' quit callback to call.
  static void CallApplicationQuit();

  void SetClickCallback(Callback callback) { on_click_ = std::move(callback); }
  void SetApplicationPauseCallback(Callback callback) { on_pause_ = std::move(callback); }
  void SetApplicationFocusCallback(Callback callback) { on_focus_ = std::move(callback); }
  void SetApplicationQuitCallback(Callback callback) { on_quit_ = std::move(callback); }

 private:
  void OnEnable() override;
  void OnDisable() override { clicks_ = {}; }
  void OnPause(bool paused) override { on_pause_(paused); }
  void OnFocus(bool focused) override { on_focus_(focused); }
  // Scripts are used to getting the callback itself as its argument.
  void OnQuit() override { on_quit_(on_quit_); }

  Subscription clicks_;
  Callback on_click_, on_pause_, on_focus_, on_quit_;
};

}  // namespace skiff
