/*
 * Speaks the gateway protocol with each connected client. Received bytes pass through a
 * PacketStream, which cuts them into packets, and Answer picks the reply by instruction type. An
 * opening request gets an RC4 key in reply, and the first bytes that follow decide which keys the
 * stream uses from then on. A direct message goes from Answer to Relay, which hands it to each
 * client in the server's map, and Deliver passes over those that have not joined.
 */
#include "serve/gateway_server.h"

#include "net/gateway/codec/marshalable_object.h"
#include "net/gateway/codec/packet_stream.h"
#include "net/gateway/event_object.h"
#include "net/gateway/ha_configuration.h"
#include "net/gateway/packets/requests.h"

namespace skiff {
namespace {

constexpr uint32_t kGateId = 1;
constexpr uint32_t kSuccess = 0;
constexpr uint32_t kMethodRc4 = 1;

}  // namespace

using enum InstructionDefine;

class GatewayServer::Client {
 public:
  Client(GatewayServer& server, uint32_t id, Socket socket)
      : server_(server), id_(id), socket_(std::move(socket)) {
    auto drop = [this](const std::string&) { Drop(); };
    socket_.Start({.on_bytes = [this](BytesView bytes) { Receive(bytes); },
                   .on_end = drop,
                   .on_send_failed = drop});
  }

  void Deliver(BytesView message) {
    if (!joined_) return;
    MarshalableObject packet = Begin(GROUP_MESSAGE);
    packet.putDouble(kChatServiceId);  // the group
    packet.putUnsignedInt32(0);        // the route type
    packet.putArrayUnsignedInt32({});  // nobody is left out
    packet.putBytes(message);
    Send(packet);
  }

 private:
  // Erasing the map entry destroys this very object, so a caller must not touch a member
  // afterwards. The cast passes a copy of the id, since erase takes its key by reference and id_
  // dies with the entry.
  void Drop() { server_.clients_.erase(uint32_t(id_)); }

  // One read may hold several packets or only part of one. The loop relies on Next to take what it
  // uses off the front of the view, and ends when no whole packet is left.
  void Receive(BytesView bytes) {
    try {
      while (!bytes.empty()) {
        // Checked again for each packet, because Open may have offered a key while answering the
        // one before it in the same read.
        if (!offered_key_.empty() && !SettleKey(bytes)) return;
        std::optional<ProtoByteArray> packet = stream_.Next(bytes);
        if (!packet) return;
        MarshalableObject request;
        request.recivedBytes(std::move(*packet));
        Answer(request);
      }
    } catch (const FormatError&) {  // as from a client with another session key
      Drop();
    }
  }

  // A client on a LAN domain leaves the session key out. Its first size field tells: under the
  // wrong key that is all but never a small number. False until the field is whole.
  bool SettleKey(BytesView& bytes) {
    // Takes only what the four-byte size still lacks: with 3 bytes held and 10 arriving, it takes
    // 1 and leaves 9.
    BytesView taken = bytes.substr(0, sizeof(uint32_t) - first_size_.size());
    first_size_ += taken;
    bytes.remove_prefix(taken.size());
    if (first_size_.size() < sizeof(uint32_t)) return false;

    ProtoByteArray on_lan(first_size_);
    // Decrypts a copy with a throwaway cipher, so first_size_ keeps the bytes as they were
    // received.
    ARC4(offered_key_).decrypt(on_lan.GetBuffer());
    // Under the offered key alone, a size of 40 marks a client without the session key, while
    // 3,000,000,000 brings the server's session key in.
    stream_.SetKey(on_lan.ReadUnsignedInt() < 256 ? "" : server_.session_key_, offered_key_);
    BytesView held = first_size_;
    // The held bytes now go through the stream itself, so that its keystream and framing are in
    // step with what follows.
    stream_.Next(held);
    offered_key_.clear();
    first_size_.clear();
    return true;
  }

  void Answer(MarshalableObject& request) {
    switch (request.header().type) {
      case SSL_OPEN_REQ:
        return Open();
      case VER:
        return TellVersion();
      case JOIN_REQ:
        return Join();
      case SERVICE_QUERY_REQ:
        // Fields come out in the order they lie in the packet, so the map has to be read to reach
        // the service type.
        request.readMap();
        return ListService(request.readString());
      case KEEPALIVE:
        return Acknowledge();
      case DIRECT_MESSAGE:
        if (!joined_ || request.readUnsignedInt32() != kChatServiceId) return;
        request.readUnsignedInt32();  // the route type
        return server_.Relay(request.readBytes());
      default:
        return;
    }
  }

