/*
 * Decodes a whole sound file from memory into interleaved floats with libsndfile, and makes a clip
 * of it for the asset formats listed. The library reads through the callbacks of MemoryFile, which
 * keep a position over bytes they do not own. Failures to open and sounds that are too long are
 * thrown as format errors.
 */
#include "engine/audio/audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/content/asset.h"

namespace skiff {
namespace {

constexpr size_t kMostSamples = 64 << 20;  // twelve minutes of stereo at 44.1 kHz
constexpr sf_count_t kFramesPerRead = 4096;

// Bytes in memory, as the decoder wants to read a file.
struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    // Clamping the offset keeps the position between 0 and the length, which the copy in Read
    // relies on. In 100 bytes, a seek to 10 past the end lands on 100.
    return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
  }
  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    MemoryFile& file = Of(self);
    // Copies fewer bytes near the end and 0 at the end, which tells the library that the file is
    // over.
    const auto read = sf_count_t(file.bytes.copy(static_cast<char*>(into), count, file.position));
    file.position += read;
    return read;
  }

  BytesView bytes;
  sf_count_t position = 0;
};

const AssetFormat kAudioFiles({".wav", ".ogg", ".mp3"}, [](const AssetFile& file) -> Object& {
  return Create<AudioClip>(DecodeAudio(file.bytes));
});

}  // namespace

AudioData DecodeAudio(BytesView file) {
  MemoryFile memory{file};
  // The null stands in the place of the write callback, which reading does not need. Both this and
  // the memory file are declared before the decoder, so they outlive it.
  SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr,
                       &MemoryFile::Tell};
  SF_INFO format{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> decoder(
      sf_open_virtual(&access, SFM_READ, &format, &memory), &sf_close);
  if (!decoder) throw FormatError(std::string("not a sound: ") + sf_strerror(nullptr));

  // The length in the header is not believed: the samples are counted as they come.
  AudioData data{.channels = format.channels, .rate = format.samplerate};
  // The size is a whole number of frames, as the library requires when it counts single samples.
  std::vector<float> block(kFramesPerRead * format.channels);
  for (sf_count_t count;
       (count = sf_read_float(decoder.get(), block.data(), std::ssize(block))) > 0;) {
    // Checked before the block is added, so a long sound is refused without growing past the
    // limit.
    if (data.samples.size() + count > kMostSamples) throw FormatError("the sound is too long");
    data.samples.insert(data.samples.end(), block.begin(), block.begin() + count);
  }
  // Files can hold float samples that are infinite or not a number; those become silence.
  std::ranges::replace_if(
      data.samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
  data.samples.shrink_to_fit();
  return data;
}

}  // namespace skiff
