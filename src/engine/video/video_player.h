// Plays a movie file into a texture, and its sound on the audio device, in unscaled time. Pictures
// are decoded on the thread pool, one ahead; those that come too late are passed over.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/base/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace skiff {

class VideoPlayer final : public Component {
 public:
  // These two do nothing while it is inactive, or has got that far already.
  void Prepare();
  void Play();
  // Closes the movie, as its end and a failure do too. The texture keeps the last picture.
  void Stop();

  bool prepared() const { return prepared_; }
  bool playing() const { return prepared_ && play_wanted_; }

  // Always the same one, and destroyed with the player. Empty until a movie is prepared.
  Texture& texture();

  // A path, bare or after "file://". A relative one starts in the package.
  std::string url;
  bool looping = false;
  bool play_on_enable = false;

  // The first picture is in the texture.
  Signal<> prepare_completed;
  // The last picture has had its time, whether or not the movie loops.
  Signal<> loop_point_reached;
  // It cannot be played, or not any further. The reason has been logged.
  Signal<> failed;

 private:
  struct Reel;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Destroy(texture_); }

  Routine Run(std::shared_ptr<Reel> reel);
  Routine Show(std::shared_ptr<Reel> reel);
  Routine ShowOnce(std::shared_ptr<Reel> reel);

  std::shared_ptr<Reel> reel_;
  RoutineId routine_;
  Ref<Texture> texture_;
  std::unique_ptr<Sound> sound_;
  bool prepared_ = false;
  bool play_wanted_ = false;
};

}  // namespace skiff
