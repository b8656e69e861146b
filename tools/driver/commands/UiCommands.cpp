/*
 * Finds objects on the screen by name and plays a finger on them, or writes them out for the
 * script to read. `click` and `drag` look up a reachable place and then send a whole stroke,
 * running the frames it takes. The `until` commands repeat the same search until its result suits
 * them.
 */
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Numbers.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

namespace Drive {
namespace {

using Objects = std::vector<Handle<GameObject>>;

/// Apart from the fingers that scripts number themselves.
constexpr int FINGER = 1'000'000;
constexpr Milliseconds DRAG_TIME = 250;

/// Those whose name, or the end of whose path, is `name`; all of them for no name.
Objects FindShown(const std::string& name) {
    Objects found;
    for (const Handle<Transform>& transform : World::FindComponents<Transform>()) {
        GameObject& object = transform->gameObject();
        // The slash in front of both makes only whole parts of a path match: "Ok" finds "Menu/Ok"
        // but not "Menu/BookOk".
        if ((name.empty() || ('/' + object.path()).ends_with('/' + name)) && ScreenSpace::IsShown(object))
            found.push_back(&object);
    }
    return found;
}

/// The middle of the first object of that name that a finger can reach.
Vec2 PlaceToTouch(const std::string& name) {
    const Objects shown = FindShown(name);
    if (shown.empty())
        throw CommandError("no such object is visible");
    for (const Handle<GameObject>& object : shown) {
        if (!EventSystem::FindCover(*object))
            return ScreenSpace::BoxOf(*object).center();
    }
    // Reached only when every match is covered, so the first one surely has a cover to name.
    throw CommandError("it is covered by " + EventSystem::FindCover(*shown.front())->path());
}

// Touch must not be locked, nothing may cover the object, and a Selectable on it or above it must
// be interactable. An object without one passes.
bool IsClickable(const Handle<GameObject>& object) {
    const Handle<Selectable> control = object->GetComponentInParent<Selectable>();
    return EventSystem::current() && !EventSystem::FindCover(*object) && (!control || control->IsInteractable());
}

/// Returns when the game has seen the finger go.
void Stroke(HeadlessHost& host, Vec2 start, Vec2 distance, Milliseconds duration) {
    // Each event gets a frame of its own, so the game never sees two steps of a stroke at once.
    const auto send = [&](TouchEvent::Kind kind, float progress) {
        Service<Input>().PushTouch({kind, FINGER, start + distance * progress, host.now()});
        host.RunFrame();
    };
    send(TouchEvent::Kind::Down, 0);
    const Milliseconds begin = host.now();
    for (float progress = 0; progress < 1;) {
        // Measured at the coming frame, which is the one that will see the move. With frames of 20
        // ms a drag of 250 ms goes through 0.08, 0.16 and so on to 1. A click's duration of 1 gets
        // there with its first move; 0 would not do, as it is the divisor.
        progress = Clamp01(static_cast<float>(host.nextFrameTime() - begin) / static_cast<float>(duration));
        send(TouchEvent::Kind::Move, progress);
    }
    send(TouchEvent::Kind::Up, 1);
}

Json Describe(const GameObject& object) {
    const Rect box = ScreenSpace::BoxOf(object);
    Json line = {{"tree", object.path()},
                 {"rect", {RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height)}}};
    if (const Handle<Text> text = object.GetComponent<Text>(); text && text->enabled())
        line["text"] = text->text();
    return line;
}

void WriteTree(Driver& driver, const std::string& rootName) {
    // A root that is not shown leaves this empty, and then nothing is written and no error raised.
    const Objects roots = rootName.empty() ? Objects() : FindShown(rootName);
    for (const Handle<GameObject>& object : FindShown("")) {
        const auto holdsIt = [&](const Handle<GameObject>& root) { return object->IsInside(*root); };
        const bool hasLook = object->rectTransform() || object->GetComponent<Drawable>();
        if (hasLook && (rootName.empty() || std::ranges::any_of(roots, holdsIt)))
            driver.Write(Describe(*object));
    }
}

} // namespace

void AddUiCommands(Driver& driver) {
    HeadlessHost& host = driver.host();
    driver.Add("click", [&](Arguments& arguments) { Stroke(host, PlaceToTouch(arguments.TakeWord()), {0, 0}, 1); });
    driver.Add("drag", [&](Arguments& arguments) {
        const Vec2 start = PlaceToTouch(arguments.TakeWord());
        const float across = arguments.TakeFloat();
        Stroke(host, start, {across, arguments.TakeFloat()}, DRAG_TIME);
    });
    driver.Add("tree", [&](Arguments& arguments) { WriteTree(driver, arguments.empty() ? "" : arguments.TakeWord()); });
    driver.Add("until visible", [&](Arguments& arguments) {
        // The name is taken once, in the capture, because the condition itself runs again and
        // again.
        driver.RunUntil([name = arguments.TakeWord()] { return !FindShown(name).empty(); });
    });
    driver.Add("until hidden", [&](Arguments& arguments) {
        // Also true at once for a name that no object bears.
        driver.RunUntil([name = arguments.TakeWord()] { return FindShown(name).empty(); });
    });
    driver.Add("until clickable", [&](Arguments& arguments) {
        driver.RunUntil([name = arguments.TakeWord()] { return std::ranges::any_of(FindShown(name), IsClickable); });
    });
}

} // namespace Drive
