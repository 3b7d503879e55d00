// Plays a movie over the whole screen, on black, until it ends or the user touches the screen. The
// UI beneath takes no input meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"

namespace skiff {

class VideoPlayer;

class CGPlayer final : public Component, public ImageEffect {
 public:
  // `onFinish` is called however it ends, also when the movie cannot be played.
  static void PlayCG(std::string cgPath, std::function<void()> onFinish);

  void Setup(std::string path, std::function<void()> on_finish);

  std::string cgPath;  // as `VideoPlayer::url`
  std::function<void()> onFinish;

 private:
  void OnStart() override { StartRoutine(Run()); }
  void OnDisable() override;
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  Routine Run();
  void TakeOverScreen();

  Ref<VideoPlayer> player_;
  std::vector<Ref<Component>> suspended_;  // the UI cameras that it switched off
};

}  // namespace skiff
