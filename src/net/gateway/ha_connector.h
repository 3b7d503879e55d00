// The main thread's end of the gateway link. It opens one link at a time, and once a frame turns
// the link's events into the handshake's next step or a call of its callbacks. A callback may
// close, reconnect or destroy the connector.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "net/gateway/codec/proto_byte_array.h"
#include "net/gateway/event_object.h"

namespace skiff {

class GatewayLink;

class HaConnector : public Component {
 public:
  // A frame handles this many events, and then more until its budget is spent.
  static constexpr int DEFAULT_HANDLECOUNT = 2;
  static constexpr double kDrainBudget = 0.003;

  struct Callbacks {
    std::function<void(uint32_t code, const std::string& reason)> OnLeaveEvent;
    std::function<void(Bytes payload, bool compressed)> OnMessageEvent;
    std::function<void()> OnJoinEvent;
    std::function<void(const ServiceInfo*)> OnServiceEvent;  // null when the one wanted is missing
    std::function<void()> OnTimeOutEvent;
    std::function<void(uint32_t code)> OnCloseEvent;
    std::function<void(uint32_t stage)> OnStateEvent;
  };

  HaConnector();
  ~HaConnector() override;

  // Connects to the configuration's host: on its port first, then on each other port of the
  // comma-separated list. An earlier link goes, with its events. Throws for a malformed list.
  // `haVer` has no effect.
  void Join(int haVer, std::string_view tryPortParam, int connectServerAccessId);

  void QueryServices(std::string_view type);
  // Throws when `id` is not a decimal number.
  void SendMessage(std::string_view id, uint32_t type, BytesView message);
  void WriteBytes(ProtoByteArray packet);

  // An open link's waiting events give way to one close event.
  void CloseSocket(uint32_t code);
  // Without an event. The socket and the thread are gone when this returns.
  void Close();

  // One of `HaStage`.
  int getState() const;

  // These do nothing without a link.
  void AddEventObj(HaNet::EventObject event);
  void DispatchCloseEvent(uint32_t code) {
    AddEventObj({.type = HaNet::Event_Close, .state = code});
  }
  void ClearEventObj();

  void HandleEventObj(HaNet::EventObject event);

  // Switch between a hundred events a frame, however long they take, and the budget.
  void IgnoreMaxHandleMgr() { capped_ = true; }
  void ResetMaxHandleCount() { capped_ = false; }

  Callbacks callbacks;

 protected:
  void OnWake() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  static constexpr int kCap = 100;

  // An exception from a callback ends the frame's drain.
  void OnFrame() override;
  const ServiceInfo* FindWanted(const std::vector<ServiceInfo>& services) const;

  HaNet::EventQueue events_;
  std::unique_ptr<GatewayLink> link_;
  int service_id_ = 0;
  bool capped_ = false;
};

namespace HaApplicationContext {

// The newest connector, until its link is closed.
HaConnector* getConnector();
void setConnector(HaConnector* connector);

}  // namespace HaApplicationContext

}  // namespace skiff
