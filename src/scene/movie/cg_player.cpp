/*
 * Runs a movie as a coroutine on an object made for it. `PlayCG` creates the component and hands
 * over path and callback, `OnStart` starts `Run`, and `Run` waits for the end, a failure or a
 * press before it cleans up and calls back. `OnRenderImage` draws the picture meanwhile.
 */
#include "scene/movie/cg_player.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "toolkit/input/ui_camera.h"

namespace skiff {
namespace {

bool Touched() {
  auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
  return Input::GetMouseButtonDown(0) || std::ranges::any_of(Input::Touches(), began);
}

}  // namespace

void CGPlayer::PlayCG(std::string cgPath, std::function<void()> onFinish) {
  NewKeptComponent<CGPlayer>("CGPlayer").Setup(std::move(cgPath), std::move(onFinish));
}

void CGPlayer::Setup(std::string path, std::function<void()> on_finish) {
  cgPath = std::move(path);
  onFinish = std::move(on_finish);
}

Routine CGPlayer::Run() {
  TakeOverScreen();
  player_ = &object().AddComponent<VideoPlayer>();
  bool over = false;
  Subscription ended = player_->loop_point_reached.Subscribe([&over] { over = true; });
  Subscription failed = player_->failed.Subscribe([&over] { over = true; });
  player_->url = cgPath;
  player_->Play();
  // A press in this first frame is still the one that asked for the movie.
  do co_await NextFrame();
  while (player_ && !over && !Touched());
  // Without a player, `OnRenderImage` paints plain black for the frames that are left.
  DestroyNow(player_);

  co_await EndOfFrame();
  co_await EndOfFrame();
  Destroy(&object());
  // Calls a copy, so the action may assign a new `onFinish` while it runs.
  if (auto action = onFinish) action();
}

void CGPlayer::TakeOverScreen() {
  auto& camera = object().AddComponent<Camera>();
  camera.depth = std::numeric_limits<float>::max();
  camera.culling_mask = 0;
  for (UICamera* input : FindComponents<UICamera>()) {
    if (!input->enabled()) continue;
    // Records only cameras that were on, so `OnDisable` does not switch on others.
    suspended_.push_back(input);
    input->SetEnabled(false);
  }
}

void CGPlayer::OnDisable() {
  // Emptying the list makes a second call harmless; cameras destroyed meanwhile are skipped.
  for (Component* input : std::exchange(suspended_, {})) {
    if (input) input->SetEnabled(true);
  }
}

void CGPlayer::OnRenderImage(RenderTexture&, RenderTexture& destination) {
  Graphics::Clear(destination, {0, 0, 0, 1});
  if (!player_ || player_->texture().image().empty()) return;

  Texture& picture = player_->texture();
  Vector2 size(picture.width(), picture.height());
  Vector2 screen(destination.width(), destination.height());
  // A 1920x800 movie on a 1280x720 target scales by the smaller ratio, 2/3, to 1280x533, with its
  // corner at (0, 93).
  Vector2 fitted = glm::round(size * std::min(screen.x / size.x, screen.y / size.y));
  Vector2 corner = glm::floor((screen - fitted) / 2.0f);
  Graphics::Copy(picture, {0, 0, size.x, size.y}, destination,
                 {corner.x, corner.y, fitted.x, fitted.y});
}

}  // namespace skiff
