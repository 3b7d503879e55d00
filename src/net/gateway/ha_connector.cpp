#include "net/gateway/ha_connector.h"

#include <charconv>

#include "core/text/bool_text.h"
#include "core/text/string_helper.h"
#include "engine/game_time.h"
#include "net/gateway/gateway_link.h"
#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_log.h"
#include "net/gateway/packets/requests.h"
#include "settings/game_setting.h"

namespace skiff {
namespace {

// Calls a copy, since the callback may replace itself.
template <class Function, class... Args>
void Fire(Function callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

std::deque<int> PortsToTry(int first, std::string_view list) {
  std::vector<int> others = StringHelper::ConvertToList(list, ',', [&](const std::string& part) {
    if (std::optional<int> port = ParseInt(part)) return *port;
    throw FormatError(fmt::format("'{}' is not a list of ports", list));
  });
  if (auto same = std::find(others.begin(), others.end(), first); same != others.end()) {
    others.erase(same);
  }
  std::deque<int> ports(others.begin(), others.end());
  ports.push_front(first);
  return ports;
}

}  // namespace

HaConnector* HaApplicationContext::getConnector() { return Slot<Ref<HaConnector>>(); }

void HaApplicationContext::setConnector(HaConnector* connector) {
  Slot<Ref<HaConnector>>() = connector;
}

HaConnector::HaConnector() = default;

HaConnector::~HaConnector() = default;

void HaConnector::OnWake() { HaApplicationContext::setConnector(this); }

void HaConnector::Join(int /*haVer*/, std::string_view tryPortParam, int connectServerAccessId) {
  const HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  GatewayLink::Target target{.host = configuration.host,
                             .ports = PortsToTry(configuration.port, tryPortParam),
                             .session_key = GameSetting::IsLAN() ? "" : configuration.sessionKey,
                             .service_id = connectServerAccessId};
  Log::Info("HEAD_ENCODE=True");
  Close();
  events_.Clear();
  service_id_ = connectServerAccessId;
  link_ = std::make_unique<GatewayLink>(std::move(target), events_);
}

void HaConnector::QueryServices(std::string_view type) {
  WriteBytes(ServiceQueryRequestInstruction(type).toBytes());
}

void HaConnector::SendMessage(std::string_view id, uint32_t type, BytesView message) {
  uint32_t service_id = 0;
  auto [end, error] = std::from_chars(id.begin(), id.end(), service_id);
  if (error != std::errc() || end != id.end()) {
    throw FormatError(fmt::format("'{}' is not a service id", id));
  }
  WriteBytes(DirectMessageInstruction(service_id, type, message).toBytes());
}

void HaConnector::WriteBytes(ProtoByteArray packet) {
  if (!link_) return HaLog::Log("[ERROR]WriteBytes but Socket has Close");
  link_->WriteBytes(std::move(packet));
}

void HaConnector::CloseSocket(uint32_t code) {
  if (link_) link_->CloseSocket(code);
  Close();
}

void HaConnector::Close() {
  if (link_) HaApplicationContext::setConnector(nullptr);
  link_.reset();
}

int HaConnector::getState() const { return link_ ? link_->getState() : HaStage::DISCONNECT; }

void HaConnector::AddEventObj(HaNet::EventObject event) {
  if (link_) events_.Enqueue(std::move(event));
}

void HaConnector::ClearEventObj() {
  if (link_) events_.Clear();
}

void HaConnector::OnFrame() {
  const double deadline = Time::SinceStartup() + kDrainBudget;
  auto may_go_on = [&](int handled) {
    if (capped_) return handled < kCap;
    return handled < DEFAULT_HANDLECOUNT || Time::SinceStartup() < deadline;
  };
  for (int handled = 0; may_go_on(handled); ++handled) {
    std::optional<HaNet::EventObject> event = events_.Dequeue();
    if (!event) return;
    HandleEventObj(std::move(*event));
  }
}

void HaConnector::HandleEventObj(HaNet::EventObject event) {
  switch (event.type) {
    case HaNet::Event_Message:
      return Fire(callbacks.OnMessageEvent, std::move(event.byteArray), event.compress);
    case HaNet::Event_SSL_OPEN_RES:
      return WriteBytes(VerInstruction().toBytes());
    case HaNet::Event_VER:
      return WriteBytes(JoinInstruction().toBytes());
    case HaNet::Event_Joined:
      return Fire(callbacks.OnJoinEvent);
    case HaNet::Event_Service:
      return Fire(callbacks.OnServiceEvent, FindWanted(event.services));
    case HaNet::Event_State:
      return Fire(callbacks.OnStateEvent, event.state);
    case HaNet::Event_Leave:
      return Fire(callbacks.OnLeaveEvent, event.state, event.msg);
    case HaNet::Event_Close:
      return Fire(callbacks.OnCloseEvent, event.state);
    case HaNet::Event_Timeout:
      return Fire(callbacks.OnTimeOutEvent);
  }
}

const ServiceInfo* HaConnector::FindWanted(const std::vector<ServiceInfo>& services) const {
  for (const ServiceInfo& service : services) {
    if (service.id == std::to_string(service_id_)) return &service;
  }
  return nullptr;
}

// When the link ended while the application was away, whatever else waits is stale.
void HaConnector::OnPause(bool paused) {
  HaLog::Log("HaConnector OnPause {}", BoolText(paused));
  if (paused) return;
  std::vector<HaNet::EventObject> endings = events_.SkipTo([](const HaNet::EventObject& event) {
    return event.type == HaNet::Event_Close || event.type == HaNet::Event_Leave;
  });
  if (!endings.empty()) HaLog::Log("CleanEventQueue");
  for (HaNet::EventObject& event : endings) HandleEventObj(std::move(event));
}

void HaConnector::OnDestroy() {
  Close();
  events_.Clear();
  callbacks = {};
}

}  // namespace skiff
