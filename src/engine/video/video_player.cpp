#include "engine/video/video_player.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/host/host.h"
#include "engine/scene/on_thread_pool.h"
#include "engine/video/movie_decoder.h"

namespace skiff {
namespace {

// So that something still shows when decoding cannot keep up.
constexpr int kMostSkipped = 30;

std::string LocalPath(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.starts_with(kScheme)) url.remove_prefix(kScheme.size());
  if (Contains(url, "://")) throw std::runtime_error("only local files are played");
  if (url.starts_with('/')) return std::string(url);
  return fmt::format("{}/{}", Host::Current().package_folder, url);
}

}  // namespace

// An open movie. Its methods run on the thread pool, while the routine waits for them.
struct VideoPlayer::Reel {
  void Open(const std::string& path) {
    decoder = MovieDecoder::Open(path);
    sound = std::make_shared<AudioData>(decoder->ReadSound());
    TakeFirst();
  }

  void Rewind() {
    decoder->Rewind();
    TakeFirst();
  }

  void TakeFirst() {
    TakeNext(0);
    if (!picture) throw std::runtime_error("it has no pictures");
  }

  // The next picture that is not over at `now`; none when the movie has no more.
  void TakeNext(double now) {
    picture.reset();
    for (int skipped = 0; auto next = decoder->NextPicture(); ++skipped) {
      span = *next;
      if (span.end < now && skipped < kMostSkipped) continue;
      picture.emplace(decoder->width(), decoder->height());
      return decoder->CopyPicture(picture->row(0));
    }
  }

  std::string url;
  std::unique_ptr<MovieDecoder> decoder;
  std::shared_ptr<const AudioData> sound;
  std::optional<Image> picture;
  MovieDecoder::Span span;
};

void VideoPlayer::Prepare() {
  if (reel_ || !active()) return;
  reel_ = std::make_shared<Reel>(Reel{url});
  routine_ = StartRoutine(Run(reel_));
}

void VideoPlayer::Play() {
  play_wanted_ = active();
  Prepare();
}

void VideoPlayer::Stop() {
  routine_.Stop();
  reel_.reset();
  sound_.reset();
  prepared_ = play_wanted_ = false;
}

Texture& VideoPlayer::texture() {
  if (!texture_) texture_ = &Create<Texture>();
  return *texture_;
}

void VideoPlayer::OnEnable() {
  if (play_on_enable) Play();
}

Routine VideoPlayer::Run(std::shared_ptr<Reel> reel) {
  // Nobody is notified from inside the call that starts it.
  co_await NextFrame();
  try {
    auto show = Show(reel);
    co_await show;
  } catch (const std::exception& failure) {
    Stop();
    Log::Error(fmt::format("The movie \"{}\" cannot be played: {}", reel->url, failure.what()));
    failed();
  }
}

// A listener may stop the player or start another movie, so each notification is followed by a
// wait, where a stopped routine ends.
Routine VideoPlayer::Show(std::shared_ptr<Reel> reel) {
  auto open = OnThreadPool([reel, path = LocalPath(reel->url)] { reel->Open(path); });
  co_await open;
  texture().SetImage(std::move(*reel->picture));
  prepared_ = true;
  prepare_completed();
  do co_await NextFrame();
  while (!play_wanted_);

  for (;;) {
    auto once = ShowOnce(reel);
    co_await once;
    if (!looping) Stop();
    loop_point_reached();
    co_await NextFrame();

    auto rewind = OnThreadPool([reel] { reel->Rewind(); });
    co_await rewind;
    texture().SetImage(std::move(*reel->picture));
  }
}

// From the first picture, which is showing, to the end of the last.
Routine VideoPlayer::ShowOnce(std::shared_ptr<Reel> reel) {
  auto time = [start = Time::UnscaledNow()] { return Time::UnscaledNow() - start; };
  if (!reel->sound->samples.empty()) sound_ = AudioDevice::Current().Play(reel->sound, {});
  for (;;) {
    auto decode = OnThreadPool([reel, now = time()] { reel->TakeNext(now); });
    co_await decode;
    if (!reel->picture) break;
    while (time() < reel->span.begin) co_await NextFrame();
    texture().SetImage(std::move(*reel->picture));
  }
  while (time() < reel->span.end) co_await NextFrame();
}

}  // namespace skiff
