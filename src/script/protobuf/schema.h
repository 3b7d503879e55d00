// The message types that one Lua state has registered.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace skiff {

namespace pb = google::protobuf;

// Failures throw `FormatError`.
class Schema {
 public:
  // Registering a file again is harmless as long as it has not changed.
  void Register(BytesView descriptor_set);

  std::unique_ptr<pb::Message> New(const std::string& type_name);
  std::unique_ptr<pb::Message> Parse(const std::string& type_name, BytesView bytes);

  // Map entries go in the order of their keys, so that equal messages give equal bytes.
  static Bytes Serialize(const pb::Message& message);

 private:
  pb::DescriptorPool pool_;
  pb::DynamicMessageFactory factory_;
};

}  // namespace skiff
