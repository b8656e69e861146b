#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reader.h"
#include "foundation/variables/IVariable.h"

namespace QuilloTools::GeneralLocalization {

/// A variable that gives its text in the active language.
class Phrase : public ComputedVariable {
public:
    static void Describe(TypeBuilder<Phrase>& type);

    /// Pairs each language with its place in a list of texts, or with the one text that serves for all.
    static std::vector<std::pair<std::string, Reader>> ByLanguage(const Reader& texts);

    Value result() override;
    void ReadContent(const Reader& reader) override;

private:
    OrderedMap<std::string> m_Texts;
};

} // namespace QuilloTools::GeneralLocalization
