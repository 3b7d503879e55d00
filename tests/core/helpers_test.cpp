/*
 * Checks the small helpers for collections, enumerations, tuples, names and addresses. Many cases
 * use optional integers, where an empty one plays the part of null, to show whether a helper
 * treats null as a value or as missing. The list and map tests change one container step by step,
 * so their final comparison depends on the order of the calls.
 */
#include <list>

#include "core/build_settings.h"
#include "core/helpers/collection_extension.h"
#include "core/helpers/enum_helper.h"
#include "core/helpers/path_helper.h"
#include "core/helpers/tuple.h"
#include "engine/reflect/describe.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using namespace CollectionExtension;
using testing::ElementsAre;
using HelpersTest = EngineTest;
using Maybe = std::optional<int>;

// Neither the declaration nor the description is in ascending order, so an index shows whether the
// values were sorted: -1, 4, 9.
enum class Size { Large = 9, Small = -1, Medium = 4 };
const auto kSize =
    DescribeEnum<Size>("HelperTestSize", "",
                       {{"Large", Size::Large}, {"Small", Size::Small}, {"Medium", Size::Medium}});

// Null is not even, so searches pass over it.
bool IsEven(Maybe number) { return number && *number % 2 == 0; }

TEST_F(HelpersTest, OnlyTheGuardedRunnersSurviveAFailure) {
  std::string seen;
  // The trailing pack swallows the index that ForEachI adds and the second argument of the last
  // SafeRun.
  auto visit = [&](int number, auto...) {
    seen += std::to_string(number);
    if (number == 2) throw std::runtime_error("two");
  };
  ForEach(std::list{1, 2, 3}, visit);
  EXPECT_THROW(ForEachI(std::list{1, 2, 3}, visit), std::runtime_error);
  ClassExtension::SafeRun(std::function<void(int)>(visit), 2,
                          [&](const std::exception& failure) { seen += failure.what(); });
  EXPECT_THROW(GameUtil::SafeRun(std::function<void(int, int)>(visit), 2, 0), std::runtime_error);

  // ForEach goes on after the failure and leaves "123", ForEachI stops at "12", the first SafeRun
  // adds "2" and its handler "two", and the last adds "2" before it throws.
  EXPECT_EQ(seen, "123122two2");
  EXPECT_EQ(CountLogged("two"), 2);
  EXPECT_TRUE(TakeError("two"));
}

TEST_F(HelpersTest, ListsAreSearchedAndChangedAtTheFirstMatch) {
  std::vector<Maybe> list = {1, std::nullopt, 2, 4};
  int index;
  EXPECT_EQ(Find(list, IsEven, index), 2);
  EXPECT_EQ(index, 2);
  Maybe value = 5;
  // An index out of range also clears the output, which held 5.
  EXPECT_FALSE(TryGetValue(list, -1, value));
  EXPECT_FALSE(value);

  // The list goes from 1, null, 2, 4 to 1, null, 3, 4 when the first even number is replaced,
  // loses the 4, and gains 0 at the end because no even number is left. The 1 is not added twice,
  // and null cannot be removed.
  AddIfNotExist(list, 1);
  ReplaceOrAdd(list, IsEven, 3);
  EXPECT_FALSE(RemoveItem(list, std::nullopt));
  EXPECT_TRUE(Remove(list, IsEven));
  EXPECT_TRUE(Find(list, IsEven, [](Maybe found) { return !found; }));
  ReplaceOrAdd(list, IsEven, 0);
  EXPECT_THAT(list, ElementsAre(1, std::nullopt, 3, 0));

  int sum = 0;
  // The callback dereferences its argument, so a null must never reach it; 1 + 3 + 0 gives 4.
  CollectionHelper::TravelAllElemntWithoutNull(list,
                                               [&](Maybe each) { return (sum += *each) < 4; });
  EXPECT_EQ(sum, 4);
  EXPECT_THAT(GetNewList(ShallowCopyCollection<std::list<Maybe>>(list), IsEven),
              ElementsAre(false, false, false, true));
}

