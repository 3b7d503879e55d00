#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "core/build_settings.h"
#include "engine/engine.h"
#include "figures/figure.h"
#include "net/gateway/codec/arc4.h"
#include "net/gateway/socket_manager.h"
#include "net/gateway/wire.h"
#include "script/lua_state.h"

namespace skiff {
namespace {

// An engine whose script is online with a gateway on loopback, and counts the messages.
class Client {
 public:
  Client() {
    SocketManager::CreateInstance();
    lua_.Run(fmt::format(R"(
      count = 0
      SocketManager.Instance:SetCallback(function(event, bytes) count = count + 1 end)
      SocketManager.Instance:Connect("127.0.0.1", {}, 0, 7)
    )",
                         peer_.port()));
    peer_.Accept();
    peer_.Write(wire::OpenReply("key"));
    Receive(cipher_(wire::VersionReply() + wire::JoinReply(0) + wire::ServiceList({7})), 1);
  }

  // The seconds from a burst's first byte to its last callback. No two messages are alike, since
  // Lua would store them only once.
  double Burst(int count, size_t size) {
    Bytes stream;
    for (int i = 0; i < count; ++i)
      stream += wire::Message(wire::U32(++serial_) + Bytes(size - 4, 'x'));
    stream = cipher_(std::move(stream));
    return SecondsOf([&] { Receive(stream, count); });
  }

  double BestBurst(int count, size_t size) {
    double best = Burst(count, size);
    for (int round = 1; round < 9; ++round) best = std::min(best, Burst(count, size));
    return best;
  }

  LuaState& lua() { return lua_; }

  std::vector<double> frames;  // how long each took

 private:
  void Receive(const Bytes& stream, int count) {
    lua_.Run("count = 0");
    frames.clear();
    std::thread gateway([&] { peer_.Write(stream); });
    while (lua_.GetGlobal("count").number() < count) {
      frames.push_back(SecondsOf([&] { engine_.Step(); }));
    }
    gateway.join();
  }

  Engine engine_{{.log_output = [](LogType, std::string_view, std::string_view) {}}};
  LuaState lua_;
  RawPeer peer_;
  wire::Rc4 cipher_{BuildSettings::Current().HA_SESSION_KEY + "key"};
  size_t serial_ = 0;
};

const Figure kThroughput("gateway: speed of 4 KiB messages to Lua / bare RC4", AtLeast(0.5), [] {
  constexpr int kCount = 10'000;
  constexpr size_t kSize = 4096;
  Client client;
  Bytes bytes(kCount * kSize, 'x');
  ARC4 cipher("key");
  double bare = 1e9;
  double delivered = 1e9;
  for (int round = 0; round < 9; ++round) {
    bare = std::min(bare, SecondsOf([&] { cipher.encrypt(bytes); }));
    delivered = std::min(delivered, client.Burst(kCount, kSize));
  }
  return bare / delivered;
});

const Figure kScaling("gateway: burst of 100,000 small messages / of 10,000", AtMost(12), [] {
  Client client;
  return client.BestBurst(100'000, 32) / client.BestBurst(10'000, 32);
});

// The callback is slowed down, so that there is a backlog in every frame.
const Figure kBudget("gateway: median frame under a backlog / 3 ms", AtMost(1.05), [] {
  Client client;
  client.lua().Run(R"(
    SocketManager.Instance:SetCallback(function()
      for i = 1, 2000 do sum = math.sqrt(i + (sum or 0)) end
      count = count + 1
    end)
  )");
  client.Burst(100'000, 32);
  std::erase_if(client.frames, [](double seconds) { return seconds < 1e-4; });  // before the burst
  std::sort(client.frames.begin(), client.frames.end());
  return client.frames[client.frames.size() / 2] / 0.003;
});

}  // namespace
}  // namespace skiff
