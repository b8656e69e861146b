/*
 * Checks how variables are built from JSON, read and written. Most cases pass a JSON literal to
 * Variable() and compare result(), the raw value, with what GetResult gives for a requested type.
 * The formula cases build Formula directly from parameters or bind one to a record, and the
 * component cases spawn objects whose VariableBehaviour holds the variable. A typed read may
 * change what the variable stores, so the order of reads within a case matters.
 */
#include "foundation/variables/Variables.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/Data.h"
#include "foundation/variables/Formula.h"
#include "foundation/variables/VariableBehaviour.h"
#include "runtime/events/EntityManager.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using VariableUtils::GetResult;
using VariableUtils::SetResult;
using VariablesTest = FoundationTest;

// A typed read stores what it converted. Reading -2.9 as int cuts it to -2, and result() then
// gives -2 instead of the original number; "3.5" likewise becomes 3, and null becomes 0.
TEST_F(VariablesTest, AReadConvertsAndWritesBack) {
    const struct {
        const char* json;
        int expected;
    } cases[] = {{R"({"any": -2.9})", -2}, {R"({"any": "3.5"})", 3}, {R"({"any": null})", 0}};
    for (const auto& [json, expected] : cases) {
        const Ref<IVariable> variable = Variable(json);
        EXPECT_EQ(GetResult<int>(variable), expected) << json;
        EXPECT_EQ(variable->result(), Value(expected)) << json;
    }
    EXPECT_EQ(GetResult<float>(Variable(R"({"formula": "2"})")), 2);

    // Reading null as a string or as an optional gives "" or nullopt, but unlike the int read
    // above it leaves the null in place.
    const Ref<IVariable> none = Variable(R"({"any": null})");
    EXPECT_EQ(GetResult<std::string>(none), "");
    EXPECT_EQ(GetResult<std::optional<std::string>>(none), std::nullopt);
    EXPECT_TRUE(none->result().isNone());
}

// The literal 5 is held as an int, and neither a float nor a string read converts it. The throw
// must come before anything is stored, which the later comparison with 5 confirms. Text that is no
// number fails with a different error than a wrong type does, and a null variable with a third.
TEST_F(VariablesTest, AFailedReadOrWriteKeepsTheValue) {
    const Ref<IVariable> five = Variable("5");
    EXPECT_THROW(GetResult<float>(five), InvalidCastError);
    EXPECT_THROW(GetResult<std::string>(five), InvalidCastError);
    EXPECT_THROW(five->setResult(nullptr), InvalidCastError);
    EXPECT_EQ(five->result(), Value(5));
    EXPECT_THROW(GetResult<int>(Variable(R"("word")")), FormatError);
    EXPECT_THROW(GetResult<int>(nullptr), NullReferenceError);
}

// Asking for a list of another element type gives a null reference and leaves the stored list
// alone. The "c" pushed through one read shows up in the next, so both reads return the same list
// and not a copy.
TEST_F(VariablesTest, AListKeepsItsIdentityAndIsNotLostToAReadOfTheWrongType) {
    using Texts = Ref<List<std::string>>;
    const Ref<IVariable> variable = Variable(R"(["a", "b"])");
    EXPECT_FALSE(GetResult<Ref<List<int>>>(variable));
    GetResult<Texts>(variable)->items.push_back("c");
    EXPECT_FALSE(GetResult<Ref<RecordList>>(variable));
    EXPECT_THAT(GetResult<Texts>(variable)->items, ElementsAre("a", "b", "c"));

    // A vector is stored as a list object whose type depends on its elements: ints end up in a
    // HolderList, records in a RecordList.
    SetResult(variable, std::vector{1, 2});
    EXPECT_TRUE(variable->result().AsRef<HolderList>());
    EXPECT_THAT(GetResult<std::vector<int>>(variable), ElementsAre(1, 2));

    const Ref<IData> record = Make<Datas::Data>();
    SetResult(variable, std::vector{record});
    EXPECT_THAT(GetResult<Ref<RecordList>>(variable)->items, ElementsAre(record));
}

