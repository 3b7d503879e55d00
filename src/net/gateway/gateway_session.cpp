#include "net/gateway/gateway_session.h"

#include "net/gateway/ha_log.h"
#include "net/gateway/packets/replies.h"

namespace skiff {
namespace {

template <class Reply>
void Execute(ProtoByteArray& packet, GatewaySession& session) {
  Reply reply;
  reply.fromBytes(std::move(packet));
  reply.execute(session);
}

void Ignore(ProtoByteArray&, GatewaySession&) {}

struct KnownReply {
  InstructionDefine type;
  const char* name;
  void (*handle)(ProtoByteArray& packet, GatewaySession& session);
};

using enum InstructionDefine;

constexpr KnownReply kKnownReplies[] = {
    {DIRECT_MESSAGE, "DIRECT_MESSAGE", Execute<DirectMessageReceivedInstruction>},
    {GROUP_MESSAGE, "GROUP_MESSAGE", Execute<GroupMessageReceivedInstruction>},
    {SSL_OPEN_RES, "SSL_OPEN_RES", Execute<SSLOpenResponseInstruction>},
    {VER, "VER", Execute<VerAckInstruction>},
    {JOIN_RES, "JOIN_RES", Execute<JoinAckInstruction>},
    {LEAVE_EVENT, "LEAVE_EVENT", Execute<LeaveEventInstruction>},
    {STATE_EVENT, "STATE_EVENT", Execute<StateEventNotifyInstruction>},
    {SERVICE_QUERY_RES, "SERVICE_QUERY_RES", Execute<ServiceQueryResponseInstruction>},
    {PING_ACK, "PING_ACK", Ignore},
    {KEEPALIVE_ACK, "KEEPALIVE_ACK", Ignore},
    {GET_PROPERTY_RES, "GET_PROPERTY_RES", Ignore},
    {SET_PROPERTY_RES, "SET_PROPERTY_RES", Ignore},
};

const KnownReply* FindReply(InstructionDefine type) {
  for (const KnownReply& reply : kKnownReplies) {
    if (reply.type == type) return &reply;
  }
  return nullptr;
}

void LogWait(const PacketStream& stream) {
  if (stream.awaited_size() > 0) {
    HaLog::LogWarning("size={0} > len={1} wait data", stream.awaited_size(), stream.buffered());
  } else if (stream.buffered() > 0) {
    HaLog::LogWarning("len={0} < 4 wait next receive", stream.buffered());
  }
}

InstructionDefine TypeOf(const ProtoByteArray& packet) {
  constexpr size_t kTypeOffset = 12;
  ByteReader reader(packet.GetBuffer(), std::endian::big);
  reader.Take(kTypeOffset);
  return reader.Read<InstructionDefine>();
}

}  // namespace

void GatewaySession::Receive(BytesView bytes) {
  HaLog::LogWarning("Receive Length:{}", stream_.buffered() + bytes.size());
  try {
    while (!closed_) {
      std::optional<ProtoByteArray> packet = stream_.Next(bytes);
      if (!packet) return LogWait(stream_);
      HandlePacket(std::move(*packet));
    }
  } catch (const PacketSizeError& error) {
    RefuseSize(error, sizeof error.size + bytes.size());
  } catch (const std::exception& failure) {
    HaLog::LogError("Close_status_OtherException\n{}", FullText(failure));
    CloseSocket(HaNet::Close_status_OtherException);
  }
}

void GatewaySession::RefuseSize(const PacketSizeError& error, size_t buffered) {
  if (error.too_large) {
    HaLog::LogWarning("Close_status_OutOfSize = {} len={} maxLen={}", error.size, buffered,
                      PacketStream::OUT_OF_SIZE);
    CloseSocket(HaNet::Close_status_OutOfSize);
  } else {
    HaLog::LogWarning("Close_status_MinOfSize = {} len={} minLen={}", error.size, buffered,
                      PacketStream::MIN_OF_SIZE);
    CloseSocket(HaNet::Close_status_MinOfSize);
  }
}

void GatewaySession::HandlePacket(ProtoByteArray packet) {
  on_packet();
  const uint32_t length = packet.Length();
  const InstructionDefine type = TypeOf(packet);
  HaLog::LogWarning("Size = {}", length);
  HaLog::LogWarning("ReadByteBuff {} byte", length);
  HaTraffic::Current().TotalReceiveBytes += length;

  if (const KnownReply* reply = FindReply(type)) {
    HaLog::LogWarning("type={}", reply->name);
    if (type != DIRECT_MESSAGE && type != GROUP_MESSAGE) {
      HaLog::LogWarning("[Receive {}]", reply->name);
    }
    reply->handle(packet, *this);
  } else {
    HaLog::LogWarning("not support instruction {}", int(type));
  }
  // Counted once handled, so that whoever sees the count finds the packet's event queued. A close
  // has set the counts back to nothing.
  if (!closed_) ++HaTraffic::Current().TotalReceiveCount;
}

Bytes GatewaySession::Seal(ProtoByteArray packet) {
  HaTraffic::Current().TotalSendBytes += packet.Length();
  ++HaTraffic::Current().TotalSendCount;
  stream_.Encipher(packet.GetBuffer());
  return std::move(packet.GetBuffer());
}

void GatewaySession::CloseSocket(uint32_t code) {
  if (closed_) return;
  Log::Info(fmt::format("!!!! CloseSocket code = {}", code));
  Close();
  events_.Clear();
  events_.Enqueue({.type = HaNet::Event_Close, .state = code});
}

void GatewaySession::Close() {
  if (closed_.exchange(true)) return;
  HaLog::Log("HaConnector close");
  HaTraffic& traffic = HaTraffic::Current();
  traffic.TotalReceiveBytes = traffic.TotalReceiveCount = 0;
  traffic.TotalSendBytes = traffic.TotalSendCount = 0;
  HaLog::Log("socket status = {}", getState());
  setState(HaStage::DISCONNECT);
}

void GatewaySession::setRc4key(const Bytes* key) {
  if (key) return stream_.SetKey(session_key_, *key);
  HaLog::Log("setRc4key null");
  stream_.DropKey();
}

void GatewaySession::setState(int state) {
  if (state == HaStage::JOINED) on_joined();
  state_ = state;
  AddEventObj({.type = HaNet::Event_State, .state = uint32_t(state)});
  HaLog::Log("HA setState={}", state);
}

void GatewaySession::AddEventObj(HaNet::EventObject event) {
  if (!closed_) events_.Enqueue(std::move(event));
}

}  // namespace skiff
