// A script that holds `gateway`, the SocketManager, and notes all that it hears; and a gateway
// that the test plays by hand.
#pragma once

#include <fmt/core.h>

#include "core/build_settings.h"
#include "net/gateway/gateway_session.h"
#include "net/gateway/socket_manager.h"
#include "net/gateway/wire.h"
#include "settings/game_setting.h"
#include "support/script_test.h"

namespace skiff {

class GatewayTest : public ScriptTest {
 protected:
  GatewayTest() {
    BuildSettings::Current().HA_SESSION_KEY = "0123456789abcdef";
    GameSetting::Current().HA_TRY_PORTS = std::to_string(peer.port());
    SocketManager::CreateInstance();
    Run(R"(
      gateway = SocketManager.Instance
      heard = {}
      function note(...) heard[#heard + 1] = table.concat({...}, ":") end
      gateway:SetCallback(note)
      gateway:SetLevelCall(function(code, reason) note("leave", code, reason) end)
      gateway.OnHaCloseed:Add(function(code) note("closed", code) end)
    )");
  }

  // Before the gateway goes, or the client would log that as an error.
  void TearDown() override { Quit(); }

  // Waits for `count` notes and takes all there are, with blanks between them.
  std::string Heard(int count = 1) {
    EXPECT_TRUE(StepUntil([&] { return Eval<int>("#heard") >= count; }));
    auto notes = Eval<std::string>("table.concat(heard, ' ')");
    Run("heard = {}");
    return notes;
  }

  void Connect(int port) { Run(fmt::format("gateway:Connect('127.0.0.1', {}, 0, 7)", port)); }

  // Takes the open request of the next connection and answers it.
  Bytes Open() {
    peer.Accept();
    to_client_ = from_client_ = std::nullopt;
    Bytes request = Read(67);
    peer.Write(wire::OpenReply("key"));
    written_ = 1;
    to_client_ = from_client_ = wire::Rc4("0123456789abcdefkey");
    return request;
  }

  // Plays the handshake of the next connection to its end.
  void ShakeHands(int stage = 1, std::initializer_list<int> services = {3, 7}) {
    Open();
    Read(43);
    Write(wire::VersionReply());
    Read(74);
    Write(wire::JoinReply(stage));
    Read(37 + GameSetting::Current().HA_SERVICE_MAIN_TYPE.size());
    Write(wire::ServiceList(services));
  }

  void GoOnline() {
    Connect(peer.port());
    ShakeHands();
    ASSERT_EQ(Heard(), "1");
  }

  Bytes Read(size_t count) {
    EXPECT_TRUE(StepUntil([&] { return peer.available() >= count; }));
    return Deciphered(peer.Take(count));
  }
  // The same without a frame, as while a script is busy. Less when the client has hung up.
  Bytes ReadBusy(size_t count) {
    WaitUntil([&] { return peer.available() >= count || peer.ended(); });
    return Deciphered(peer.Take(count));
  }

  void Write(const Bytes& packets) { peer.Write(Sealed(packets)); }
  // The bytes that go on the wire for the next packets of this connection.
  Bytes Sealed(const Bytes& packets) {
    for (BytesView rest = packets; !rest.empty(); ++written_) {
      size_t size = ByteReader(rest, std::endian::big).Read<uint32_t>();
      rest.remove_prefix(std::min(size, rest.size()));
    }
    return (*to_client_)(packets);
  }

  // Writes, and waits without a frame until the link's thread has dealt with every packet.
  void WriteAndWait(const Bytes& packets) {
    Write(packets);
    WaitUntil([&] { return HaTraffic::Current().TotalReceiveCount == written_; });
  }
  static void WaitUntil(const std::function<bool()>& done) {
    for (int left = 60'000; !done(); usleep(1000)) ASSERT_GT(--left, 0);
  }

  RawPeer peer;

 private:
  Bytes Deciphered(Bytes bytes) { return from_client_ ? (*from_client_)(std::move(bytes)) : bytes; }

  std::optional<wire::Rc4> to_client_;
  std::optional<wire::Rc4> from_client_;
  int written_ = 0;  // packets of this connection
};

}  // namespace skiff
