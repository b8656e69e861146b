/*
 * Checks both directions of Base64 for each padding length, and that damaged text throws.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

TEST(Base64Test, PadsEveryLengthAndRefusesDamage) {
    // The last case covers both special characters: fb ff fe splits into 62, 63, 63, 62.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{0xfb, 0xff, 0xfe, 0}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Wrong length, too much padding, padding in the middle, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Z=g=", "Zm8!"})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

} // namespace
} // namespace Engine
