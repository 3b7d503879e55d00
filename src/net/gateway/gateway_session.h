// The client's side of the gateway protocol for one link, without the socket: received bytes go
// in, events come out. One thread at a time; `getState` and `closed` from any.
#pragma once

#include <atomic>
#include <functional>

#include "engine/base/slot.h"
#include "net/gateway/codec/packet_stream.h"
#include "net/gateway/event_object.h"

namespace skiff {

// The packets and bytes of the current link. Any thread.
struct HaTraffic {
  static HaTraffic& Current() { return Slot<HaTraffic>(); }

  std::atomic<int64_t> TotalReceiveBytes = 0;
  std::atomic<int64_t> TotalReceiveCount = 0;
  std::atomic<int64_t> TotalSendBytes = 0;
  std::atomic<int64_t> TotalSendCount = 0;
};

class GatewaySession {
 public:
  // `events` must outlive the session.
  GatewaySession(HaNet::EventQueue& events, std::string session_key)
      : events_(events), session_key_(std::move(session_key)) {}

  // Takes the stream's next bytes, however they are cut. A damaged packet closes the session.
  void Receive(BytesView bytes);
  // The bytes that go on the wire for `packet`, which must be the next to do so.
  Bytes Seal(ProtoByteArray packet);

  // Discards the waiting events in favour of a close event, unless it is closed already.
  void CloseSocket(uint32_t code);
  // Without an event.
  void Close();
  bool closed() const { return closed_; }

  int getState() const { return state_; }

  // The effects that packets have. A null key stands for clear text.
  void setRc4key(const Bytes* key);
  void setState(int state);
  void AddEventObj(HaNet::EventObject event);

  // For whoever keeps the link alive. `on_packet` comes before the packet's effect.
  std::function<void()> on_packet = [] {};
  std::function<void()> on_joined = [] {};

 private:
  void HandlePacket(ProtoByteArray packet);
  void RefuseSize(const PacketSizeError& error, size_t buffered);

  HaNet::EventQueue& events_;
  const std::string session_key_;
  PacketStream stream_;
  std::atomic<int> state_ = HaStage::DISCONNECT;
  std::atomic<bool> closed_ = false;
};

}  // namespace skiff
