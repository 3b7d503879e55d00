#include "net/tcp/network_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/slot.h"
#include "engine/scene/scenes.h"
#include "net/tcp/tcp_client.h"

namespace skiff {
namespace {

void AddOnce(std::vector<std::shared_ptr<TcpClient>>& list, std::shared_ptr<TcpClient> client) {
  if (std::find(list.begin(), list.end(), client) == list.end()) list.push_back(std::move(client));
}

}  // namespace

void NetworkManager::CreateInstance() {
  if (Instance()) return Log::Error("NetworkManager.Instance already exist");
  Slot<Ref<NetworkManager>>() = &NewKeptComponent<NetworkManager>("NetworkManager");
}

NetworkManager* NetworkManager::Instance() { return Slot<Ref<NetworkManager>>(); }

void NetworkManager::AddTcpClient(std::shared_ptr<TcpClient> client) {
  AddOnce(clients_, std::move(client));
}

void NetworkManager::RemoveTcpClient(std::shared_ptr<TcpClient> client) {
  AddOnce(removed_, std::move(client));
}

void NetworkManager::CallUpdate() {
  for (const auto& client : std::exchange(removed_, {})) {
    std::erase(clients_, client);
    client->Close();
  }
  for (const auto& client : Clients(clients_)) client->Update();
}

void NetworkManager::OnDestroy() {
  for (Clients* list : {&clients_, &removed_}) {
    for (const auto& client : std::exchange(*list, {})) client->Close();
  }
}

}  // namespace skiff
