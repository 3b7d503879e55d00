/*
 * Turns the command line into player options, runs the player and makes its status the exit status
 * of the process. Options are bound to the fields of one struct, so one that is left out keeps the
 * default there. Failures in parsing and in the run itself end in the same place, as one line on
 * stderr and the status for an unusable start.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "player/player.h"

namespace {

// Whole text as a number, the way CLI11 reads one into a double; its own range check would print
// the largest double, all 309 digits of it, and let "nan" by.
CLI::Validator SecondsAboveZero() {
  // A validator answers with an empty string for good input and with the error text otherwise.
  return CLI::Validator(
      [](std::string& input) {
        char* end = nullptr;
        double seconds = double(std::strtold(input.c_str(), &end));
        // The number must reach the end of the text, so "5s" is refused. Empty text reads as 0 and
        // fails the lower bound, "inf" fails the upper one, and "nan" fails both, since each
        // comparison with it is false.
        bool usable = end == input.c_str() + input.size() &&
                      seconds >= std::numeric_limits<double>::min() &&
                      seconds <= std::numeric_limits<double>::max();
        return usable ? std::string() : "takes a number of seconds above 0, not " + input;
      },
      "");
}

}  // namespace

int main(int argc, char** argv) {
  skiff::PlayerOptions options;
  CLI::App command("Boots a game package, brings it up to date and runs its scripts.", "skiff");
  command.add_option("--package", options.package_folder, "The package's content folder")
      ->type_name("DIR")
      ->required();
  command.add_option("--data", options.data_folder, "Where downloads and preferences are kept")
      ->type_name("DIR")
      ->required();
  command.add_flag("--headless", options.headless,
                   "Open no window, and print each dialog that waits for an answer");
  command.add_option("--device", options.device_file, "A JSON file that stands in for a phone")
      ->type_name("FILE");
  // One value for each --click, so that it does not swallow the arguments after it; repeat the
  // option for more buttons.
  command
      .add_option("--click", options.clicks,
                  "Press the button whose path ends so, whenever it shows")
      ->type_name("PATH")
      ->allow_extra_args(false);
  command.add_option("--fps", options.frames_per_second, "Frames a second; 0 for no cap")
      ->type_name("N")
      ->check(CLI::Range(0, 10'000).description(""))
      ->capture_default_str();
  command.add_option("--timeout", options.timeout_seconds, "Stop after this long, with status 3")
      ->type_name("SECONDS")
      ->check(SecondsAboveZero());
  command.add_option("--screenshot", options.screenshot_file, "Save the last frame as PNG")
      ->type_name("FILE");

  try {
    command.parse(argc, argv);
    return skiff::RunPlayer(options);
  } catch (const CLI::Success& help) {
    // CLI11 throws to ask for the help text. This type is a std::exception too, so it must be
    // caught first, or --help would count as a failure.
    return command.exit(help);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "skiff: %s\n", failure.what());
    return skiff::kExitUnusable;
  }
}
