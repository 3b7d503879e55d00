// The sixteen bytes that open every gateway packet, and the instruction codes they can carry.
#pragma once

#include <cstdint>

namespace skiff {

enum class InstructionDefine : int16_t {
  SSL_OPEN_REQ = 1,
  SSL_OPEN_RES = 2,
  PING = 5,
  PING_ACK = 6,
  VER = 16,
  GATE_HANDSHAKE = 17,
  GATE_HANDSHAKE_ACK = 18,
  GATE_SYNC_BEGIN = 19,
  GATE_SYNC_END = 20,
  SERVICE_LIST = 21,
  BLOCK_ALLOW_LIST = 22,
  GROUP_LIST = 23,
  MONITOR_LIST = 24,
  JOIN_REQ = 32,
  JOIN_RES = 33,
  LEAVE = 34,
  LEAVE_EVENT = 35,
  KEEPALIVE = 36,
  KEEPALIVE_ACK = 37,
  STATE_UPDATE = 38,
  STATE_EVENT = 39,
  SUBSCRIBE_NODE_EVENTS = 40,
  NODE_EVENT = 41,
  SERVICE_PUBLISH = 48,
  SERVICE_UNPUBLISH = 49,
  SERVICE_QUERY_REQ = 51,
  SERVICE_QUERY_RES = 52,
  GROUPS_ADD = 65,
  GROUPS_REMOVE = 66,
  GROUPS_UPDATE = 67,
  ELELMENTS_JOIN = 68,
  ELEMENTS_LEAVE = 69,
  ELEMENTS_UPDATE = 70,
  DIRECT_MESSAGE = 80,
  BROADCAST_MESSAGE = 81,
  GROUP_MESSAGE = 82,
  ADD_BLOCK_ALLOW_LIST = 96,
  REMOVE_BLOCK_ALLOW_LIST = 97,
  MONITOR_SET = 99,
  GLOBAL_EVENT = 100,
  GET_PROPERTY_REQ = 112,
  GET_PROPERTY_RES = 113,
  SET_PROPERTY_REQ = 115,
  SET_PROPERTY_RES = 116,
};

struct PacketHeader {
  static constexpr uint32_t headersize() { return 16; }
  bool HasCompressFlag() const { return flags & 1; }

  uint32_t size = 0;  // of the whole packet
  uint32_t oid = 0;   // who sends it
  uint32_t eid = 0;   // whom it is for
  InstructionDefine type{};
  uint8_t ttl = 0;
  uint8_t flags = 0;
};

}  // namespace skiff