  void Open() {
    // A client that opens again has to join again. Until then Deliver skips it, so no relayed
    // message goes out while its key is unsettled.
    joined_ = false;
    offered_key_ = HaConfiguration::getEncryptKey();
    MarshalableObject reply = Begin(SSL_OPEN_RES);
    reply.putMap({});
    reply.putUnsignedInt32(kSuccess);
    reply.putUnsignedInt32(kMethodRc4);
    reply.putBytes(offered_key_);
    // The stream's key is not changed here; SettleKey does that when the client's next bytes
    // arrive.
    Send(reply);
  }

  void TellVersion() {
    MarshalableObject reply = Begin(VER);
    reply.putString(VerInstruction::family);
    reply.putUnsignedInt32(HaConfiguration::getHaVersion());
    reply.putUnsignedInt32(HaConfiguration::getHaVersion());
    Send(reply);
  }

  void Join() {
    joined_ = true;
    MarshalableObject reply = Begin(JOIN_RES);
    reply.putMap({});
    reply.putUnsignedInt32(kSuccess);
    reply.putUnsignedInt32(kGateId);
    reply.putUnsignedInt8(HaStage::JOINED);
    reply.putString(socket_.peer());
    reply.putArrayString({});  // other gates
    Send(reply);
  }

  void ListService(const std::string& type) {
    MarshalableObject reply = Begin(SERVICE_QUERY_RES);
    reply.putMap({});
    reply.putUnsignedInt32(kSuccess);
    reply.putUnsignedInt32(1);
    reply.putMap({});
    reply.putString(type);
    reply.putUnsignedInt32(kChatServiceId);
    reply.putString("chat");
    for (int version = 0; version < 3; ++version) reply.putUnsignedInt32(1);
    reply.putUnsignedInt8(0);  // access
    reply.putUnsignedInt8(0);  // query
    reply.putString("Relays each message to every joined client.");
    Send(reply);
  }

  // With a body like the request's, since a client refuses a bare header.
  void Acknowledge() {
    MarshalableObject reply = Begin(KEEPALIVE_ACK);
    reply.putMap({});
    reply.putDouble(0);
    Send(reply);
  }

  // Writes the header first; callers then append the body, field by field, in the order the client
  // reads it.
  MarshalableObject Begin(InstructionDefine type) const {
    MarshalableObject packet;
    packet.header() = {.oid = kGateId, .eid = id_, .type = type};
    packet.writeHeadToBtyes();
    return packet;
  }

  // A client misses what would make it close, and what comes while it is not reading.
  void Send(MarshalableObject& packet) {
    Bytes bytes = std::move(packet.toBytes().GetBuffer());
    // This has to come before Encipher, which advances a running keystream: enciphering a packet
    // and then dropping it would garble all later ones for the client.
    if (bytes.size() >= PacketStream::OUT_OF_SIZE || socket_.congested()) return;
    stream_.Encipher(bytes);
    socket_.Send(bytes);
  }

  GatewayServer& server_;
  const uint32_t id_;
  Socket socket_;
  PacketStream stream_;
  Bytes offered_key_;  // until it is settled
  // The size field as received, still enciphered, gathered across reads.
  Bytes first_size_;
  bool joined_ = false;
};

// The listener is the last member, so its callback finds the client map and the id counter already
// built.
GatewayServer::GatewayServer(Options options)
    : session_key_(std::move(options.session_key)),
      listener_(thread_, options.address, options.port,
                [this](Socket socket) { Accept(std::move(socket)); }) {}

// Stopped ahead of the members' destruction, since callbacks on this thread use clients_.
GatewayServer::~GatewayServer() { thread_.Stop(); }

void GatewayServer::Accept(Socket socket) {
  // Counts up before use, so the first client is 1 and a dropped client's id is not handed out to
  // the next.
  uint32_t id = ++last_client_id_;
  clients_[id] = std::make_unique<Client>(*this, id, std::move(socket));
}

void GatewayServer::Relay(BytesView message) {
  for (auto& [id, client] : clients_) client->Deliver(message);
}

}  // namespace skiff
