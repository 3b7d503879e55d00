/*
 * Parses the command line and runs one of two commands on the source folders. The checks for the
 * main script and the start-up resources come before the work, so nothing is written when one of
 * those is lacking. The exit code is 0 for success or a request for help, 1 when the work fails
 * and 2 for wrong usage.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "pack/pack.h"

int main(int argc, char** argv) {
  using namespace skiff;
  Pack::Folders sources;
  Pack::Folders resources;
  std::string out;

  CLI::App app("Turns a game's source folders into a package or a CDN folder.", "skiff-pack");
  app.require_subcommand(1);
  CLI::App* package = app.add_subcommand("package", "Make a self-contained package");
  CLI::App* publish = app.add_subcommand("publish", "Add the sources' version to a CDN folder");
  for (CLI::App* command : {package, publish}) {
    command->add_option("--source", sources, "Source folders; a later one overlays the others")
        ->required()
        ->check(CLI::ExistingDirectory);
  }
  package->add_option("--resources", resources, "Folders of built-in resources")
      ->check(CLI::ExistingDirectory);
  package->add_option("--out", out, "The package's folder")->required();
  publish->add_option("--cdn", out, "The CDN root's folder")->required();

  try {
    app.parse(argc, argv);
    Pack::RequireMainScript(sources);
    if (package->parsed()) {
      Pack::RequireStartUpResources(resources);
      Pack::MakePackage(sources, resources, out);
      // A missing default font does not stop the package, so the warning follows once it is made
      // and the exit code stays 0.
      std::string warning = Pack::DefaultFontWarning(resources);
      if (!warning.empty()) fmt::print(stderr, "skiff-pack: warning: {}\n", warning);
    } else {
      Pack::Publish(sources, out + "/" + Pack::ContentPath(sources));
    }
    return 0;
  } catch (const CLI::ParseError& usage) {
    // CLI11 throws for a request for help too, with 0 as its code. This handler must stand before
    // the one for std::exception, from which ParseError derives.
    return app.exit(usage) == 0 ? 0 : 2;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "skiff-pack: {}\n", failure.what());
    return 1;
  }
}
