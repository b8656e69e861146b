/*
 * Checks the helper functions on small inputs picked for their edges: nulls, empty lists, exact
 * halves, cut-off text, inactive or destroyed objects. Most tests call a helper and compare its
 * result at once; the one on delays runs simulated time between its steps. Several helpers edit
 * their argument in place while others return a changed copy, and the tests pin down which.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Base64.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/Data.h"
#include "foundation/pools/ListPool.h"
#include "foundation/utils/ArrayUtils.h"
#include "foundation/utils/AssetsUtils.h"
#include "foundation/utils/DOTweenUtils.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/GradientUtils.h"
#include "foundation/utils/MathUtils.h"
#include "foundation/utils/RandomUtils.h"
#include "foundation/utils/XmlUtils.h"
#include "foundation/variables/VariableBehaviour.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using UtilsTest = FoundationTest;

TEST_F(UtilsTest, QueriesSkipNullsStartFromZeroAndSeeAppendedElements) {
    const std::vector<Ref<int>> list = {Make<int>(-3), nullptr, Make<int>(-5)};
    const auto isNegative = [](const Ref<int>& each) { return *each < 0; };
    // The null in the middle is left out by the queries, but Contains throws on it.
    EXPECT_EQ(LinqUtils::Count(list, isNegative), 2);
    EXPECT_THAT(LinqUtils::Reverse(list), ElementsAre(list[2], list[0]));
    EXPECT_EQ(LinqUtils::Single(LinqUtils::Where(list, isNegative), isNegative), list[2]);
    // The search starts from 0, so a list of negative numbers gives 0 and not its largest element.
    EXPECT_EQ(LinqUtils::Max(std::vector{-3, -5}, std::identity()), 0);
    EXPECT_THROW(LinqUtils::Contains(list, list[2]), NullReferenceError);
    EXPECT_THROW(LinqUtils::Last(std::vector<int>()), RangeError);

    const std::vector<Value> untyped = {"7", nullptr};
    // Cast converts, so the text "7" becomes the number 7; it is given only the first element,
    // without the null. OfType converts nothing and picks what already has the type.
    EXPECT_THAT(LinqUtils::Cast<int>(std::span(untyped).first(1)), ElementsAre(7));
    EXPECT_THAT(LinqUtils::OfType<std::string>(untyped), ElementsAre("7"));

    std::vector<std::string> growing = {"a"};
    // The loop has to look at the size anew on each turn: "a" adds "aa", which adds "aaa", where
    // it ends.
    LinqUtils::For(growing, [&](const std::string& each) {
        if (each.size() < 3)
            growing.push_back(each + "a");
    });
    EXPECT_THAT(growing, ElementsAre("a", "aa", "aaa"));
}

TEST_F(UtilsTest, ArrayEditsKeepTheOrderOfTheRest) {
    std::vector<std::string> array = ArrayUtils::Insert<std::string>({"a", "b", "a"}, 1, "x");
    // Removes only the first "a", and from a copy: array still holds a, x, b, a for the steps
    // below.
    EXPECT_THAT(ArrayUtils::Remove(array, "a"), ElementsAre("x", "b", "a"));
    EXPECT_THROW(ArrayUtils::Remove(&array, 4), RangeError);
    // The first "a" is already at the front, so nothing moves. An absent element is ignored, and
    // "b" then changes places with the "a" behind it.
    ArrayUtils::MoveBack(array, "a");
    ArrayUtils::MoveForw(array, "absent");
    ArrayUtils::MoveForw(array, "b");
    EXPECT_THAT(array, ElementsAre("a", "x", "a", "b"));

    std::stack<int> stack({1, 2, 3, 4});
    ArrayUtils::Remove(stack, [](int each) { return each % 2 == 1; });
    // What is left keeps its order, with 4 still on top.
    EXPECT_EQ(stack, std::stack<int>({2, 4}));
}

TEST_F(UtilsTest, AListReleasedTwiceIsLentOnceAndEmpty) {
    const auto list = ListPool<int>::Get();
    list->push_back(1);
    ListPool<int>::Release(list);
    // If the second release put the list into the pool again, two later callers would share it. It
    // is reported instead, and the last Get returns another list.
    ListPool<int>::Release(list);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(ListPool<int>::Get(), list);
    EXPECT_TRUE(list->empty());
    EXPECT_NE(ListPool<int>::Get(), list);
}

TEST_F(UtilsTest, AWeightedDrawAlwaysLandsOnAPossibleSlot) {
    EXPECT_EQ(RandomUtils::SlotOf(0, {0, 1}), 1);
    // This draw is half of the range. The first two slots end exactly there, at 0.25 + 0.25, so it
    // belongs to the third.
    EXPECT_EQ(RandomUtils::SlotOf(1 << 30, {0.25f, 0.25f, 0.5f}), 2);
    // A draw at the very top must not fall into the last slot, whose weight is 0. With no weight
    // at all there is no slot, hence the -1 below.
    EXPECT_EQ(RandomUtils::SlotOf(2147483646, {0.5f, 0.5f, 0}), 1);
    EXPECT_EQ(RandomUtils::RandomEvent({0, 0}, {}), -1);

    std::vector<float> weights = {0, 4};
    bool hasRun = false;
    EXPECT_EQ(RandomUtils::RandomEvent(weights, {nullptr, [&] { hasRun = true; }}), 1);
    EXPECT_TRUE(hasRun);
    // The weights are scaled in place to a sum of 1, so 4 becomes 4 / 4.
    EXPECT_THAT(weights, ElementsAre(0, 1));
}

TEST_F(UtilsTest, RoundsHalvesToEven) {
    // 2.5 and 0.125 are exact in binary, so these are true ties and not rounding noise.
    EXPECT_EQ(MathUtils::Round(2.5f, 0), 2);
    EXPECT_FLOAT_EQ(MathUtils::Round(0.125f, 2), 0.12f);
}

TEST_F(UtilsTest, DecodesTextByItsByteOrderMark) {
    // The mark itself never shows up in the text, and input without one is still read. The last
    // input breaks off inside a character, which gives one U+FFFD and no error.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, ""},
        {{'#'}, "#"},
        {{0xEF, 0xBB, 0xBF, '#'}, "#"},
        {{0xFE, 0xFF, 0, '#', 0x70, 0x6F}, "#灯"},
        {{0xFF, 0xFE, 0x3C, 0xD8, 0xEE, 0xDF, 0x3C, 0xD8, 'x'}, "\U0001F3EE\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(AssetsUtils::DecodeText(bytes), text);
}

TEST_F(UtilsTest, WalksJsonByPaths) {
    const Json table = JsonUtils::ToArray(R"([{"a": 1, "b": {"c": [5, 6]}}])");
    // A nested path comes before the path of the object that holds it.
    EXPECT_THAT(JsonUtils::Paths(table), ElementsAre("a", "b/c", "b"));
    // The indices are used up in turn, one for each array on the way: row 0, then element 1 of c.
    EXPECT_EQ(JsonUtils::GetValue(table, "b/c", {0, 1}), 6);
    // This path is a special name that gives the last index of the table, 1 - 1 = 0 here.
    EXPECT_EQ(JsonUtils::GetValue(table, "Json Count - 1", {}), 0);
    EXPECT_EQ(JsonUtils::ArrayDepth(&table, "b/c"), 3);
    EXPECT_THROW(JsonUtils::GetValue(table, "z", {0}), MissingKeyError);
    EXPECT_THROW(JsonUtils::ToObject("[]"), ContentError);
}

TEST_F(UtilsTest, AnObjectComesBackFromXml) {
    // "1-1" can't be an XML element name, and the value has characters that need escaping; both
    // must come back unchanged.
    const Ref<Datas::Data> record = Datas::Data::Of({{"1-1", "<a & b>"}, {"rate", 2.0f}});
    const std::string xml = XmlUtils::Serialize(TypeOf<IData>(), *record);
    const Ref<Object> read = XmlUtils::Deserialize(TypeOf<IData>(), xml);
    EXPECT_THAT(JsonUtils::DiffProperty(*read, record.get()), ElementsAre());
    record->Set("rate", 3.0f);
    // A difference is named by the outer property, not by the "rate" inside it.
    EXPECT_THAT(JsonUtils::DiffProperty(*read, record.get()), ElementsAre("fields"));
    EXPECT_FALSE(XmlUtils::Deserialize(TypeOf<IData>(), xml.substr(0, xml.size() / 2)));
}

TEST_F(UtilsTest, SceneHelpersTreatInactiveObjectsAsAsked) {
    const Handle<GameObject> root = Spawn(R"({"name": "Root", "children": [
        {"name": "x", "tag": "Panel", "active": false, "components": [{"kind": "VariableBehaviour"}]},
        {"name": "b", "components": [{"kind": "VariableBehaviour"}]}, {"name": "a"}]})");
    Spawn(R"({"name": "Off", "tag": "Panel", "active": false})");
    // An inactive child of an active root is found, an inactive root is not.
    EXPECT_THAT(GameUtils::FindGameObjectsWithTag("Panel"), ElementsAre(root->Find("x")));

    // The last argument leaves out inactive objects, so x keeps its component enabled and only
    // that of b is switched off.
    GameUtils::Enable<VariableBehaviour>(*root, false, false);
    EXPECT_THAT(LinqUtils::Select(GameUtils::FindObjectsOfType<VariableBehaviour>(), &Component::enabled),
                ElementsAre(true, false));

    GameUtils::SortChildren(
        root->transform(), [](auto& a, auto& b) { return a.name().compare(b.name()); }, false);
    EXPECT_THAT(LinqUtils::Select(root->children(), &GameObject::name), ElementsAre("a", "b", "x"));
}

TEST_F(UtilsTest, ResolvesObjectsComponentsAndAssetNames) {
    AddContent("ui/Spark.template.json", R"({"name": "Spark"})");
    const Handle<GameObject> object = GameObject::Create("Spark");
    const Value named = object;
    const Handle<Transform> transform = GameUtils::GetObject<Transform>(named);
    EXPECT_EQ(GameUtils::GetObject<GameObject>(transform), object);
    EXPECT_FALSE(GameUtils::GetObject<VariableBehaviour>(named));
    // A string is taken as an asset name: this yields the template, even though an object called
    // Spark is in the world.
    EXPECT_FALSE(GameUtils::GetObject<GameObject>("Spark")->isInWorld());
    object->DestroyNow();
    // The Value still refers to the destroyed object, and the result has to be empty.
    EXPECT_FALSE(GameUtils::GetObject<GameObject>(named));

    Vec2 vector;
    EXPECT_TRUE(GameUtils::TryParse("(1.5, 2, x)", vector) && vector == Vec2(1.5f, 2));
    // A failed parse sets the vector to zero, so the 1.5 and 2 from the line above don't survive.
    EXPECT_TRUE(!GameUtils::TryParse("1", vector) && vector == Vec2(0));
}

TEST_F(UtilsTest, DelaysPauseResumeAndDieTogetherButWaitsGoOn) {
    std::string calls;
    // A delay of 0 runs its callback within the call, so there is nothing to return.
    EXPECT_FALSE(DOTweenUtils::Delay([&] { calls += "now "; }, 0));
    DOTweenUtils::Delay([&] { calls += "soon "; }, 0.5f);
    DOTweenUtils::Delay([&] { calls += "late "; }, 2);
    DOTweenUtils::Update([&] { calls += "waited "; }, [&] { return m_Now > 1; });

    RunFor(0.2);
    DOTweenUtils::Pause();
    // The pause stops the delays but not the wait, whose condition turns true here as m_Now passes
    // 1.
    RunFor(3);
    DOTweenUtils::Resume();
    // Unpaused time is now 0.2 + 0.28 = 0.48, just short of 0.5. The next 0.04 lets "soon" run,
    // and Kill then drops "late".
    RunFor(0.28);
    EXPECT_EQ(calls, "now waited ");
    RunFor(0.04);
    DOTweenUtils::Kill();
    RunFor(3);
    EXPECT_EQ(calls, "now waited soon ");
}

TEST_F(UtilsTest, ABlendHasTheKeysOfBothGradients) {
    Gradient black;
    black.SetKeys({{0, Color::Black()}, {1, Color::Black()}}, {{0, 0}});
    Gradient flash;
    flash.SetKeys({{0, Color::Black()}, {0.5f, Color::White()}, {1, Color::Black()}}, {{0, 1}});
    const Ref<Gradient> blend = GradientUtils::BlendGradient(black, flash, 0.25f);
    // The times 0 and 1 are in both gradients and count once; 0.5 comes from flash alone.
    EXPECT_EQ(blend->colorKeys().size(), 3u);
    // A quarter of the way from black to white gives 0.25, and so does alpha, going from 0 to 1.
    EXPECT_EQ(blend->Evaluate(0.5f), (Color{0.25f, 0.25f, 0.25f, 0.25f}));
    // Time 0 is taken by a key, so the first free one is 0.01.
    EXPECT_EQ(GradientUtils::GetUnusedColorTime(*blend), 0.01f);
}

} // namespace
} // namespace QuilloTools
