#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/ValueJson.h"
#include "driver/commands/Commands.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Cloner.h"
#include "foundation/data/DataManager.h"
#include "foundation/variables/VariableBehaviour.h"
#include "runtime/events/EntityManager.h"
#include "runtime/events/EventManager.h"

namespace Drive {
namespace {

using namespace QuilloTools;

EventArgs TakeValues(Arguments& arguments) {
    EventArgs values;
    while (!arguments.empty())
        values.push_back(ToValue(arguments.TakeJson()));
    return values;
}

/// Only a field that exists: reading another would add it, and hide a misspelling.
Ref<IVariable> FindField(const std::string& path) {
    const std::vector<std::string> fields = DataManager::instance().GetUids();
    if (std::ranges::find(fields, path) == fields.end())
        throw CommandError(fmt::format("nothing is named \"{}\"", path));
    return DataManager::instance().GetVariable(path);
}

/// A named getter or, failing that, a field of the player data.
Json Read(const std::string& name, const EventArgs& parameters = {}) {
    const EntityManager::Getter* getter = EntityManager::instance()[name];
    if (!getter)
        return ToJson(FindField(name)->result());
    if (const auto* plain = std::get_if<EntityManager::PlainGetter>(getter))
        return ToJson((*plain)());
    return ToJson(std::get<EntityManager::ParamGetter>(*getter)(parameters));
}

/// Read as content, so that it can hold records and they can name their template.
Value ReadList(const Json& list) {
    const Json component = {{"kind", "VariableBehaviour"}, {"variable", list}};
    const Json holder = {{"components", Json::array({component})}};
    return BuildTemplate(holder, "the list")->GetComponent<VariableBehaviour>()->result();
}

/// A list is edited in place, as the game edits it, so that managers that hold it see the change. Its elements are
/// converted to the kind that the field held.
void SetList(const Ref<IVariable>& field, const Json& json) {
    const Value held = field->result();
    field->setResult(ReadList(json));
    if (!held.AsRef<ListBase>())
        return;
    const Value converted = VariableUtils::GetResult(field, held);
    if (!converted.object() || &converted.object()->type() != &held.object()->type())
        return;
    Cloner cloner;
    held.object()->CopyContent(*converted.object(), cloner);
    field->setResult(held);
}

void Set(Arguments& arguments) {
    const Ref<IVariable> field = FindField(arguments.TakeWord());
    const Json json = arguments.TakeJson();
    if (json.is_array())
        return SetList(field, json);
    const Value value = ToValue(json);
    const bool wantsFloat = value.Is<int>() && field->result().Is<float>();
    VariableUtils::SetResult(field, wantsFloat ? Value(value.ToFloat()) : value);
}

void Expect(Arguments& arguments) {
    const Json actual = Read(arguments.TakeWord());
    bool holds = false;
    if (arguments.TakeIf(">="))
        holds = actual.is_number() && actual >= arguments.TakeJson();
    else if (arguments.TakeIf("<="))
        holds = actual.is_number() && actual <= arguments.TakeJson();
    else
        holds = actual == arguments.TakeJson();
    if (!holds)
        throw CommandError("it is " + actual.dump());
}

void RunUntilEvent(Driver& driver, const std::string& name) {
    // Shared, because the listener stays behind when the wait fails.
    const auto wasRaised = std::make_shared<bool>(false);
    auto& onInvoked = EventManager::instance().onInvoked;
    const ListenerId listener =
        onInvoked.Add([=](std::string_view uid, const EventArgs&) { *wasRaised |= uid == name; });
    driver.RunUntil([&] { return *wasRaised; });
    onInvoked.Remove(listener);
}

} // namespace

void AddBusCommands(Driver& driver) {
    EventManager::instance().onInvoked.Add([&](std::string_view uid, const EventArgs& args) {
        driver.Report({{"event", uid}, {"args", ToJson(Make<List<Value>>(args))}});
    });

    driver.Add("raise", [](Arguments& arguments) {
        const std::string name = arguments.TakeWord();
        EventManager::instance().Invoke(name, TakeValues(arguments));
    });
    driver.Add("until event", [&](Arguments& arguments) { RunUntilEvent(driver, arguments.TakeWord()); });
    driver.Add("set", Set);
    driver.Add("expect", Expect);
    driver.Add("print", [&](Arguments& arguments) {
        const std::string name = arguments.TakeWord();
        const Json value = Read(name, TakeValues(arguments));
        driver.Write({{"print", name}, {"value", value}});
    });
}

} // namespace Drive
