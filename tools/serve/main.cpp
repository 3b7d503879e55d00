// skiff-serve: a game's back end on loopback, until it is interrupted.

#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "core/build_settings.h"
#include "serve/content_server.h"
#include "serve/gateway_server.h"

// Returns 0 after SIGINT or SIGTERM, and 1 when a server cannot start.
int main(int argc, char** argv) {
  skiff::ContentServer::Options options;
  skiff::GatewayServer::Options gateway_options{.session_key =
                                                    skiff::BuildSettings().HA_SESSION_KEY};
  CLI::App command(
      "Serves a CDN folder, the static configuration, the server list, the client log and a "
      "gateway with a chat service.",
      "skiff-serve");
  command.add_option("--cdn", options.cdn_folder, "The CDN folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--port", options.port, "The loopback port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  // Needs no range check: the target is a uint16_t, so the conversion itself turns down 70000.
  command.add_option("--gateway-port", gateway_options.port, "The gateway's; 0 picks a free one")
      ->capture_default_str();
  command
      .add_option("--delay", options.delay_milliseconds, "Milliseconds to hold each CDN file back")
      ->check(CLI::Range(0, 60'000));
  // On --help or a bad argument this returns from main, before any server exists.
  CLI11_PARSE(command, argc, argv);
  options.on_client_log = [](const std::string& record) {
    std::printf("client log: %s\n", record.c_str());
  };

  // Whoever started us reads the address from a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Blocked before any thread starts, so that only the wait below gets them.
  sigset_t interruptions;
  sigemptyset(&interruptions);
  sigaddset(&interruptions, SIGINT);
  sigaddset(&interruptions, SIGTERM);
  // Threads inherit the mask of the one that creates them, so the servers' threads start with both
  // signals blocked.
  pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

  try {
    // The gateway comes first because the static configuration names its port, which is known only
    // once it is bound when 0 was asked for. On the way out the content server goes first, then
    // the gateway.
    skiff::GatewayServer gateway(gateway_options);
    options.gateway_ports = std::to_string(gateway.port());
    skiff::ContentServer server(options);
    std::printf("gateway on port %d\n", gateway.port());
    std::printf("listening on %s\n", server.url().c_str());
    int received = 0;
    // A signal that came during start-up is still pending and ends the wait at once. Returning
    // normally lets both destructors run.
    sigwait(&interruptions, &received);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "skiff-serve: %s\n", failure.what());
    return 1;
  }
}