// The presence of "params" chooses the form, not its length. "Score" is a plain getter and gives
// 70 without "params", but nothing with an empty list; "Count" takes arguments, gives 2 for two of
// them and nothing without "params". A name that isn't registered throws when the result is read.
TEST_F(VariablesTest, AGetterAnswersOnlyInItsOwnForm) {
    // The assignment replaces the whole registry, so these two names are the only ones known to
    // the lookups below.
    EntityManager::instance().entities = {
        {"Score", EntityManager::PlainGetter([] { return 70; })},
        {"Count", EntityManager::ParamGetter([](const auto& arguments) { return int(arguments.size()); })},
    };
    EXPECT_EQ(Variable(R"({"get": "Score"})")->result(), Value(70));
    EXPECT_EQ(Variable(R"({"get": "Score", "params": []})")->result(), Value());
    EXPECT_EQ(Variable(R"({"get": "Count", "params": [1, 2]})")->result(), Value(2));
    EXPECT_EQ(Variable(R"({"get": "Count"})")->result(), Value());
    EXPECT_THROW(Variable(R"({"get": "Scroe"})")->result(), MissingKeyError);
}

// Numbers and numeric text such as "120" are expected as floats, while "0-0" stays text and true
// stays a bool. "Array Count" is answered with the number of rows, here 2. Without "row" or
// "where" the first row is used, and a search without a match or a row of -1 gives null.
TEST_F(VariablesTest, TableCellsThatLookLikeNumbersAreFloats) {
    AddContent("configs/songs.json", R"([{"uid": "0-0", "level": 3, "bpm": "120", "free": true, "tags": ["a", "b"]},
                                         {"uid": "0-1", "level": 7}])");
    const std::pair<std::string, Value> cases[] = {
        {R"("key": "uid")", "0-0"},
        {R"("key": "level", "row": 1)", 7.0f},
        {R"("key": "bpm")", 120.0f},
        {R"("key": "free")", true},
        {R"("key": "Array Count")", 2},
        {R"("key": "uid", "where": "level", "is": 7)", "0-1"},
        {R"("key": "uid", "where": "level", "is": 8)", nullptr},
        {R"("key": "uid", "row": -1)", nullptr},
    };
    for (const auto& [rest, expected] : cases)
        EXPECT_EQ(Variable(R"({"table": "songs", )" + rest + "}")->result(), expected) << rest;
    // The raw string needs the delimiter j because the formula text contains a closing bracket
    // followed by a quote, which would end a plain one. In the formula, a stands for the first
    // parameter, here the list in the "tags" cell, and index 1 picks "b".
    const Ref<IVariable> tag = Variable(R"j({"formula": "Get(a, 1)", "params": [{"table": "songs", "key": "tags"}]})j");
    EXPECT_EQ(tag->result(), Value("b"));
}

// The names a and b stand for the parameters in order: a is the list of three records, b the list
// of two numbers. Bad arguments and broken expressions give null instead of throwing.
TEST_F(VariablesTest, FormulasSearchListsOfRecords) {
    const Parameters lists = {
        Variable(R"([{"record": {"type": "exp", "count": 70}}, {"record": {"type": "task", "count": 1}},
                     {"record": {"type": "exp", "count": 30.0}}])"),
        Variable("[4, 5]"),
    };
    // The first case is 3 * 10 + 2 = 32. Find takes pairs of field and value and then the field to
    // return, and 30 matches the stored 30.0. A Find without a match makes even its comparison
    // with null come out as null, whereas an empty Random compares equal to null and gives true.
    // Random(1, 2) can only be 1 because the upper bound of whole numbers is excluded; two floats
    // are accepted as well, but a mix of both gives null.
    const std::pair<const char*, Value> cases[] = {
        {"Count(a) * 10 + Count(a, 'type', 'exp')", 32},
        {"Count(a, 'type') + Count(7)", 0},
        {"Find(a, 1, 'type')", "task"},
        {"Find(a, 'type', 'exp', 'count', 30, 'count')", 30.0f},
        {"Find(a, 'type', 'level', 'count') == null", nullptr},
        {"Find(a, 3, 'type')", nullptr},
        {"Count(a, 'colour', 1)", nullptr},
        {"GetFieldValue(Get(Where(a, 'type', 'exp'), 1), 'count')", 30.0f},
        {"Exists(a, 'count', '70') && !Exists(a) && Exists(b, '5') && Contains(b, 4.0) && !Contains(1, 1)", true},
        {"Exists(a, 'type', 'exp', 'count')", nullptr},
        {"GetFieldValue(Random(Where(a, 'count', 1)), 'type')", "task"},
        {"Random(Where(a, 'count', 2)) == null", true},
        {"Random(b)", nullptr},
        {"Random(1, 2)", 1.0f},
        {"Random(1, 2.0)", nullptr},
        {"Random(1.0, 1.0) + Random(Float(2), 2.0)", 3.0f},
        {"1 +", nullptr},
        {"", nullptr},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Formula(expression, lists).result(), expected) << expression;
    // With a field name, Get returns the variable that holds the field and not its value, so a
    // second result() is needed to reach 70.
    EXPECT_EQ(Formula("Get(a, 0, 'count')", lists).result().AsRef<IVariable>()->result(), Value(70));
}

