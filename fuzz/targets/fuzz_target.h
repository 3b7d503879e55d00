// Something that reads bytes from outside, set up to be fed with any. It runs on the fixture of the
// text tests, which has an engine, the built-in resources and an empty UI; so one target at a time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/text/text_fixture.h"

namespace skiff {

class FuzzTarget : public TextTest {
 public:
  using Factory = std::unique_ptr<FuzzTarget> (*)();

  // By name, which is also that of the target's folder in fuzz/regressions/.
  static std::map<std::string, Factory>& All();

  // For a constant at namespace scope.
  template <class Target>
  static bool Register(const std::string& name) {
    Factory make = []() -> std::unique_ptr<FuzzTarget> { return std::make_unique<Target>(); };
    return All().emplace(name, make).second;
  }

  ~FuzzTarget() override = default;

  // Sound inputs to start from.
  virtual std::vector<Bytes> Seeds() = 0;
  // False when the input was refused as damaged. Any exception that comes out is a fault.
  bool Feed(BytesView input);

 protected:
  FuzzTarget() { AllowErrors(""); }

  // Throws `FormatError` to refuse the input.
  virtual void Read(BytesView input) = 0;

  // For what must hold whatever the input.
  static void Require(bool holds, const char* what);
  // Runs `read`, and says whether it did without a `FormatError`.
  static bool Accepts(const std::function<void()>& read);
  // The stream as it might arrive: in short pieces of changing length.
  static std::vector<BytesView> Pieces(BytesView stream);

 private:
  void TestBody() final {}
};

}  // namespace skiff
