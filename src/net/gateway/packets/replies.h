// The packets that the client parses. `fromBytes` reads one, and throws `FormatError` when it is
// damaged; `execute` then has its effect on the session. No result field is acted on.
#pragma once

#include "net/gateway/codec/marshalable_object.h"
#include "net/gateway/event_object.h"

namespace skiff {

class GatewaySession;

struct SSLOpenResponseInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  StringMap properties;
  uint32_t result = 0;
  uint32_t method = 0;  // 0 for clear text
  Bytes encryptkey;
};

struct VerAckInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  std::string family;
  uint32_t currentVersion = 0;
  uint32_t leastVersion = 0;
};

struct JoinAckInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  StringMap properties;
  uint32_t result = 0;
  uint32_t gateid = 0;
  uint32_t stage = 0;
  std::string externalAddress;
  std::vector<std::string> gates;
};

struct LeaveEventInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  uint32_t result = 0;
  std::string reason;
};

// Its arrival is all that it has to say.
struct KeepaliveAckInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet) { recivedBytes(std::move(packet)); }
  void execute(GatewaySession&) {}
};

struct StateEventNotifyInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  uint32_t state = 0;
};

struct ServiceQueryResponseInstruction : MarshalableObject {
  void fromBytes(ProtoByteArray packet);
  void execute(GatewaySession& session);

  StringMap properties;
  uint32_t result = 0;
  std::vector<ServiceInfo> services;
};

struct DirectMessageHeader {
  static size_t size() { return 8; }

  uint32_t oid = 0;
  uint32_t eid = 0;
  uint32_t routeType = 0;
};

struct GroupMessageHeader {
  size_t size() const { return 12 + 4 * excludeIds.size(); }

  uint32_t oid = 0;
  int64_t gid = 0;
  uint32_t routeType = 0;
  std::vector<uint32_t> excludeIds;
};

// No packet that the client parses has this one.
struct BroadcastMessageHeader {
  size_t size() const { return 8 + 4 * ids.size(); }

  std::vector<uint32_t> ids;
  uint32_t routeType = 0;
};

struct MessageReceivedInstruction : MarshalableObject {
  void execute(GatewaySession& session);

  Bytes message;
};

struct DirectMessageReceivedInstruction : MessageReceivedInstruction {
  void fromBytes(ProtoByteArray packet);

  DirectMessageHeader directMessageHeader;
};

struct GroupMessageReceivedInstruction : MessageReceivedInstruction {
  void fromBytes(ProtoByteArray packet);

  GroupMessageHeader groupMessageHeader;
};

}  // namespace skiff
