#include "net/gateway/socket_manager.h"

#include <fmt/core.h>

#include "core/build_settings.h"
#include "core/codecs/zip_lib_utils.h"
#include "core/log/game_debuger.h"
#include "core/timers/js_timer.h"
#include "engine/scene/scenes.h"
#include "engine/web/web_request.h"
#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_connector.h"
#include "settings/game_setting.h"

namespace skiff {
namespace {

constexpr char kWatchdogTask[] = "SocketTimeoutCheckTimer";
// What `ConnnectFail` carries for a missing service.
constexpr int kNoSuchService = 4;

struct Statics {
  Ref<SocketManager> instance;
  bool on_link = false;
  Signal<> connector_removed;
};

}  // namespace

void SocketManager::CreateInstance() {
  if (Instance()) return Log::Error("SocketManager.Instance already exist");
  Slot<Statics>().instance = &NewKeptComponent<SocketManager>("SocketManager");
}

SocketManager* SocketManager::Instance() { return Slot<Statics>().instance; }

bool& SocketManager::IsOnLink() { return Slot<Statics>().on_link; }

Signal<>& SocketManager::connector_removed() { return Slot<Statics>().connector_removed; }

void SocketManager::Setup() {
  silent_seconds_ = 0;
  most_silent_seconds_ = MAX_CONNECT_HEARTBEATTIME;
  service_type_ = GameSetting::Current().HA_SERVICE_MAIN_TYPE;
  if (connector_object_) return;
  connector_object_ = &SceneObject::New("HaConnector");
  Scenes::Keep(*connector_object_);
}

void SocketManager::Connect(std::string host, int port, int haver, int serviceId) {
  Setup();
  HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  configuration.host = host_ = std::move(host);
  configuration.port = port_ = port;
  configuration.sessionKey = BuildSettings::Current().HA_SESSION_KEY;
  if (!connector_) SetupHAConnecter();
  connector_->Join(haver, GameSetting::Current().HA_TRY_PORTS, serviceId);
  // Or a message sent during the new handshake would go out in clear text.
  service_id_.clear();
}

void SocketManager::Send(BytesView bytes) {
  if (!connector_) throw std::runtime_error("there is no connection to the gateway");
  if (service_id_.empty()) throw std::runtime_error("no service has been found yet");
  connector_->SendMessage(service_id_, 0, bytes);
}

void SocketManager::Close() {
  if (connector_) connector_->CloseSocket(HaNet::Close_status_unkonwn);
}

HaConnector* SocketManager::GetHaConnector() const { return connector_; }

int SocketManager::stage() const {
  return connector_ ? connector_->getState() : HaStage::DISCONNECT;
}

void SocketManager::SetupHAConnecter() {
  Log::Info("SetupHAConnecter");
  connector_ = &connector_object_->GetOrAddComponent<HaConnector>();
  auto handler = [this](auto method) { return std::bind_front(method, Ref<SocketManager>(this)); };
  connector_->callbacks = {.OnLeaveEvent = handler(&SocketManager::HandleOnLeaveEvent),
                           .OnMessageEvent = handler(&SocketManager::HandleOnMessageEvent),
                           .OnJoinEvent = handler(&SocketManager::HandleOnJoinEvent),
                           .OnServiceEvent = handler(&SocketManager::HandleOnServiceEvent),
                           .OnCloseEvent = handler(&SocketManager::HandleOnCloseEvent),
                           .OnStateEvent = handler(&SocketManager::HandleOnStateEvent)};
}

void SocketManager::RemoveHaConnector() {
  IsOnLink() = false;
  connector_removed()();
  if (!connector_) return;
  Log::Info("RemoveComponent HaConnector");
  // At once, so that a callback that connects again gets a new one.
  DestroyNow(connector_);
}

void SocketManager::OnDestroy() {
  DestroyNow(connector_);
  skiff::Destroy(connector_object_);
}

void SocketManager::HandleOnJoinEvent() {
  silent_seconds_ = 0;
  most_silent_seconds_ = MAX_GAME_HEARTBEATTIME;
  connector_->QueryServices(service_type_);
}

void SocketManager::HandleOnServiceEvent(const ServiceInfo* service) {
  if (service) {
    service_id_ = service->id;
    IsOnLink() = true;
    OnHAConnected->Raise();
    callback_(TcpEvent::ConnnectSuccess);
  } else {
    connector_->Close();
    GameDebuger::Log(fmt::format("HandlerHaError {}", ERROR_socket_close));
    OnHaError->Raise(ERROR_socket_close);
    callback_(TcpEvent::ConnnectFail, kNoSuchService);
  }
}

void SocketManager::HandleOnMessageEvent(Bytes payload, bool compressed) {
  silent_seconds_ = 0;
  if (compressed) payload = ZipLibUtils::Uncompress(payload);
  callback_(TcpEvent::ReceiveMessage, Value::OfText(std::move(payload)));
}

void SocketManager::HandleOnCloseEvent(uint32_t status) {
  GameDebuger::Log(fmt::format("HandleOnCloseEvent status = {}", status));
  RemoveHaConnector();
  OnHaCloseed->Raise(status);
  callback_(TcpEvent::Exception);
}

void SocketManager::HandleOnLeaveEvent(uint32_t code, const std::string& reason) {
  GameDebuger::Log(fmt::format("HandleOnLeaveEvent state={0} reason={1}", code, reason));
  RemoveHaConnector();
  OnLeaveEvent->Raise();
  on_leave_(code, reason);
}

void SocketManager::HandleOnStateEvent(uint32_t stage) {
  GameDebuger::Log(fmt::format("HandleOnStateEvent status = {}", stage));
  OnStateEvent->Raise(stage);
  if (stage == HaStage::LOGINED) callback_(TcpEvent::ConnnectStateSuccess);
}

std::shared_ptr<WebRequest> SocketManager::Get(std::string url) {
  std::shared_ptr<WebRequest> download = WebRequest::Get(std::move(url));
  StartRoutine(Deliver(download));
  return download;
}

Routine SocketManager::Deliver(std::shared_ptr<WebRequest> download) {
  do co_await NextFrame();
  while (!download->done());
  if (download->error()) {
    on_download_error_(on_download_error_);  // scripts expect the function itself, not the error
  } else {
    HandleOnMessageEvent(download->bytes(), true);
  }
}

void SocketManager::StartWatchdog() {
  JSTimer::Instance().SetupCoolDown(kWatchdogTask, 1, nullptr,
                                    {this, &SocketManager::OnWatchdogSecond});
}

void SocketManager::OnWatchdogSecond() {
  if (!IsOnLink() && most_silent_seconds_ == MAX_GAME_HEARTBEATTIME) {
    silent_seconds_ = 0;
    return Destroy();
  }
  if (++silent_seconds_ <= most_silent_seconds_) return StartWatchdog();
  Destroy();
  Close();
}

void SocketManager::Destroy() { JSTimer::Instance().CancelCd(kWatchdogTask); }

}  // namespace skiff