// Keys are located by their first occurrence in the text. In "Exp + ExpRate" each key is found at
// its own place, giving 2 + 10 = 12. In "ExpRate + Exp" the first "Exp" lies inside "ExpRate", and
// the result is null. The formula's own key is not visible to it, so Default(Sum, 5) falls back to
// 5, and 5 + 2 = 7.
TEST_F(VariablesTest, ABoundFormulaSeesKeysByTheirFirstOccurrenceAndNotItself) {
    const Ref<Datas::Data> record = Datas::Data::Of({{"Exp", 2}, {"ExpRate", 10}});
    // Each call puts a new formula under "Sum", so the binding has to be repeated after it is
    // stored.
    const auto evaluate = [&](const char* expression) {
        record->SetItem("Sum", Make<Formula>(expression));
        Formula::SetFormulaData(record->Item("Sum"), record);
        return record->Item("Sum")->result();
    };
    EXPECT_EQ(evaluate("Exp + ExpRate"), Value(12));
    EXPECT_EQ(evaluate("ExpRate + Exp"), Value());
    EXPECT_EQ(evaluate("Default(Sum, 5) + Exp"), Value(7));
    // The formula isn't evaluated again by hand: reading "Sum" picks up the changed field, 5 + 3 =
    // 8.
    record->Set("Exp", 3);
    EXPECT_EQ(record->Get<int>("Sum"), 8);
}

// The paths are relative to the object that holds the variable: ".." is the parent, and
// ".:Transform" is a component of the object itself. After cloning they must resolve within the
// copy.
TEST_F(VariablesTest, ACloneHasVariablesOfItsOwnThatPointInsideIt) {
    const Handle<GameObject> original = Spawn(R"({"name": "Cell",
        "components": [{"kind": "VariableBehaviour", "variable": 1}],
        "children": [
            {"name": "Link", "components": [{"kind": "VariableBehaviour", "variable": {"variable": ".."}}]},
            {"name": "Self", "components": [{"kind": "VariableBehaviour", "variable": {"object": ".:Transform"}}]},
            {"name": "Setter", "components": [{"kind": "VariableBehaviour", "variable":
                {"script": "..", "steps": [{"type": "VariableBehaviour", "member": "result", "params": [9]}]}}]},
            {"name": "Getter", "components": [{"kind": "VariableBehaviour", "variable":
                {"script": "../Self", "steps": [{"type": "VariableBehaviour", "member": "result"},
                                                {"type": "Transform", "member": "enabled"}]}}]}]})");
    const Handle<GameObject> copy = GameObject::Instantiate(*original);
    const auto read = [](const Handle<GameObject>& cell, std::string_view child) {
        return cell->Find(child)->GetComponent<VariableBehaviour>()->result();
    };
    // Reading the setter runs its step, which writes 9 into the parent's variable and gives no
    // value. It has to come before the read of "Link", which sees that 9 in the copy while the
    // original still has 1.
    EXPECT_EQ(read(copy, "Setter"), Value());
    EXPECT_EQ(read(copy, "Link"), Value(9));
    EXPECT_EQ(read(original, "Link"), Value(1));
    // Comparing addresses tells the copy's Transform from the original's, which would otherwise
    // look alike.
    EXPECT_EQ(read(copy, "Self").object(), &copy->Find("Self")->transform());
    // The steps are chained: the first yields the Transform held by "Self", and the second reads
    // "enabled" from it.
    EXPECT_EQ(read(copy, "Getter"), Value(true));
}

/// A component with overloads and with members of its class.
class Lamp : public Component {
public:
    // Three methods share one name, so a script can tell them apart only by their arguments. The
    // static members are registered in the same way as the others.
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Method("Light", &Lamp::LightIn);
        type.Method("Light", &Lamp::LightAt);
        type.Method("Light", &Lamp::LightFrom);
        type.Method("Twice", &Lamp::Twice);
        type.Method("Strike", &Lamp::Strike);
        type.Property("maker", &Lamp::maker);
    }

    std::string LightIn(const std::string& colour) { return "in " + colour; }
    std::string LightAt(int level) { return "at " + std::to_string(level); }
    // Accepts an empty handle, which lets a null argument show that this overload was chosen.
    std::string LightFrom(const Handle<Lamp>& other) { return other ? "from a lamp" : "from nothing"; }
    static int Twice(int number) { return 2 * number; }
    static std::string maker() { return "Wick & Tallow"; }
    /// Counts its calls, so that a second reading of an argument shows.
    int Strike() { return ++m_Strikes; }

