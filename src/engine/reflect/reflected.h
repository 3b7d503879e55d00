// The root of everything that can be described, and so handed to scripts and named in templates.
#pragma once

#include <memory>

namespace skiff {

class ClassInfo;

class Reflected {
 public:
  virtual ~Reflected() = default;

  // The description of this object's class, or of the nearest base class that has one.
  const ClassInfo& Class() const;
};

// A plain object that C++ and scripts own together, such as an open file or a record. Make it with
// `std::make_shared`, or as a `Slot`. The engine's own objects are `Object`s instead.
class Shared : public Reflected, public std::enable_shared_from_this<Shared> {};

}  // namespace skiff
