/*
 * Registers the localization types and connects the settings to the rest of the runtime.
 * JoinLocalization subscribes FollowLanguage to option changes and fills three seams, through
 * which other code reads and activates options by name without using LocalizationSettings
 * directly. GraphicSettings, for one, activates its "Quality" option this way.
 */
#include "screens/localization/LocalizationSetup.h"

#include "behaviour/actions/SetText.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/text/Font.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/events/EventManager.h"
#include "screens/localization/ActiveLocalizationOptoin.h"
#include "screens/localization/LocalizationSettings.h"
#include "screens/localization/Options.h"
#include "screens/localization/Phrase.h"

namespace QuilloTools::GeneralLocalization {
namespace {

// The stem gives both names: "Image" registers "ImageSource" and "ImageOption".
template <class SourceKind, class OptionKind>
void RegisterPair(const std::string& stem) {
    Register<SourceKind, Source>(stem + "Source");
    Register<OptionKind, Option>(stem + "Option");
}

void FollowLanguage(const Scheme& scheme) {
    if (scheme.schemeEntry->name() != LocalizationSettings::LANGUAGE)
        return;
    // The default region changes only if the active language has a TextGlobalOption; otherwise the
    // previous region stays. The event is raised in both cases, and after the region is set, so
    // listeners that lay out text already work with the new one.
    const GlobalOptionPair* pair = scheme.FindPair(scheme.activeOption);
    if (const Ref<TextGlobalOption> texts = pair ? pair->globalOption.As<TextGlobalOption>() : nullptr)
        Font::SetDefaultRegion(Font::RegionOf(texts->font.get()));
    EventManager::instance().Invoke("UI/OnLanguageChanged");
}

} // namespace

void RegisterLocalizationTypes() {
    Register<LocalizationSettings, Asset>("LocalizationSettings");
    Register<SchemeEntry, Asset>("SchemeEntry");
    Register<OptionEntry, Asset>("OptionEntry");
    Register<Localization, Component>("Localization");
    Register<Phrase, IVariable>("Phrase");
    Register<Actions::ActiveLocalizationOptoin, Actions::Action>("ActiveLocalizationOptoin");

    // Source and Option are registered without a base, ahead of the kinds that name them as
    // theirs. A new kind of value needs both a source and an option, which RegisterPair adds
    // together.
    Register<Source>("Source");
    Register<Option>("Option");
    Register<GlobalOptoin, Option>("GlobalOptoin");
    Register<TextGlobalOption, GlobalOptoin>("TextGlobalOption");
    RegisterPair<ChildrenSource, ChildrenOption>("Children");
    RegisterPair<ComponentSource, ComponentOption>("Component");
    RegisterPair<GameObjectSource, GameObjectOption>("GameObject");
    RegisterPair<GridLayoutGroupSource, GridLayoutGroupOption>("GridLayoutGroup");
    RegisterPair<ImageSource, ImageOption>("Image");
    RegisterPair<RectTramAnchorsSource, RectTramAnchorsOption>("RectTramAnchors");
    RegisterPair<TextSource, TextOption>("Text");
    RegisterPair<TextJsonSource, TextJsonOption>("TextJson");
}

void JoinLocalization() {
    LocalizationSettings::instance().onOptionChanged.Add(FollowLanguage);

    RuntimeSeams& seams = Service<RuntimeSeams>();
    seams.firstOption = [](std::string_view name) -> std::optional<std::string> {
        const Scheme* scheme = LocalizationSettings::instance().GetScheme(name);
        // An unknown scheme gives no value, while a known scheme without options gives an empty
        // string, so callers can tell the two apart. getActiveOption makes no such distinction and
        // returns an empty string for both an unknown scheme and one with nothing active.
        if (!scheme)
            return std::nullopt;
        return scheme->OptionCount() > 0 ? scheme->GetOptionName(0) : "";
    };
    seams.getActiveOption = [](std::string_view scheme) {
        return LocalizationSettings::instance().GetActiveOption(scheme);
    };
    seams.activeOption = [](std::string_view scheme, std::string_view option) {
        LocalizationSettings::instance().ActiveOption(scheme, option);
    };
}

} // namespace QuilloTools::GeneralLocalization
