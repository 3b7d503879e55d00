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

InstructionDefine TypeOf(const ProtoByteArray& packet) {
  constexpr size_t kTypeOffset = 12;
  ByteReader reader(packet.GetBuffer(), std::endian::big);
  reader.Take(kTypeOffset);
  return reader.Read<InstructionDefine>();
}

}  // namespace

void GatewaySession::Receive(BytesView bytes) {
  try {
    while (!closed_) {
      std::optional<ProtoByteArray> packet = stream_.Next(bytes);
      if (!packet) return;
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
  HaLog::LogWarning("ReadByteBuff {} byte type={}", length, int(type));

  switch (type) {
    using enum InstructionDefine;
    case SSL_OPEN_RES:
      HaLog::LogWarning("[Receive SSL_OPEN_RES]");
      Execute<SSLOpenResponseInstruction>(packet, *this);
      break;
    case VER:
      HaLog::LogWarning("[Receive VER]");
      Execute<VerAckInstruction>(packet, *this);
      break;
    case JOIN_RES:
      HaLog::LogWarning("[Receive JOIN_RES]");
      Execute<JoinAckInstruction>(packet, *this);
      break;
    case LEAVE_EVENT:
      HaLog::LogWarning("[Receive LEAVE_EVENT]");
      Execute<LeaveEventInstruction>(packet, *this);
      break;
    case STATE_EVENT:
      HaLog::LogWarning("[Receive STATE_EVENT]");
      Execute<StateEventNotifyInstruction>(packet, *this);
      break;
    case SERVICE_QUERY_RES:
      HaLog::LogWarning("[Receive SERVICE_QUERY_RES]");
      Execute<ServiceQueryResponseInstruction>(packet, *this);
      break;
    case DIRECT_MESSAGE:
      Execute<DirectMessageReceivedInstruction>(packet, *this);
      break;
    case GROUP_MESSAGE:
      Execute<GroupMessageReceivedInstruction>(packet, *this);
      break;
    case PING_ACK:
      HaLog::LogWarning("[Receive PING_ACK]");
      break;
    case KEEPALIVE_ACK:
      HaLog::LogWarning("[Receive KEEPALIVE_ACK]");
      break;
    case GET_PROPERTY_RES:
      HaLog::LogWarning("[Receive GET_PROPERTY_RES]");
      break;
    case SET_PROPERTY_RES:
      HaLog::LogWarning("[Receive SET_PROPERTY_RES]");
      break;
    default:
      HaLog::LogWarning("not support instruction {}", int(type));
  }

  HaTraffic::Current().TotalReceiveBytes += length;
  ++HaTraffic::Current().TotalReceiveCount;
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
