// skiff-fuzz --list
// skiff-fuzz --target=NAME [--seeds=FOLDER] [LIBFUZZER OPTION...] [FOLDER OR INPUT...]
//
// libFuzzer brings `main`, and passes over options with two dashes.
#include <cstdlib>
#include <iostream>

#include "engine/base/files.h"
#include "targets/fuzz_target.h"

namespace skiff {
namespace {

// Now and then a target is made anew, so that an engine has to end after whatever it was fed.
constexpr int kInputsPerTarget = 5000;

FuzzTarget::Factory make_target;
std::unique_ptr<FuzzTarget> target;
int inputs_fed = 0;

std::string Option(std::span<char*> arguments, std::string_view prefix) {
  for (std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return "";
}

void Start(std::span<char*> arguments) {
  auto chosen = FuzzTarget::All().find(Option(arguments, "--target="));
  if (chosen == FuzzTarget::All().end()) {
    bool asked = std::ranges::count(arguments, std::string_view("--list")) > 0;
    if (!asked) std::cout << "--target= takes one of:\n";
    for (const auto& [name, factory] : FuzzTarget::All()) std::cout << name << "\n";
    std::exit(asked ? 0 : 2);
  }
  make_target = chosen->second;
  target = make_target();
  std::atexit([] { target.reset(); });

  std::string folder = Option(arguments, "--seeds=");
  if (folder.empty()) return;
  int count = 0;
  for (const Bytes& seed : target->Seeds()) {
    ReplaceFile(folder + "/seed-" + std::to_string(++count), seed, Durability::AtNextFlush);
  }
}

void Feed(BytesView input) {
  target->Feed(input);
  if (++inputs_fed % kInputsPerTarget != 0) return;
  target.reset();
  target = make_target();
}

}  // namespace
}  // namespace skiff

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  skiff::Start({*argv, size_t(*argc)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  skiff::Feed({data, size});
  return 0;
}
