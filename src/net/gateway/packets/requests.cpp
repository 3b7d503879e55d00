#include "net/gateway/packets/requests.h"

#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_log.h"

namespace skiff {

using enum InstructionDefine;

SSLOpenRequestInstruction::SSLOpenRequestInstruction() {
  HaLog::LogWarning("[SEND SSLOPEN]");
  setRequestHead(SSL_OPEN_REQ);
  putMap(HaConfiguration::getCreateChannelProperties());
  putArrayUnsignedInt32(HaApplicationContext::getConfiguration().getSupportEncryptMethods());
  putUnsignedInt32(HaConfiguration::getAllowedEncryptMethod());
  putBytes(HaConfiguration::getEncryptKey());
}

VerInstruction::VerInstruction() {
  HaLog::LogWarning("[SEND VER]");
  setRequestHead(VER);
  putString(family);
  putUnsignedInt32(HaConfiguration::getHaVersion());  // the current version
  putUnsignedInt32(HaConfiguration::getHaVersion());  // the least
}

JoinInstruction::JoinInstruction() {
  // Whatever the device's real address is.
  const std::string address = "127.0.0.1";

  HaLog::LogWarning("[SEND JOIN]");
  setRequestHead(JOIN_REQ);
  putMap(HaConfiguration::getClientProperties());
  putUnsignedInt32(header().oid);
  putString(HaConfiguration::getClientName());
  putArrayString({address});
  putString(address);
}

KeepaliveInstruction::KeepaliveInstruction() {
  HaLog::LogWarning("[SEND KEEPALIVE]");
  setRequestHead(KEEPALIVE);
  putMap({});
  putDouble(0);
}

ServiceQueryRequestInstruction::ServiceQueryRequestInstruction(std::string_view service_type) {
  HaLog::LogWarning("[SEND SERVICE_QUERY_REQ]");
  setRequestHead(SERVICE_QUERY_REQ);
  putMap(HaConfiguration::getClientProperties());
  putString(service_type);
}

DirectMessageInstruction::DirectMessageInstruction(uint32_t service_id, uint32_t route_type,
                                                   BytesView message) {
  setPreRequestHead(DIRECT_MESSAGE);
  header().eid = service_id;
  writeHeadToBtyes();
  putUnsignedInt32(service_id);
  putUnsignedInt32(route_type);
  putBytes(message);
}

}  // namespace skiff
