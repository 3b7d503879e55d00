/*
 * Keeps the targets by name and turns the outcome of a target's Read into a verdict: a FormatError
 * means refused, while other exceptions, such as that of Require, pass through to the caller.
 */
#include "targets/fuzz_target.h"

namespace skiff {

std::map<std::string, FuzzTarget::Factory>& FuzzTarget::All() {
  // Made on first use, since constants in other source files register during start-up, in no fixed
  // order.
  static std::map<std::string, Factory> targets;
  return targets;
}

bool FuzzTarget::Feed(BytesView input) {
  ForgetLog();
  return Accepts([&] { Read(input); });
}

void FuzzTarget::Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(std::string("It does not hold that ") + what);
}

bool FuzzTarget::Accepts(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

std::vector<BytesView> FuzzTarget::Pieces(BytesView stream) {
  std::vector<BytesView> pieces;
  while (!stream.empty()) {
    // A piece has 1 to 37 bytes, so the loop ends. A stream that starts with 'A' (65) first yields
    // 1 + 65 % 37 = 29, or what there is.
    pieces.push_back(stream.substr(0, 1 + (pieces.size() + uint8_t(stream.front())) % 37));
    stream.remove_prefix(pieces.back().size());
  }
  return pieces;
}

}  // namespace skiff
