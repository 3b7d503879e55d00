// Host names to addresses. The system's resolver answers unless a `Service<Resolver>()` is
// provided, which then answers for web requests too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skiff {

class Resolver {
 public:
  virtual ~Resolver() = default;

  // The addresses as text. Throws when the lookup fails. Any thread.
  virtual std::vector<std::string> Resolve(const std::string& host) = 0;
};

// The longest that anyone waits for a name, as long as the gateway waits for a connect. A lookup
// that takes longer counts as failed, since a main thread held much longer is taken for hung.
inline constexpr double kLongestLookup = 5;

// Looks the name up as `HostLookup` does and waits for it no longer than `kLongestLookup` seconds
// of the engine's clock. Throws when the lookup fails or runs out of time. IPv4 addresses come
// first; an address resolves to itself. Any thread.
std::vector<std::string> ResolveHost(const std::string& host);

// A lookup that its owner may drop at any moment without waiting for it, since a resolver may take
// far longer than anyone would wait. It runs on a thread of its own that holds only what it needs,
// the provided resolver included, so it may end after the owner and the engine have gone. Such
// threads stay few, whatever owners do: a lookup of a name already under way joins it, and a new
// name finds no room while `kMostUnderWay` others are under way.
class HostLookup {
 public:
  static constexpr size_t kMostUnderWay = 8;

  // The addresses as `ResolveHost` gives them, or the reason why there are none.
  using Done = std::function<void(std::vector<std::string> addresses, std::string error)>;

  // `done` runs on the lookup's thread, or at once when there is nothing to look up (an address, or
  // no host) or no room. It must be quick, and must not drop the lookup.
  HostLookup(std::string host, Done done);
  // Once this returns, `done` is neither running nor going to. Never waits for the resolver.
  ~HostLookup();
  HostLookup(const HostLookup&) = delete;

  // What the lookup under way keeps of its owner.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

// A lookup whose owner needs the answer within a bound, whether it blocks for it or looks again in
// each frame. Once the time is up it counts as failed, and the lookup is left to end on its own.
class TimedLookup {
 public:
  explicit TimedLookup(std::string host, double seconds = kLongestLookup);
  TimedLookup(const TimedLookup&) = delete;

  // Whether the answer is in, or the time is up.
  bool done() const;
  // Until `done`, or until the main thread has waited `kLongestLookup` seconds for names in this
  // frame, whatever it waited for.
  void Wait() const;
  // Once `done`: the addresses as `ResolveHost` gives them. Throws when the lookup failed or
  // ran out of time.
  std::vector<std::string> addresses() const;

 private:
  struct Answer;

  std::string host_;
  double seconds_;
  double due_;
  std::shared_ptr<Answer> answer_;
  HostLookup lookup_;  // after the answer, which it may fill at once
};

// Whether this is an IPv4 or IPv6 address rather than a name.
bool IsAddress(const std::string& host);
// Whether this name or address is the machine itself.
bool IsLoopback(const std::string& host);

}  // namespace skiff
