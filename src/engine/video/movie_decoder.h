// Reads the pictures and the sound of a movie file. The back end needs so many libraries that it is
// a module of its own, loaded on first use; this header is all that it shares with the engine.
// Every call may be slow and may throw `std::runtime_error`. Any thread, but one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"

namespace skiff {

class MovieDecoder {
 public:
  // In seconds from the movie's beginning.
  struct Span {
    double begin = 0;
    double end = 0;
  };

  static constexpr int kMaxSide = 4096;
  // The sound is held in memory as a whole, so a longer movie goes on in silence.
  static constexpr int kMaxSoundSeconds = 600;

  // The module beside the running program.
  static std::string ModulePath();
  static std::unique_ptr<MovieDecoder> Open(const std::string& path,
                                            const std::string& module = ModulePath());

  virtual ~MovieDecoder() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // Moves on to the next picture, and gives the time for which it shows. None after the last.
  virtual std::optional<Span> NextPicture() = 0;
  // Writes that picture as RGBA rows, from the bottom up and without padding.
  virtual void CopyPicture(uint8_t* pixels) = 0;
  // Back to before the first picture.
  virtual void Rewind() = 0;

  // Without samples when the movie has no sound.
  virtual AudioData ReadSound() = 0;
};

// The module's entry point. The decoder is the caller's.
extern "C" MovieDecoder* SkiffOpenMovie(const char* path);

}  // namespace skiff
