// Holds the plain TCP clients and delivers their events. The Lua host pumps it once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace skiff {

class TcpClient;

class NetworkManager : public Component {
 public:
  static void CreateInstance();
  static NetworkManager* Instance();

  // Both take effect at the next pump.
  void AddTcpClient(std::shared_ptr<TcpClient> client);
  void RemoveTcpClient(std::shared_ptr<TcpClient> client);

  void CallUpdate();

 protected:
  void OnDestroy() override;

 private:
  using Clients = std::vector<std::shared_ptr<TcpClient>>;

  Clients clients_;
  Clients removed_;
};

}  // namespace skiff
