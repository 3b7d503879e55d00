#include "assets/update/zip_manager.h"

#include "assets/update/update_fixture.h"

namespace skiff::AssetPipeline {
namespace {

using testing::ElementsAre;

class ZipManagerTest : public EngineTest {
 protected:
  ZipManager& zip() { return *ZipManager::Instance(); }
  void Await(const std::shared_ptr<const ZipProxy>& task) {
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  }
};

TEST_F(ZipManagerTest, DeliversAtThePollAndWillNotStopBeforeThat) {
  std::string archive = package.Write("a.zip", ZipOf({{"in/", ""}, {"in/一", "1"}, {"two", "2"}}));
  int delivered = 0;
  zip().StarWork();
  auto task = zip().Extract(
      archive, data.path(), [&](const ZipProxy&) { ++delivered; }, nullptr);
  Await(task);
  zip().StopWork();
  EXPECT_TRUE(Logged("currently there are compression tasks，can not stop"));
  EXPECT_EQ(delivered, 0);

  ZipProxy::LogMessage() = true;
  StepFor(0.25);
  EXPECT_TRUE(Logged(archive + " 100%"));
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(zip().Progress, 1);
  EXPECT_EQ(task->total_count(), 3);
  EXPECT_EQ(FilesBelow(data.path()), (Files{{"in/一", "1"}, {"two", "2"}}));

  zip().StopWork();
  Await(zip().Extract(archive, data.path(), nullptr, nullptr));
  StepFor(1);
  EXPECT_TRUE(zip().HasTask());
}

TEST_F(ZipManagerTest, EachTaskIsDeliveredOnceWhateverTheCallbacksDo) {
  std::vector<std::string> calls;
  std::shared_ptr<const ZipProxy> nested;
  auto start = [&](std::string name, std::function<void()> then) {
    return zip().Extract(name, data.path(), "no archive", nullptr, [&calls, name, then](auto&) {
      calls.push_back(name);
      then();
    });
  };
  Await(start("throws", [] { throw std::runtime_error("careless"); }));
  Await(start("starts", [&] { nested = start("nested", [] {}); }));
  Await(start("polls", [&] { zip().CheckOutZipProxyList(); }));
  zip().CheckOutZipProxyList();
  Await(nested);
  zip().CheckOutZipProxyList();
  EXPECT_THAT(calls, ElementsAre("throws", "starts", "polls", "nested"));
  EXPECT_TRUE(TakeError("careless"));
  EXPECT_FALSE(zip().HasTask());
}

TEST_F(ZipManagerTest, AFailedEntryEndsTheTaskAndLeavesNoFile) {
  Bytes archive = ZipOf({{"a", "sound"}, {"b", Bytes(100'000, 'b')}, {"c", "never reached"}});
  archive[archive.find("PK\3\4", 1) + 60] ^= 0x55;  // in the data of the second entry
  auto task = zip().Extract("a.zip", data.path(), archive, nullptr, nullptr);
  Await(task);
  EXPECT_TRUE(task->IsError());
  EXPECT_EQ(FilesBelow(data.path()), (Files{{"a", "sound"}}));
}

}  // namespace
}  // namespace skiff::AssetPipeline
