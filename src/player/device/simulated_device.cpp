#include "player/device/simulated_device.h"

#include "engine/base/log.h"
#include "player/device/simulated_cameras.h"
#include "player/device/simulated_java.h"
#include "player/device/simulated_store.h"
#include "player/device/simulated_web_view.h"
#include "player/device/timeline.h"

namespace skiff {

void SimulatedDevice::Fill(Host& host) const {
  host.platform = file_.platform;
  host.screen = file_.screen;
  host.device_model = file_.model;
  host.device_name = file_.name;
  host.device_id = file_.id;
  host.operating_system = file_.system;
  host.memory_megabytes = file_.memory_megabytes;
  // Windows writes to the application's folder, which must not be this player's own.
  host.data_folder = host.persistent_folder;

  host.open_url = [](const std::string& url) { Log::Info("Device: the browser opens " + url); };
  host.vibrate = [] { Log::Info("Device: vibrates"); };
}

void SimulatedDevice::ProvideServices() const {
  Service<JavaBridge>() =
      std::make_unique<ScriptedJava>([java = std::make_shared<SimulatedJava>(file_.java)](
                                         const JavaCall& call) { return java->Answer(call); },
                                     file_.missing_classes);
  Service<WebViewHost>() = std::make_unique<SimulatedWebViewHost>();
  Service<CameraHost>() = std::make_unique<SimulatedCameras>(file_.cameras);
  if (file_.store) Service<StoreClient>() = std::make_unique<SimulatedStore>(*file_.store);

  for (const DeviceFile::Message& message : file_.messages) SimulatedJava::Send(message);
  for (const DeviceFile::Turn& turn : file_.turns) {
    Timeline::After(turn.after, [turned = turn.screen] {
      Host::Current().screen.orientation = turned.orientation;
      Host::Current().screen.safe_area = turned.safe_area;
    });
  }
}

}  // namespace skiff
