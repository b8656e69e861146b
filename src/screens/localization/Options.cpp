/*
 * Implements the options that need more than one setter call. OptionGeneric::Apply has already
 * checked the source's kind and its target, so the OnApply methods use the target without checking
 * it again.
 */
#include "screens/localization/Options.h"

#include "behaviour/Event.h"
#include "behaviour/actions/SetText.h"
#include "engine/core/TypeBuilder.h"

namespace QuilloTools::GeneralLocalization {

void ChildrenOption::OnApply(ChildrenSource& source, Localization& localization) {
    if (!value || source.target->gameObject().childCount() == 0)
        return;
    for (const OptionPair& pair : localization.optionPairs) {
        const Ref<ChildrenOption> other = pair.option.As<ChildrenOption>();
        // Hides only direct children of the target that another option names; other children keep
        // their state. An option sharing this same child is skipped, so the child is not switched
        // off just before it is shown.
        if (other && other->value && other->value != value && other->value->parent() == source.target.get())
            other->value->gameObject().SetActive(false);
    }
    value->gameObject().SetActive(true);
}

void TextOption::OnApply(TextSource& source, Localization&) {
    constexpr std::string_view lineBreak = "\\n";
    // Works on a copy, so the stored value keeps its written form. With A\nB in content, the match
    // at 1 turns two characters into one, leaving three in all, and the search goes on from there.
    std::string text = value;
    for (std::size_t at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at))
        text.replace(at, lineBreak.size(), 1, '\n');
    source.target->setText(std::move(text));
}

void TextJsonOption::OnApply(TextJsonSource& source, Localization&) {
    if (int index = -1; source.target.GetSetText(index))
        source.target.event->playables()[index] = value;
}

Ref<Actions::SetText> TextJsonOption::DefaultValue(Localization& localization) const {
    const Ref<TextJsonSource> source = localization.source.As<TextJsonSource>();
    // A deep copy keeps the option's action separate from the one in the event. An option that the
    // component does not hold gets null.
    return source && localization.FindEntry(*this) ? DeepCopy(source->target.GetSetText()) : nullptr;
}

void Property::Describe(TypeBuilder<Property>& type) {
    type.Field("cellSize", &Property::cellSize);
    type.Field("spacing", &Property::spacing);
}

void GridLayoutGroupOption::OnApply(GridLayoutGroupSource& source, Localization&) {
    source.target->setCellSize(value.cellSize);
    source.target->setSpacing(value.spacing);
}

Property GridLayoutGroupOption::DefaultValue(Localization& localization) const {
    const Handle<GridLayout> grid = localization.gameObject().GetComponent<GridLayout>();
    return grid ? Property{grid->cellSize(), grid->spacing()} : Property{};
}

void RectTramAnchors::Describe(TypeBuilder<RectTramAnchors>& type) {
    type.Field("min", &RectTramAnchors::min);
    type.Field("max", &RectTramAnchors::max);
}

} // namespace QuilloTools::GeneralLocalization
