// The scripts' handle on the gateway: it connects, picks one service, sends the scripts' messages
// there and hands whatever arrives to one Lua callback.
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "net/gateway/event_object.h"
#include "net/gateway/script_event.h"

namespace skiff {

class HaConnector;
class WebRequest;

class SocketManager : public Component {
 public:
  // The first argument of the main callback. Only those with a comment are raised.
  enum class TcpEvent {
    ConnnectSuccess = 1,       // the service was found
    ConnnectFail = 2,          // it is missing
    ConnnectStateSuccess = 3,  // the stage is LOGINED
    SendSuccess = 4,
    ReceiveSuccess = 5,
    Exception = 6,  // the link has closed
    Disconnect = 7,
    SendFail = 8,
    ReceiveFail = 9,
    ReceiveMessage = 255,  // with the message
  };

  static constexpr char ERROR_socket_close[] = "";
  // Seconds of silence that the watchdog allows.
  static constexpr int MAX_GAME_HEARTBEATTIME = 120;
  static constexpr int MAX_CONNECT_HEARTBEATTIME = 120;

  static void CreateInstance();
  static SocketManager* Instance();

  // From the moment the service is found until the connector is removed. Scripts may set it too.
  static bool& IsOnLink();
  // Raised after a close or a leave notice, before the scripts hear of it: no answer will come to
  // any request that is still waiting.
  static Signal<>& connector_removed();

  void Setup();
  // Throws when the settings' port list is malformed. `haver` has no effect.
  void Connect(std::string host, int port, int haver, int serviceId);
  // Throws until the service has been found.
  void Send(BytesView bytes);
  void Close();

  bool IsSetup() const { return GetHaConnector() != nullptr; }
  HaConnector* GetHaConnector() const;
  bool IsConnectedToHA() const { return stage() >= HaStage::CONNECTED; }
  bool IsJoinedToHA() const { return stage() >= HaStage::JOINED; }
  const std::string& GetServerIp() const { return host_; }
  int GetServerPort() const { return port_; }

  void SetCallback(Callback callback) { callback_ = std::move(callback); }
  void SetLevelCall(Callback callback) { on_leave_ = std::move(callback); }
  void SetWWWErrorCall(Callback callback) { on_download_error_ = std::move(callback); }

  // Downloads a compressed body and delivers it like a message.
  void ReqVideoRecord(std::string url) { Get(std::move(url)); }
  std::shared_ptr<WebRequest> Get(std::string url);

  // A watchdog that closes the link after a long time without a message. Nothing starts it;
  // `Destroy` stops it.
  void StartWatchdog();
  void Destroy();

  const std::shared_ptr<ScriptEvent> OnHAConnected = std::make_shared<ScriptEvent>();
  const std::shared_ptr<ScriptEvent> OnHaError = std::make_shared<ScriptEvent>();
  const std::shared_ptr<ScriptEvent> OnHaCloseed = std::make_shared<ScriptEvent>();
  const std::shared_ptr<ScriptEvent> OnLeaveEvent = std::make_shared<ScriptEvent>();
  const std::shared_ptr<ScriptEvent> OnStateEvent = std::make_shared<ScriptEvent>();

 protected:
  void OnQuit() override { Close(); }
  void OnDestroy() override;

 private:
  int stage() const;

  void SetupHAConnecter();
  void RemoveHaConnector();

  void HandleOnJoinEvent();
  void HandleOnServiceEvent(const ServiceInfo* service);
  void HandleOnMessageEvent(Bytes payload, bool compressed);
  void HandleOnCloseEvent(uint32_t status);
  void HandleOnLeaveEvent(uint32_t code, const std::string& reason);
  void HandleOnStateEvent(uint32_t stage);

  Routine Deliver(std::shared_ptr<WebRequest> download);
  void OnWatchdogSecond();

  Callback callback_;
  Callback on_leave_;
  Callback on_download_error_;

  Ref<SceneObject> connector_object_;
  Ref<HaConnector> connector_;
  std::string host_;
  int port_ = 0;
  std::string service_type_;
  std::string service_id_;  // empty until a service is picked

  int silent_seconds_ = 0;
  int most_silent_seconds_ = MAX_CONNECT_HEARTBEATTIME;
};

}  // namespace skiff
