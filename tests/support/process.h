// Other programs, run without a shell: our own, and the outside tools that check our formats.
#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace skiff {

// A program running beside the test. It is killed when this goes.
class Process {
 public:
  // `environment` holds "NAME=value" entries to add to this process's own.
  explicit Process(const std::vector<std::string>& command, BytesView input = {},
                   const std::vector<std::string>& environment = {});
  ~Process();

  // Gives the exit status, or 128 plus the signal that ended it.
  int Wait();
  bool running();
  void Signal(int signal);
  // False when the program ends, or a minute passes, without having printed `text`.
  bool WaitForOutput(std::string_view text);

  // What it has written so far.
  std::string output() const;
  std::string errors() const;

 private:
  bool Reap(int options);

  TempFolder streams_;
  int id_ = 0;
  int status_ = -1;
};

// Runs a program to its end and gives its standard output. Throws, with its errors, when it fails.
std::string OutputOf(const std::vector<std::string>& command, BytesView input = {});

}  // namespace skiff
