/*
 * Puts a scheme-wide font on the text that a component controls. TextOf finds that text directly
 * in a TextSource, or through the chosen SetText action of a TextJsonSource. Other sources, and a
 * missing action, give null, and the font is then not applied.
 */
#include "screens/localization/Option.h"

#include "behaviour/actions/SetText.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/text/Font.h"
#include "engine/ui/Text.h"
#include "screens/localization/Localization.h"
#include "screens/localization/Sources.h"

namespace QuilloTools::GeneralLocalization {
namespace {

Handle<Text> TextOf(const Ref<Source>& source) {
    if (const Ref<TextSource> plain = source.As<TextSource>())
        return plain->target;
    const Ref<TextJsonSource> scripted = source.As<TextJsonSource>();
    const Ref<Actions::SetText> action = scripted ? scripted->target.GetSetText() : nullptr;
    return action ? action->object() : nullptr;
}

} // namespace

void TextGlobalOption::Describe(TypeBuilder<TextGlobalOption>& type) {
    type.Field("font", &TextGlobalOption::font);
}

void TextGlobalOption::Apply(Localization& localization) {
    if (const Handle<Text> text = TextOf(localization.source))
        text->setFont(font);
}

} // namespace QuilloTools::GeneralLocalization
