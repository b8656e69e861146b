/*
 * Turns text into JSON documents, and passes documents to and from CBOR bytes for the encoding
 * helpers. Text is parsed twice: an event-driven pass finds syntax errors and excessive depth, and
 * only then is the document built. Failures in that first pass come out as ContentError with the
 * name of the source.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Serialiser.h"

namespace Engine {
namespace {

/// A first pass that builds nothing and stops at nesting too deep for the recursive code that follows.
class DepthCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(std::string&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
        m_Problem = error.what();
        return false;
    }

    [[noreturn]] void Fail(std::string_view source) const {
        throw ContentError(fmt::format("{}: {}", source, m_Problem));
    }

private:
    static constexpr int MAX_DEPTH = 128;

    // Returning false stops the parser: 128 levels pass and the 129th is refused.
    bool Enter() { return ++m_Depth <= MAX_DEPTH; }
    bool Leave() { return --m_Depth >= 0; }

    int m_Depth = 0;
    // Stands unless parse_error replaces it, because a stop from Enter brings no message of its
    // own.
    std::string m_Problem = "it is nested too deeply";
};

} // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    constexpr bool allowComments = true;
    const char* end = text.data() + text.size();
    DepthCheck check;
    // Both passes must take the same options, or the second could meet text that the first did not
    // vouch for.
    if (!Json::sax_parse(text.data(), end, &check, Json::input_format_t::json, true, allowComments))
        check.Fail(source);
    return Json::parse(text.data(), end, nullptr, true, allowComments);
}

std::vector<std::uint8_t> Detail::EncodeWith(const std::function<void(const Writer&)>& write) {
    Json document;
    write(Writer(document));
    return Json::to_cbor(document);
}

// The document lives only as long as this call, so `read` must not keep anything that refers into
// it. The source name opens the reader's path.
void Detail::DecodeWith(std::span<const std::uint8_t> bytes, std::string_view source,
                        const std::function<void(const Reader&)>& read) {
    const Json document = ParseCbor(bytes, source);
    read(Reader(document, fmt::format("{}: ", source)));
}

} // namespace Engine
