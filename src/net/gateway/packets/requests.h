// The packets that the client sends. Each is complete once constructed, with the ids that the
// configuration holds at that moment; `toBytes` gives it for the wire.
#pragma once

#include "net/gateway/codec/marshalable_object.h"

namespace skiff {

struct SSLOpenRequestInstruction : MarshalableObject {
  SSLOpenRequestInstruction();
};

struct VerInstruction : MarshalableObject {
  static constexpr std::string_view family = "tarn.vek.internal";

  VerInstruction();
};

struct JoinInstruction : MarshalableObject {
  JoinInstruction();
};

// The client leaves by closing the connection and never sends this one.
struct LeaveInstruction : MarshalableObject {
  LeaveInstruction() { setRequestHead(InstructionDefine::LEAVE); }
};

struct KeepaliveInstruction : MarshalableObject {
  KeepaliveInstruction();
};

struct ServiceQueryRequestInstruction : MarshalableObject {
  explicit ServiceQueryRequestInstruction(std::string_view service_type);
};

struct DirectMessageInstruction : MarshalableObject {
  DirectMessageInstruction(uint32_t service_id, uint32_t route_type, BytesView message);
};

}  // namespace skiff
