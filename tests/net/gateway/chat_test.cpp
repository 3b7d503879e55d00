// The sample's chat transport against the gateway of skiff-serve.
#include <csignal>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/ha_connector.h"
#include "script/protobuf/protobuf_module.h"
#include "serve/gateway_server.h"
#include "support/paths.h"
#include "support/process.h"

namespace skiff {
namespace {

// Runs the sample's link.lua in the test's script state, with a real GatewayServer in place of the
// peer that the fixture plays by hand.
class Chat : public GatewayTest {
 protected:
  Chat() {
    lua().Preload("protobuf.c", OpenProtobuf);
    OutputOf({"protoc", "-I", SourcePath("sample/proto"), "-o", data / "chat.pb", "chat.proto"});
    SetGlobal("descriptors", ReadFile(data / "chat.pb"));
    SetGlobal("source", ReadFile(SourcePath("sample/game/scripts/chat/link.lua")));
    SetGlobal("port", server->port());
    // The script gets a LoadProto that knows one name and gives false for others. Lines and states
    // both go to `note`, so Heard() returns them in the order in which they came.
    Run(R"(
      Utils = {LoadProto = function(name) return name == "proto/chat.pb" and descriptors end}
      link = assert(loadstring(source, "link"))()
      link.on_line, link.on_state = note, note
    )");
  }

  // The base class has set the session key by the time this is built, and the constructor's body,
  // which asks for the port, runs after it. It is optional so that a test can end the gateway
  // early.
  std::optional<GatewayServer> server{
      GatewayServer::Options{.session_key = BuildSettings::Current().HA_SESSION_KEY}};
};

TEST_F(Chat, LinesReachEveryJoinedClient) {
  Run("assert(not link.send('Ada', 'too early')) link.connect('127.0.0.1', port)");
  ASSERT_EQ(Heard(2), "connecting online");

  // The second client uses the connector directly, without link.lua, so the test sees and sends
  // raw payloads.
  auto& other = SceneObject::New("other player").AddComponent<HaConnector>();
  std::vector<Bytes> relayed;
  other.callbacks.OnMessageEvent = [&](Bytes payload, bool) { relayed.push_back(payload); };
  other.Join(0, "", GatewayServer::kChatServiceId);
  ASSERT_TRUE(StepUntil([&] { return other.getState() == HaStage::JOINED; }));

  Run("assert(link.send('Ada', '你好'))");
  EXPECT_EQ(Heard(), "Ada:你好");
  ASSERT_TRUE(StepUntil([&] { return !relayed.empty(); }));
  // Field 1 is the name, of 3 bytes, and field 2 the text: two characters of 3 bytes each in
  // UTF-8.
  EXPECT_EQ(relayed[0], Hex("0A 03 'Ada' 12 06 '你好'"));

  // Three payloads that must not be heard go ahead of one that must: bytes that are no message,
  // one too large, and one sent to "2" instead of "1". Heard() takes all notes there are, so
  // "Bob:hi" alone shows that the earlier ones were dropped.
  other.SendMessage("1", 0, Hex("FF FF"));
  other.SendMessage("1", 0, Bytes(PacketStream::OUT_OF_SIZE - 29, 'x'));  // too large to relay
  other.SendMessage("2", 0, Hex("0A 03 'Bob' 12 09 'elsewhere'"));
  other.SendMessage("1", 0, Hex("0A 03 'Bob' 12 02 'hi'"));
  EXPECT_EQ(Heard(), "Bob:hi");
  DestroyNow(&other);
}

TEST_F(Chat, StaysOnlineThroughSilenceUntilTheGatewayGoes) {
  Run("link.connect('127.0.0.1', port)");
  ASSERT_EQ(Heard(2), "connecting online");
  const int handshake_replies = 4;
  // Sixteen beats of 3 s make 48 s without a chat line. Each beat must bring exactly one more
  // packet, so the count ends at 4 + 16 = 20.
  for (int beat = 1; beat <= 16; ++beat) {
    clock->Advance(3);
    ASSERT_TRUE(StepUntil(
        [&] { return HaTraffic::Current().TotalReceiveCount == handshake_replies + beat; }));
  }
  server.reset();
  EXPECT_EQ(Heard(2), "closed:7 offline:the link has closed");
  EXPECT_TRUE(TakeError("Close_status_ReceiveNull"));
}

TEST_F(Chat, FindsTheProgramsGatewayThroughTheConfiguredPorts) {
  GameSetting::Current().DomainName = "Local";  // so without the session key
  Process serve({BuildPath("bin/skiff-serve"), "--cdn", data.path()});
  ASSERT_TRUE(serve.WaitForOutput("listening on"));
  const std::string output = serve.output();
  const std::string url = Split(output.substr(output.find("http://")), '\n')[0];
  auto request = WebRequest::Get(url + "/servers/staticVersion.txt");
  ASSERT_TRUE(StepUntil([&] { return request->done(); }));
  // Splitting at the quotes puts the second quoted text at index 3: before, first, between,
  // second.
  GameSetting::Current().HA_TRY_PORTS = Split(request->text(), '"').at(3);

  // No port is given here, so the link has to take it from the setting above.
  Run("link.connect('127.0.0.1')");
  ASSERT_EQ(Heard(2), "connecting online");
  Run("link.send('Ada', 'bye')");
  EXPECT_EQ(Heard(), "Ada:bye");
  Run("link.close()");
  // A close that the script asks for has code 0, where the loss of the gateway above has 7.
  EXPECT_EQ(Heard(2), "closed:0 offline:the link has closed");
  serve.Signal(SIGTERM);
  EXPECT_EQ(serve.Wait(), 0);
}

}  // namespace
}  // namespace skiff