TEST_F(HelpersTest, MapsGetAValueWhereThereIsNone) {
  std::map<int, Maybe> map = {{1, 10}, {2, std::nullopt}};
  auto seven = [] { return 7; };
  EXPECT_EQ(CreateIfNotExist(map, 1, seven), 10);
  // An entry holding null counts as missing and is filled in.
  EXPECT_EQ(CreateIfNotExist(map, 2, seven), 7);
  // Without a creator the result is null and no entry for 3 appears, as the final comparison
  // shows.
  EXPECT_FALSE(CreateIfNotExist(map, 3, nullptr));
  EXPECT_EQ(Replace(map, 1, 11), 10);

  Maybe value;
  EXPECT_FALSE(CollectionHelper::GetOrCreateValue_Dictionary(map, 3, value, nullptr));
  // The creator receives the key, so key 4 gets -4.
  EXPECT_TRUE(CollectionHelper::GetOrCreateValue_Dictionary(map, 4, value, std::negate<int>()));
  EXPECT_EQ(map, (std::map<int, Maybe>{{1, 11}, {2, 7}, {4, -4}}));
}

TEST_F(HelpersTest, EnumerationsAreCountedInAscendingOrder) {
  EXPECT_EQ(EnumHelper::GetEnumByIndex<Size>(0), Size::Small);
  EXPECT_EQ((EnumHelper::GetEnumValueByIndex<Size, int>(2)), 9);
  EXPECT_THROW(EnumHelper::GetEnumByIndex<Size>(-1), std::out_of_range);
  EXPECT_EQ(EnumHelper::GetEnumNameString(Size::Medium), "Medium");
  EXPECT_EQ(EnumHelper::GetEnumNameString(Size(5)), "5");
  EXPECT_EQ(IntEnumHelper::getIndex(ClassInfo::Of<Size>(), 4), 1);
  // A value outside the enumeration gives -1 and a log line instead of an exception.
  EXPECT_EQ(IntEnumHelper::getIndex(ClassInfo::Of<Size>(), 5), -1);
  EXPECT_TRUE(Logged("bug, not all enumeration is collected HelperTestSize"));
}

TEST_F(HelpersTest, TuplesCompareHashAndPrintByMember) {
  EXPECT_EQ(ToString(Tuple<>::Create(3, 6)), "Tuple<int,int>:[2]<3,6>");
  EXPECT_TRUE((Tuple<>::Create<Maybe, int, int>() == Tuple<>::Create(Maybe(), 0, 0)));
  // The empty member adds nothing to the hash, leaving that of 6.
  EXPECT_EQ(GetHashCode(Tuple<>::Create(Maybe(), 6)), 6);
  auto last_only = Tuple<>::Create(Maybe(), Maybe(), Maybe(), 6);
  // The bracketed number is 0 although the last member is set.
  EXPECT_TRUE(ToString(last_only).ends_with(">:[0]<,,,6>"));
}

TEST_F(HelpersTest, APrefabNameLosesOnlyItsOwnGroupsMark) {
  auto group = AssetPipeline::ParseResGroup("eFFect");
  // Both "_Effect" marks go, while "_Model" stays; the group itself was parsed without regard to
  // case.
  EXPECT_EQ(PathHelper::ReplacePrefabName("a_Effect_Model_Effect", *group), "a_Model");
  EXPECT_FALSE(AssetPipeline::ParseResGroup("Effects"));
}

TEST_F(HelpersTest, AServiceWithoutAHostHasNoAddress) {
  EXPECT_EQ(ServiceUrl("https", "", "/d"), "");
  EXPECT_EQ(ServiceUrl("https", "example.test:81", "/d"), "https://example.test:81/d");
  // A host that brings its own scheme keeps it, so "https" is ignored.
  EXPECT_EQ(ServiceUrl("https", "http://127.0.0.1", "/d"), "http://127.0.0.1/d");
}

}  // namespace
}  // namespace skiff