private:
    int m_Strikes = 0;
};

TEST_F(VariablesTest, AScriptPicksAMethodByTheKindsOfItsArgumentsAndNeedsNoObjectForAMemberOfTheClass) {
    Register<Lamp, Component>("Lamp");
    // Spawns a new lamp for each run, so the strike count starts at zero. The script sits on the
    // child and reaches the lamp through "..".
    const auto run = [&](const std::string& steps) {
        const Handle<GameObject> lamp = Spawn(R"({"components": [{"kind": "Lamp"}], "children": [{"name": "Wick",
            "components": [{"kind": "VariableBehaviour", "variable": {"script": "..", "steps": [)" +
                                              steps + "]}}]}]}");
        return lamp->GetChild(0)->GetComponent<VariableBehaviour>()->result();
    };
    // A bool fits none of the three overloads and gives null. Static members answer even where the
    // previous step left a child without a Lamp, or a plain bool. In the last case the first
    // strike gives 1 and doubles to 2; a second reading would give 4.
    const std::pair<const char*, Value> cases[] = {
        {R"({"type": "Lamp", "member": "Light", "params": ["red"]})", "in red"},
        {R"({"type": "Lamp", "member": "Light", "params": [3]})", "at 3"},
        {R"({"type": "Lamp", "member": "Light", "params": [{"object": "..:Lamp"}]})", "from a lamp"},
        {R"({"type": "Lamp", "member": "Light", "params": [null]})", "from nothing"},
        {R"({"type": "Lamp", "member": "Light", "params": [true]})", nullptr},
        {R"({"type": "GameObject", "member": "GetChild", "params": [0]}, {"type": "Lamp", "member": "maker"})",
         "Wick & Tallow"},
        {R"({"type": "GameObject", "member": "activeSelf"}, {"type": "Lamp", "member": "Twice", "params": [4]})", 8},
        // The argument is read once: the method chosen for its kind is given that very value.
        {R"({"type": "Lamp", "member": "Twice", "params": [
            {"script": "..", "steps": [{"type": "Lamp", "member": "Strike", "params": []}]}]})",
         2},
    };
    for (const auto& [steps, expected] : cases)
        EXPECT_EQ(run(steps), expected) << steps;
    // An instance method does need its object: after "activeSelf" the chain holds a bool, and
    // there is no Lamp to call.
    EXPECT_THROW(
        run(R"({"type": "GameObject", "member": "activeSelf"}, {"type": "Lamp", "member": "Light", "params": [1]})"),
        NullReferenceError);
}

// The template is added before the object that names it is spawned. A deep copy of the variable
// still refers to the very same asset. A vector3 with two numbers gets 0 for z, and the curve from
// 0 to 4 is 2 halfway.
TEST_F(VariablesTest, ReadsTaggedLiteralsAndSharesAssetsBetweenCopies) {
    AddContent("ui/Spark.template.json", R"({"name": "Spark"})");
    const Handle<GameObject> object = Spawn(R"({"name": "Emitter",
        "components": [{"kind": "VariableBehaviour", "variable": {"asset": "Spark"}}]})");
    const Ref<IVariable> asset = object->GetComponent<VariableBehaviour>()->variable;
    EXPECT_EQ(GetResult<Handle<GameObject>>(asset)->name(), "Spark");
    EXPECT_EQ(DeepCopy(asset)->result(), asset->result());

    EXPECT_EQ(GetResult<Vec3>(Variable(R"({"vector3": [1, 2]})")), Vec3(1, 2, 0));
    EXPECT_EQ(GetResult<Ref<AnimationCurve>>(Variable(R"({"curve": [[0, 0], [1, 4]]})"))->Evaluate(0.5f), 2);
}

// These throw while the variable is being built, before any result is read. By contrast, an
// unknown getter name on its own is found only on reading, and a Formula built directly from
// broken text just gives null.
TEST_F(VariablesTest, MistakesInContentAreReportedOnLoading) {
    for (const char* json : {R"({"formula": "a +"})", R"({"formula": "a", "param": []})", R"({"date": "Account/Exp"})",
                             R"({"data": "Exp"})", R"({"table": "songs"})", R"([{"get": "Score"}])", "{}",
                             R"({"script": null, "steps": [{"type": "Transform", "member": "colour"}]})"})
        EXPECT_THROW(Variable(json), ContentError) << json;
}

} // namespace
} // namespace QuilloTools
