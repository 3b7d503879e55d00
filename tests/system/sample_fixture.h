// The real `skiff` and `skiff-serve`, with a copy of the sample's package that points at that
// server.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/paths.h"
#include "support/process.h"

namespace skiff {

class SampleFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(BuildPath("sample/package"), package,
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(server.WaitForOutput("listening on http://")) << server.errors();
    std::string output = server.output();
    std::string address = Split(output.substr(output.find("http://")), '\n').front();
    EditSettings("http://127.0.0.1:18640", address);
  }

  void EditSettings(const std::string& from, const std::string& to) {
    std::string path = package + "/GameSettingDataInAsset.txt";
    ReplaceFile(path, ReplaceAll(ReadFile(path), from, to));
  }

  // A headless launch that accepts the agreement and the update, and presses these buttons too.
  std::vector<std::string> Player(const std::vector<std::string>& clicks,
                                  const std::vector<std::string>& options = {}) const {
    std::vector<std::string> command = {
        BuildPath("bin/skiff"), "--package", package,       "--data",  data,
        "--headless",           "--click",   "AgreeButton", "--click", "UpdateRes/OkBtn"};
    for (const std::string& path : clicks) command.insert(command.end(), {"--click", path});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  TempFolder folder;
  std::string package = folder / "package";
  std::string data = folder / "new/data";
  Process server{{BuildPath("bin/skiff-serve"), "--cdn", BuildPath("sample/cdn"), "--port", "0"}};
};

}  // namespace skiff
