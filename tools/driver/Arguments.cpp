/*
 * Splits a script line into arguments by shortening a view of it from the front. `TakeToken` finds
 * the raw text of the next one and the typed functions convert it. Blanks and a comment after it
 * are dropped at once, so `empty()` means that nothing is left to read. The line must outlive the
 * object.
 */
#include "driver/Arguments.h"

#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"

namespace Drive {

Arguments::Arguments(std::string_view line) : m_Rest(line) {
    SkipBlanksAndComment();
}

std::string Arguments::TakeWord() {
    return m_Rest.starts_with('"') ? TakeJson().get<std::string>() : std::string(TakeToken());
}

int Arguments::TakeInt() {
    return Engine::ParseInt(TakeToken());
}

float Arguments::TakeFloat() {
    return Engine::ParseFloat(TakeToken());
}

Engine::Json Arguments::TakeJson() {
    const std::string_view token = TakeToken();
    return Engine::ParseJson(token, token);
}

bool Arguments::TakeIf(std::string_view word) {
    // Reads ahead on a copy, so a word that does not match is left in place.
    Arguments ahead = *this;
    if (empty() || ahead.TakeToken() != word)
        return false;
    *this = ahead;
    return true;
}

std::string_view Arguments::TakeToken() {
    if (empty())
        throw CommandError("an argument is missing");

    int depth = 0;
    bool isQuoted = false;
    size_t end = 0;
    for (; end < m_Rest.size(); ++end) {
        const char c = m_Rest[end];
        if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            end += c == '\\';
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
        else if (depth <= 0 && (c == ' ' || c == '\t' || c == '#'))
            break;
    }
    const std::string_view token = m_Rest.substr(0, end);
    // Uses the token's size, not `end`: a backslash as the last character inside an open quote
    // takes `end` one past the text, while `substr` stops at its end.
    m_Rest.remove_prefix(token.size());
    SkipBlanksAndComment();
    return token;
}

void Arguments::SkipBlanksAndComment() {
    m_Rest = Engine::TrimBlanks(m_Rest);
    if (m_Rest.starts_with('#'))
        m_Rest = {};
}

} // namespace Drive
