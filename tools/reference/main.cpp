// skiff-reference: prints the script reference. scripts/reference puts it in its place.
#include <iostream>

#include "reference/annotations.h"

int main() {
  std::cout << skiff::Annotations(skiff::ClassInfo::All()) << std::flush;
  return std::cout ? 0 : 1;
}
