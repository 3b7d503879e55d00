// Lists that scripts and templates resize by setting a length.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skiff {

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// Throws when no list can be that long.
inline size_t CheckedLength(int length) {
  constexpr int kLongest = 4096;
  if (length < 0 || length > kLongest) {
    throw std::out_of_range("the length must be from 0 to " + std::to_string(kLongest));
  }
  return length;
}

// Keeps the first entries and fills up with new records.
template <class Record>
void ResizeRecords(RecordList<Record>& list, int length) {
  size_t wanted = CheckedLength(length);
  while (list.size() < wanted) list.push_back(std::make_shared<Record>());
  list.resize(wanted);
}

}  // namespace skiff
