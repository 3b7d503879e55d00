// What a plain TCP link tells its script.
#pragma once

#include <string_view>

#include "net/socket/safe_queue.h"
#include "net/tcp/tcp_parser.h"

namespace skiff {

// Only those with a comment are raised.
enum class TcpEvent {
  ConnnectSuccess = 1,  // alone
  ConnnectFail = 2,     // with a text
  SendSuccess = 4,
  ReceiveSuccess = 5,
  Exception = 6,   // with a text
  Disconnect = 7,  // alone: the peer has closed
  SendFail = 8,    // with a text
  ReceiveFail = 9,
  ReceiveMessage = 255,  // with the payload
};

struct TcpReceiveMsg {
  size_t payload_size() const { return block.data.size(); }

  TcpEvent tcpEvent;
  TcpBlock block;  // empty for an event that comes alone
};

class TcpSafeQueue : public SafeQueue<TcpReceiveMsg> {
 public:
  // Queues a failure for the script and for the error log. Any thread.
  void PrintException(TcpEvent event, const std::string& text);
};

}  // namespace skiff
