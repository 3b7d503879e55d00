#include "net/gateway/packets/replies.h"

#include <cmath>

#include "engine/base/text.h"
#include "net/gateway/gateway_session.h"
#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_log.h"

namespace skiff {
namespace {

void AdoptIds(const PacketHeader& header) {
  HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  configuration.gateid = header.oid;
  configuration.clientid = header.eid;
}

// The host is what comes before the first ':', and the port all that follows it.
void AdoptLocalAddress(std::string_view address) {
  const size_t colon = address.find(':');
  std::optional<int> port =
      colon == address.npos ? std::nullopt : ParseInt(address.substr(colon + 1));
  if (!port) throw FormatError(fmt::format("'{}' is not an address with a port", address));
  HaApplicationContext::getConfiguration().SetLocalAddress(
      std::string(Trimmed(address.substr(0, colon))), *port);
}

ServiceInfo ReadService(MarshalableObject& packet) {
  return {.properties = packet.readMap(),
          .type = packet.readString(),
          .id = std::to_string(packet.readUnsignedInt32()),
          .name = packet.readString(),
          .version = packet.readUnsignedInt32(),
          .leastVersion = packet.readUnsignedInt32(),
          .highestVersion = packet.readUnsignedInt32(),
          .access = packet.readUnsignedInt8(),
          .query = packet.readUnsignedInt8(),
          .doc = packet.readString()};
}

}  // namespace

void SSLOpenResponseInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  properties = readMap();
  result = readUnsignedInt32();
  method = readUnsignedInt32();
  encryptkey = readBytes();
}

void SSLOpenResponseInstruction::execute(GatewaySession& session) {
  session.setRc4key(method != 0 ? &encryptkey : nullptr);
  AdoptIds(header());
  session.AddEventObj({.type = HaNet::Event_SSL_OPEN_RES});
}

void VerAckInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  family = readString();
  currentVersion = readUnsignedInt32();
  leastVersion = readUnsignedInt32();
}

void VerAckInstruction::execute(GatewaySession& session) {
  session.AddEventObj({.type = HaNet::Event_VER});
}

void JoinAckInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  properties = readMap();
  result = readUnsignedInt32();
  gateid = readUnsignedInt32();
  HaLog::Log("clientid={}", gateid);
  stage = readUnsignedInt8();
  externalAddress = readString();
  AdoptLocalAddress(externalAddress);
  gates = readArrayString();
}

void JoinAckInstruction::execute(GatewaySession& session) {
  AdoptIds(header());
  session.setState(int(stage));
  session.AddEventObj({.type = HaNet::Event_Joined});
}

void LeaveEventInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  result = readUnsignedInt32();
  reason = readString();
  HaLog::Log("reason={}", reason);
}

void LeaveEventInstruction::execute(GatewaySession& session) {
  session.AddEventObj({.type = HaNet::Event_Leave, .state = result, .msg = reason});
}

void StateEventNotifyInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  state = readUnsignedInt8();
  readUnsignedInt32();
  HaLog::Log("State Change reason:{}", readString());
}

void StateEventNotifyInstruction::execute(GatewaySession& session) { session.setState(int(state)); }

void ServiceQueryResponseInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  properties = readMap();
  result = readUnsignedInt32();
  for (size_t left = readCount(); left > 0; --left) services.push_back(ReadService(*this));
}

void ServiceQueryResponseInstruction::execute(GatewaySession& session) {
  session.AddEventObj({.type = HaNet::Event_Service,
                       .services = std::move(services),
                       .services_size = header().size});
}

void MessageReceivedInstruction::execute(GatewaySession& session) {
  session.AddEventObj({.type = HaNet::Event_Message,
                       .compress = header().HasCompressFlag(),
                       .byteArray = std::move(message)});
}

void DirectMessageReceivedInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  directMessageHeader = {
      .oid = header().oid, .eid = readUnsignedInt32(), .routeType = readUnsignedInt32()};
  message = readBytes();
}

void GroupMessageReceivedInstruction::fromBytes(ProtoByteArray packet) {
  recivedBytes(std::move(packet));
  double group = readDouble();
  groupMessageHeader = {.oid = header().oid,
                        .gid = std::abs(group) < 0x1p63 ? int64_t(group) : 0,
                        .routeType = readUnsignedInt32(),
                        .excludeIds = readArrayUnsignedInt32()};
  message = readBytes();
}

}  // namespace skiff
