/*
 * Turns content values into the option that belongs to each kind of source, and finds the text
 * action that a trigger source points at. Most kinds share one template that reads the value by
 * the option's own field type. The text action is the exception: it is read as a general playable
 * and then narrowed.
 */
#include "screens/localization/Sources.h"

#include <algorithm>

#include "behaviour/Event.h"
#include "behaviour/actions/SetText.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "screens/localization/Options.h"

namespace QuilloTools::GeneralLocalization {
namespace {

// The type of `Kind::value` decides how the value is read, so changing that field in an option
// also changes the content it accepts.
template <class Kind>
Ref<Option> OptionFrom(const Reader& value) {
    const Ref<Kind> option = Make<Kind>();
    option->value = value.Read<decltype(Kind::value)>();
    return option;
}

} // namespace

Ref<Option> ChildrenSource::ReadOption(const Reader& value) const {
    return OptionFrom<ChildrenOption>(value);
}

Ref<Option> ComponentSource::ReadOption(const Reader& value) const {
    return OptionFrom<ComponentOption>(value);
}

Ref<Option> GameObjectSource::ReadOption(const Reader& value) const {
    return OptionFrom<GameObjectOption>(value);
}

Ref<Option> GridLayoutGroupSource::ReadOption(const Reader& value) const {
    return OptionFrom<GridLayoutGroupOption>(value);
}

Ref<Option> ImageSource::ReadOption(const Reader& value) const {
    return OptionFrom<ImageOption>(value);
}

Ref<Option> RectTramAnchorsSource::ReadOption(const Reader& value) const {
    return OptionFrom<RectTramAnchorsOption>(value);
}

Ref<Option> TextSource::ReadOption(const Reader& value) const {
    return OptionFrom<TextOption>(value);
}

Ref<Option> TextJsonSource::ReadOption(const Reader& value) const {
    const Ref<TextJsonOption> option = Make<TextJsonOption>();
    // The content may name another kind of playable. The cast then gives null, which is reported
    // against the value that was read.
    option->value = value.Read<Ref<IPlayable>>().As<Actions::SetText>();
    if (!option->value)
        value.Fail("expected a SetText");
    return option;
}

void TextJsonSourceTarget::Describe(TypeBuilder<TextJsonSourceTarget>& type) {
    type.Field("event", &TextJsonSourceTarget::event);
    type.Field("index", &TextJsonSourceTarget::index);
}

// With three text actions, index 5 gives the last and index -2 the first. The empty case must be
// split off first, since clamping to an upper bound of -1 is undefined.
Ref<Actions::SetText> TextJsonSourceTarget::GetSetText() const {
    const auto actions = event ? event->GetPlayables<Actions::SetText>() : std::vector<Ref<Actions::SetText>>();
    return actions.empty() ? nullptr : actions[std::clamp(index, 0, static_cast<int>(actions.size()) - 1)];
}

// The number given back counts all of the trigger's playables, unlike `index`. In a list of a
// sound, text A and text B, an `index` of 1 picks B and gives back 2.
Ref<Actions::SetText> TextJsonSourceTarget::GetSetText(int& indexInPlayables) const {
    const Ref<Actions::SetText> action = GetSetText();
    indexInPlayables = -1;
    if (action) {
        const Actions::Group::Playables& all = event->playables();
        indexInPlayables = static_cast<int>(std::find(all.begin(), all.end(), Ref<IPlayable>(action)) - all.begin());
    }
    return action;
}

void TextJsonSource::Describe(TypeBuilder<TextJsonSource>& type) {
    type.Field("target", &TextJsonSource::target);
}

const Object* TextJsonSource::GetSourceTarget() const {
    return target.event.get();
}

void TextJsonSource::Default(Localization& localization) {
    // Clears the index along with the event, so a source that finds no trigger is left empty.
    target = {};
    for (const Handle<Events::Event>& event : localization.gameObject().GetComponents<Events::Event>()) {
        if (!event->GetPlayables<Actions::SetText>().empty())
            target.event = event;
    }
}

} // namespace QuilloTools::GeneralLocalization
