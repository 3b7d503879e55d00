// The development back end's HTTP side, as a newcomer meets it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serve/content_server.h"
#include "support/temp_folder.h"

namespace skiff {
namespace {

TEST(ContentServerTest, APortThatIsTakenIsRefusedWithTheReason) {
  TempFolder cdn;
  ContentServer first({.cdn_folder = cdn.path()});
  int port = std::stoi(first.url().substr(first.url().rfind(':') + 1));
  EXPECT_THAT(
      [&] { ContentServer second({.cdn_folder = cdn.path(), .port = port}); },
      testing::ThrowsMessage<std::runtime_error>("Cannot listen on port " + std::to_string(port) +
                                                 ": another program is listening on it"));
}

}  // namespace
}  // namespace skiff
