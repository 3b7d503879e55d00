// What a gateway link tells the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "net/socket/safe_queue.h"

namespace skiff {

// How far a link has come. Only the gateway moves it up, and only a close moves it back.
namespace HaStage {
inline constexpr int DISCONNECT = -1;  // also while connecting and shaking hands
inline constexpr int CONNECTED = 0;
inline constexpr int JOINED = 1;
inline constexpr int LOGINED = 2;
}  // namespace HaStage

// One entry of the gateway's service list.
struct ServiceInfo {
  std::map<std::string, std::string> properties;
  std::string type;
  std::string id;  // a number, in decimal
  std::string name;
  uint32_t version = 0;
  uint32_t leastVersion = 0;
  uint32_t highestVersion = 0;
  uint32_t access = 0;
  uint32_t query = 0;
  std::string doc;
};

namespace HaNet {

enum EventType {
  Event_Leave,
  Event_Message,
  Event_Close,
  Event_Joined,
  Event_Service,
  Event_State,
  Event_Timeout,  // never raised
  Event_SSL_OPEN_RES,
  Event_VER,
};

enum CloseCode : uint32_t {
  Close_status_unkonwn,               // the client asked
  Close_status_MinOfSize,             // a packet's size field is too small
  Close_status_OutOfSize,             // or too large
  Close_status_ConnectOutTime,        // no port answered
  Close_status_KeepaliveOutTime,      // a whole check interval passed without a packet
  Close_status_StarConnectClose,      // never raised
  Close_status_GameConnectClose,      // a send found the connection gone
  Close_status_ReceiveNull,           // the gateway closed
  Close_status_ThreadAbortException,  // never raised
  Close_status_SocketException,       // a read failed or timed out
  Close_status_OtherException,        // a packet could not be parsed
};

// What a leave notice may carry. The client passes on any number.
enum LeaveCode : uint32_t {
  Leave_status_unkonwn,
  Leave_status_logout,
  Leave_status_disconnect,
  Leave_status_kickout,
  Leave_status_destroy,
  Leave_status_duplicate,
};

struct EventObject {
  size_t payload_size() const { return byteArray.size() + msg.size() + services_size; }

  EventType type;
  uint32_t state = 0;  // the close code, leave code or stage
  bool compress = false;
  Bytes byteArray;
  std::string msg;  // the reason for leaving
  std::vector<ServiceInfo> services;
  size_t services_size = 0;  // of the packet that listed them
};

using EventQueue = SafeQueue<EventObject>;

}  // namespace HaNet

}  // namespace skiff
