#pragma once

namespace QuilloTools::GeneralLocalization {

void RegisterLocalizationTypes();

/// Fills the runtime's seams. From then on a change of language also restyles the texts that have no font of their
/// own, and raises "UI/OnLanguageChanged". Call it before the main manager starts.
void JoinLocalization();

} // namespace QuilloTools::GeneralLocalization
