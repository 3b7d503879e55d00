/*
 * Opens files through factories that fix one use for each handler, then carries out a read or
 * write only while the file is open and the use matches. Creating makes the parent folder and
 * truncates, while opening and appending give null for a missing file. Compressed text passes
 * through byte handlers, so it needs CreateByte to write and OpenByte to read.
 */
#include "core/files/file_handler.h"

#include "core/codecs/text_encoding.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/files/file_helper.h"
#include "engine/base/text.h"

namespace skiff {
namespace {

using Mode = OpenFile::Mode;

std::shared_ptr<FileHandler> OpenNew(const std::string& path, FileHandler::Use use) {
  if (path.empty()) return nullptr;
  MakeParentFolder(path);
  return std::make_shared<FileHandler>(path, Mode::Truncate, use);
}

std::shared_ptr<FileHandler> OpenExisting(const std::string& path, Mode mode,
                                          FileHandler::Use use) {
  return FileHelper::IsExist(path) ? std::make_shared<FileHandler>(path, mode, use) : nullptr;
}

}  // namespace

std::shared_ptr<FileHandler> FileHandler::CreateText(const std::string& path) {
  FileHelper::DeleteFile(path);
  return OpenNew(path, Use::WriteText);
}

std::shared_ptr<FileHandler> FileHandler::CreateByte(const std::string& path) {
  return OpenNew(path, Use::WriteBytes);
}

std::shared_ptr<FileHandler> FileHandler::OpenText(const std::string& path) {
  return OpenExisting(path, Mode::Read, Use::ReadText);
}

std::shared_ptr<FileHandler> FileHandler::AppendText(const std::string& path) {
  return OpenExisting(path, Mode::Append, Use::WriteText);
}

std::shared_ptr<FileHandler> FileHandler::OpenByte(const std::string& path) {
  return OpenExisting(path, Mode::Read, Use::ReadBytes);
}

FileHandler::FileHandler(const std::string& path, Mode mode, Use use)
    : file_(std::in_place, path, mode), use_(use) {}

std::optional<std::string> FileHandler::ReadText() {
  if (!OpenFor(Use::ReadText)) return std::nullopt;
  return DecodeTextFile(file_->ReadRest());
}

std::optional<Bytes> FileHandler::ReadByte() {
  if (!OpenFor(Use::ReadBytes)) return std::nullopt;
  return ReadByteToString();
}

Bytes FileHandler::ReadByteToString() {
  if (!OpenFor(Use::ReadBytes)) throw std::logic_error("the file is not open for reading bytes");
  Bytes bytes = file_->ReadRest();
  // ReadRest starts at the current position, so a second read of a 10-byte file gets 0 bytes and
  // is padded to 10 zeros. Taking the larger size means that bytes already read are never cut off.
  bytes.resize(std::max(bytes.size(), file_->Size()));
  return bytes;
}

std::optional<std::string> FileHandler::ReadCompressText() {
  if (!OpenFor(Use::ReadBytes)) return std::nullopt;
  // The check above has already matched the use, so ReadByteToString does not throw its
  // logic_error here.
  return ValidUtf8(ZipLibUtils::Uncompress(ReadByteToString()));
}

void FileHandler::WriteText(std::string_view str) {
  if (OpenFor(Use::WriteText)) file_->Write(str);
}

void FileHandler::WriteByte(BytesView data) {
  if (OpenFor(Use::WriteBytes)) file_->Write(data);
}

void FileHandler::WriteCompressText(std::string_view str) {
  // Empty text is skipped before compression, so it adds nothing to the file, not even an empty
  // compressed stream.
  if (!str.empty() && OpenFor(Use::WriteBytes)) file_->Write(ZipLibUtils::Compress(str));
}

}  // namespace skiff
