/*
 * Builds message types at run time from serialized descriptor sets, then makes, parses and
 * serializes messages of them. Register must add a type's file to the pool before New, and Parse
 * through it, can find the type by name. Parse and Serialize use protobuf's partial calls and
 * check required fields themselves, so that a gap becomes a FormatError that names the fields.
 */
#include "script/protobuf/schema.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/stubs/logging.h>

namespace skiff {
namespace {

struct FirstError : pb::DescriptorPool::ErrorCollector {
  void AddError(const std::string& file, const std::string&, const pb::Message*, ErrorLocation,
                const std::string& message) override {
    // One bad file can bring several errors; only the first is kept.
    if (text.empty()) text = file + ": " + message;
  }

  std::string text;
};

bool ParseQuietly(pb::Message& message, BytesView bytes) {
  pb::LogSilencer quiet;  // the caller reports the failure
  // False means malformed bytes here, since the partial call lets missing required fields pass.
  return message.ParsePartialFromArray(bytes.data(), int(bytes.size()));
}

void CheckRequiredFields(const pb::Message& message) {
  if (message.IsInitialized()) return;
  throw FormatError(message.GetTypeName() +
                    ": missing required fields: " + message.InitializationErrorString());
}

}  // namespace

void Schema::Register(BytesView descriptor_set) {
  pb::FileDescriptorSet files;
  // Empty input parses as a valid set without files, hence the second test.
  if (!ParseQuietly(files, descriptor_set) || files.file().empty()) {
    throw FormatError("the bytes are not a descriptor set");
  }
  // A file must come after the files it imports. Those built before a failure stay in the pool.
  for (const pb::FileDescriptorProto& file : files.file()) {
    FirstError error;
    if (!pool_.BuildFileCollectingErrors(file, &error)) throw FormatError(error.text);
  }
}

std::unique_ptr<pb::Message> Schema::New(const std::string& type_name) {
  const pb::Descriptor* type = pool_.FindMessageTypeByName(type_name);
  if (!type) throw FormatError("unknown message type '" + type_name + "'");
  // The message relies on the factory's type data, so it must not outlive this Schema.
  return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
}

std::unique_ptr<pb::Message> Schema::Parse(const std::string& type_name, BytesView bytes) {
  std::unique_ptr<pb::Message> message = New(type_name);
  if (!ParseQuietly(*message, bytes)) throw FormatError(type_name + ": the bytes are damaged");
  CheckRequiredFields(*message);
  return message;
}

Bytes Schema::Serialize(const pb::Message& message) {
  CheckRequiredFields(message);
  Bytes bytes;
  {
    // Destroying the coded stream returns its unused buffer and cuts the bytes to their real
    // length, so the block must end before the return.
    pb::io::StringOutputStream stream(&bytes);
    pb::io::CodedOutputStream output(&stream);
    output.SetSerializationDeterministic(true);
    message.SerializePartialToCodedStream(&output);
  }
  return bytes;
}

}  // namespace skiff
