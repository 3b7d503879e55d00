// A file that a script has open, for reading or writing text or bytes. An operation of another
// kind than it was opened for gives none or does nothing. Failures throw.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/open_file.h"
#include "engine/reflect/reflected.h"

namespace skiff {

class FileHandler : public Shared {
 public:
  enum class Use { ReadText, WriteText, ReadBytes, WriteBytes };

  // These make missing folders and begin with an empty file. Null for an empty path.
  static std::shared_ptr<FileHandler> CreateText(const std::string& path);
  static std::shared_ptr<FileHandler> CreateByte(const std::string& path);
  // Null when there is no such file.
  static std::shared_ptr<FileHandler> OpenText(const std::string& path);
  static std::shared_ptr<FileHandler> AppendText(const std::string& path);
  static std::shared_ptr<FileHandler> OpenByte(const std::string& path);

  FileHandler(const std::string& path, OpenFile::Mode mode, Use use);

  // The rest of the text.
  std::optional<std::string> ReadText();
  // As many bytes as the file has: the first call gives its content, and later ones zeros.
  std::optional<Bytes> ReadByte();
  // The same, but it throws where that gives none.
  Bytes ReadByteToString();
  std::optional<std::string> ReadCompressText();

  void WriteText(std::string_view str);
  void WriteByte(BytesView data);
  void WriteCompressText(std::string_view str);

  void Close() { file_.reset(); }

 private:
  bool OpenFor(Use use) const { return file_ && use_ == use; }

  std::optional<OpenFile> file_;
  Use use_;
};

}  // namespace skiff
