#include "foundation/utils/ReflectionUtils.h"

#include "foundation/utils/StringUtils.h"

namespace QuilloTools::ReflectionUtils {

std::string NickNameToReflectName(std::string_view text) {
    const std::vector<std::string> words = StringUtils::Split(text, ' ');
    if (words.size() < 2)
        throw FormatError("\"" + std::string(text) + "\" is no signature: a type, a blank and a name are needed");
    return StringUtils::BeginBefore(words[1], '(');
}

} // namespace QuilloTools::ReflectionUtils
