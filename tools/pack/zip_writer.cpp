#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>

#include "engine/content/bundle_file.h"

namespace skiff::Pack {

namespace {

constexpr uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Bytes ZipWith(int32_t method, const std::string& name, BytesView bytes) {
  auto require = [&](bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a ZIP archive of " + name);
  };
  Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Source input(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  require(output && input);

  // The archive frees each source that it is given, so each gets a second reference.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  require(archive != nullptr);
  zip_source_keep(output.get());
  require(zip_file_add(archive.get(), name.c_str(), input.get(), ZIP_FL_ENC_UTF_8) == 0);
  zip_source_keep(input.get());
  require(zip_set_file_compression(archive.get(), 0, method, 0) == 0);
  require(zip_file_set_dostime(archive.get(), 0, 0, kFirstOfJanuary1980, 0) == 0);
  require(zip_close(archive.get()) == 0);
  archive.release();

  zip_stat_t facts;
  require(zip_source_stat(output.get(), &facts) == 0 && zip_source_open(output.get()) == 0);
  Bytes zipped(facts.size, '\0');
  require(zip_source_read(output.get(), zipped.data(), zipped.size()) == int64_t(zipped.size()));
  return zipped;
}

}  // namespace

// Deflating adds a little to bytes that do not compress, and the player takes no archive larger
// than the largest bundle's, stored. Where the library has not stored such bytes itself, they are
// stored anew.
Bytes Zip(const std::string& name, BytesView bytes) {
  Bytes deflated = ZipWith(ZIP_CM_DEFAULT, name, bytes);
  if (std::ssize(deflated) <= ZippedBundleFile(std::ssize(bytes), std::ssize(name)))
    return deflated;
  return ZipWith(ZIP_CM_STORE, name, bytes);
}

}  // namespace skiff::Pack
