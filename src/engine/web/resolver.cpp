#include "engine/web/resolver.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/game_time.h"

namespace skiff {
namespace {

std::vector<std::string> AskSystem(const std::string& host) {
  addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (int error = getaddrinfo(host.c_str(), nullptr, &hints, &first)) {
    throw std::runtime_error("Could not resolve host " + host + ": " + gai_strerror(error));
  }
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST];
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0,
                    NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text);
    }
  }
  return addresses;
}

std::vector<std::string> Resolve(const std::string& host, Resolver* provided) {
  if (host.empty()) throw std::runtime_error("No host is configured");
  if (IsAddress(host)) return {host};
  std::vector<std::string> addresses = provided ? provided->Resolve(host) : AskSystem(host);
  std::stable_partition(addresses.begin(), addresses.end(),
                        [](const std::string& address) { return !Contains(address, ":"); });
  return addresses;
}

struct Outcome {
  std::vector<std::string> addresses;
  std::string error;
};

Outcome Lookup(const std::string& host, Resolver* provided) {
  try {
    return {Resolve(host, provided), ""};
  } catch (const std::exception& failure) {
    return {{}, failure.what()};
  }
}

}  // namespace

struct HostLookup::State {
  std::mutex mutex;
  Done done;  // empty once the owner has let go
};

namespace {

// The lookups under way, one for each name and resolver, with whoever waits for each. A thread
// that ends takes its lookup out before it answers, so that a later one asks afresh.
struct UnderWay {
  using Key = std::pair<Resolver*, std::string>;

  std::mutex mutex;
  std::map<Key, std::vector<std::weak_ptr<HostLookup::State>>> waiting;
};

// Held by the threads too, since they may end after the engine.
struct LookupsOfTheEngine {
  std::shared_ptr<UnderWay> under_way = std::make_shared<UnderWay>();
};

void Deliver(const std::vector<std::weak_ptr<HostLookup::State>>& waiting, const Outcome& outcome) {
  for (const std::weak_ptr<HostLookup::State>& each : waiting) {
    std::shared_ptr<HostLookup::State> state = each.lock();
    if (!state) continue;
    std::lock_guard lock(state->mutex);
    if (state->done) state->done(outcome.addresses, outcome.error);
  }
}

}  // namespace

HostLookup::HostLookup(std::string host, Done done) : state_(std::make_shared<State>()) {
  if (host.empty() || IsAddress(host)) {
    Outcome outcome = Lookup(host, nullptr);
    done(std::move(outcome.addresses), std::move(outcome.error));
    return;
  }
  // The resolver is taken on the caller's thread, so that the lookup's never reaches the engine.
  std::shared_ptr<Resolver> resolver = Service<Resolver>();
  std::shared_ptr<UnderWay> under_way = Slot<LookupsOfTheEngine>().under_way;
  UnderWay::Key key{resolver.get(), std::move(host)};
  std::string refusal;
  {
    std::lock_guard lock(under_way->mutex);
    if (auto joined = under_way->waiting.find(key); joined != under_way->waiting.end()) {
      std::erase_if(joined->second, [](const auto& each) { return each.expired(); });
      state_->done = std::move(done);
      joined->second.push_back(state_);
      return;
    }
    if (under_way->waiting.size() >= kMostUnderWay) {
      refusal = fmt::format("{} other name lookups are under way", kMostUnderWay);
    } else {
      // In the map before the thread starts, so that the thread always finds what it takes out.
      under_way->waiting.emplace(key, std::vector{std::weak_ptr(state_)});
      state_->done = std::move(done);
      try {
        std::thread([under_way, key, resolver = std::move(resolver)] {
          Outcome outcome = Lookup(key.second, resolver.get());
          std::vector<std::weak_ptr<State>> waiting;
          {
            std::lock_guard lock(under_way->mutex);
            waiting = std::move(under_way->waiting.extract(key).mapped());
          }
          Deliver(waiting, outcome);
        }).detach();
        return;
      } catch (const std::system_error& failure) {
        under_way->waiting.erase(key);
        done = std::move(state_->done);
        refusal = failure.what();
      }
    }
  }
  done({}, std::move(refusal));
}

HostLookup::~HostLookup() {
  std::lock_guard lock(state_->mutex);
  state_->done = nullptr;
}

namespace {

// The main thread's waits for names in the frame under way, which together stay within
// `kLongestLookup` seconds: a phone takes a main thread held longer for hung.
struct MainThreadWaits {
  int64_t frame = -1;
  double until = 0;
};

// The latest that a wait on this thread for a lookup made at `since`, due at `due`, may end.
double LatestEnd(double since, double due) {
  Engine* engine = Engine::Current();
  if (!engine || !engine->OnMainThread()) return due;
  MainThreadWaits& waits = Slot<MainThreadWaits>();
  if (waits.frame != Time::Frame()) waits = {Time::Frame(), since + kLongestLookup};
  return std::min(due, waits.until);
}

}  // namespace

struct TimedLookup::Answer {
  std::mutex mutex;
  std::condition_variable arrived;
  std::optional<Outcome> outcome;
};

TimedLookup::TimedLookup(std::string host, double seconds)
    : host_(host),
      seconds_(seconds),
      due_(Time::SinceStartup() + seconds),
      answer_(std::make_shared<Answer>()),
      lookup_(std::move(host),
              [answer = answer_](std::vector<std::string> addresses, std::string error) {
                std::lock_guard lock(answer->mutex);
                answer->outcome = Outcome{std::move(addresses), std::move(error)};
                answer->arrived.notify_all();
              }) {}

bool TimedLookup::done() const {
  std::lock_guard lock(answer_->mutex);
  return answer_->outcome || Time::SinceStartup() >= due_;
}

// The engine's clock need not move with the wall's, so the wait looks at it now and then.
void TimedLookup::Wait() const {
  using namespace std::chrono_literals;
  double until = LatestEnd(due_ - seconds_, due_);
  std::unique_lock lock(answer_->mutex);
  while (!answer_->outcome && Time::SinceStartup() < until) answer_->arrived.wait_for(lock, 10ms);
}

std::vector<std::string> TimedLookup::addresses() const {
  std::lock_guard lock(answer_->mutex);
  if (!answer_->outcome) {
    throw std::runtime_error(
        fmt::format("Could not resolve host {}: no answer in {:g} seconds", host_, seconds_));
  }
  if (!answer_->outcome->error.empty()) throw std::runtime_error(answer_->outcome->error);
  return answer_->outcome->addresses;
}

std::vector<std::string> ResolveHost(const std::string& host) {
  TimedLookup lookup(host);
  lookup.Wait();
  return lookup.addresses();
}

bool IsAddress(const std::string& host) {
  in6_addr parsed;
  return inet_pton(AF_INET, host.c_str(), &parsed) == 1 ||
         inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

bool IsLoopback(const std::string& host) {
  return ToLower(host) == "localhost" || host == "::1" ||
         (host.starts_with("127.") && IsAddress(host));
}

}  // namespace skiff
