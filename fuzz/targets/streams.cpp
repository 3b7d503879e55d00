// What peers send: the gateway's stream, TCP frames and other players' voice messages.
#include <fmt/core.h>

#include <cmath>

#include "net/gateway/gateway_session.h"
#include "net/gateway/wire.h"
#include "net/tcp/tcp_parser.h"
#include "platform/voice/amr_dll.h"
#include "platform/voice/audio_record.h"
#include "targets/fuzz_target.h"

namespace skiff {
namespace {

// The input is the stream in clear text. It arrives whole, in pieces, and enciphered.
class Gateway : public FuzzTarget {
  // The first two seeds are in clear text, as an opening and as the messages after it. The third
  // names a key, and what follows it is enciphered.
  std::vector<Bytes> Seeds() override {
    using namespace wire;
    return {OpenReply("", 0) + VersionReply() + JoinReply(1) + ServiceList({3, 7}),
            Message("one", 1) + GroupMessage("two") + KeepaliveReply() + Stage(2) + Leave(),
            OpenReply("key") + Rc4("prefixkey")(Message("three"))};
  }

  void Read(BytesView input) override {
    Require(EventsOf({input}) == EventsOf(Pieces(input)), "the events do not depend on the cuts");
    // RC4 undoes itself, so the session deciphers this back into the input. Its key is the
    // session's own prefix followed by the key in the reply. The events are dropped, as only an
    // exception matters here.
    EventsOf({wire::OpenReply("key"), wire::Rc4("prefixkey")(Bytes(input))});
  }

  // Each call has a queue and a session of its own, so two runs can be compared. Events become
  // text to be compared with `==`.
  static std::vector<std::string> EventsOf(const std::vector<BytesView>& reads) {
    HaNet::EventQueue queue;
    GatewaySession session(queue, "prefix");
    for (BytesView read : reads) session.Receive(read);
    std::vector<std::string> events;
    while (auto event = queue.Dequeue()) {
      events.push_back(fmt::format("{} {} {} {} {}", int(event->type), event->state, event->msg,
                                   event->byteArray, event->services.size()));
    }
    return events;
  }
};

class TcpFrames : public FuzzTarget {
  static Bytes Frame(BytesView payload) { return Bytes(TcpParser::Pack(payload)->view()); }

  // An empty payload and one of 300 bytes, whose length does not fit into a single byte, stand
  // beside the plain one.
  std::vector<Bytes> Seeds() override { return {Frame("one") + Frame("") + Frame(Bytes(300, 2))}; }

  void Read(BytesView input) override {
    std::vector<Bytes> payloads = PayloadsOf({input});
    Require(payloads == PayloadsOf(Pieces(input)), "the payloads do not depend on the cuts");
    for (const Bytes& payload : payloads) {
      // Packing has to undo parsing byte for byte, so a frame that is accepted in any other
      // spelling fails here.
      Require(Contains(input, Frame(payload)), "a payload packs into the frame that it came in");
    }
  }

  static std::vector<Bytes> PayloadsOf(const std::vector<BytesView>& reads) {
    TcpParser parser;
    std::vector<Bytes> payloads;
    for (BytesView read : reads) {
      // One read may complete several frames or none, so the parser is emptied after each.
      parser.Receive(read);
      while (auto payload = parser.Unpack()) payloads.emplace_back(payload->view());
    }
    return payloads;
  }
};

class Amr : public FuzzTarget {
  std::vector<Bytes> Seeds() override {
    std::vector<float> tone(480);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = std::sin(float(i) / 3) / 2;
    Bytes of_each_type(AudioRecord::AMR_HEAD);
    // The type sits in bits 3 to 6 above a set bit 2, so type 7 gives the byte 60. Each run
    // repeats its byte 32 times: where a frame is shorter than that, the next byte reads as
    // another header, which makes many more than sixteen frames.
    for (int type = 0; type < 16; ++type) of_each_type += Bytes(32, char(type << 3 | 4));
    return {Bytes(AudioRecord::AMR_HEAD) + *AmrDLL::Encode(tone), of_each_type};
  }

  // One seed has fewer frames, the other more.
  static constexpr size_t kMostFrames = 200;

  void Read(BytesView input) override {
    const size_t offset = AudioRecord::AMR_HEAD.size();
    // No frame is shorter than a byte, so this one has all of them.
    const auto all = AmrDLL::Decode(input, offset, input.size());
    Require(all && all->size() % AmrDLL::kFrameSamples == 0, "samples come in whole frames");
    Require(std::ranges::all_of(*all, [](float sample) { return std::abs(sample) < 1.001f; }),
            "samples are in range");
    // This bounds the input by the frames found, so a decoder that dropped a long tail without a
    // word would be caught.
    Require(input.size() <= offset + AmrDLL::MostBytes(all->size() / AmrDLL::kFrameSamples),
            "no frame is longer than the longest");

    const auto first = AmrDLL::Decode(input, offset, kMostFrames);
    // Exactly 200 frames must pass and 201 must be refused.
    Require(first.has_value() == (all->size() <= kMostFrames * AmrDLL::kFrameSamples),
            "the limit refuses just the streams with more frames");
    Require(!first || *first == *all, "the limit changes no samples");
  }
};

const bool kGateway = FuzzTarget::Register<Gateway>("gateway");
const bool kTcpFrames = FuzzTarget::Register<TcpFrames>("tcp_frames");
const bool kAmr = FuzzTarget::Register<Amr>("amr");

}  // namespace
}  // namespace skiff
