// A memo text filled in: its numbers in the places of its format, as printf
// would put them (the classic search's progress pads to six), and each part
// translated on its own by the translator given, so that a window can fill
// the same text again in another language.
#include <gtest/gtest.h>

#include <cstring>

#include "core/MemoText.h"

namespace {

// "Game" texts in a made-up language: the parts the tests use.
std::string made_up(const char* context, const char* text)
{
    if (std::strcmp(context, "Game") != 0) return "wrong context";
    if (std::strcmp(text, "あと %d 手") == 0) return "%d left";
    if (std::strcmp(text, "（近づきました）") == 0) return " (closer)";
    return text;
}

}  // namespace

TEST(MemoText, NumbersGoIntoTheirPlaces)
{
    const struct {
        const char* format;
        std::vector<long long> numbers;
        const char* filled;
    } cases[] = {
        {"最短 %d 手", {52}, "最短 52 手"},
        {"探索中：%6ld 手目", {42}, "探索中：    42 手目"},
        {"探索中：%6ld 手目", {1234567}, "探索中：1234567 手目"},
        {"%d回目(%d回まで)", {3, 10}, "3回目(10回まで)"},
        {"%d / %d", {-1, 0}, "-1 / 0"},
        {"効率 %d%%", {97}, "効率 97%"},
        {"%d と %d", {7}, "7 と %d"},       // a place past the numbers stays
        {"%s と %d", {7}, "%s と 7"},       // as does one of another kind
        {"末尾 %", {1}, "末尾 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(filled_numbers(c.format, c.numbers), c.filled);
    }
}

TEST(MemoText, EachPartIsTranslatedOnItsOwnThenJoined)
{
    const MemoText text = MemoText("あと %d 手", {3}).then("（近づきました）");
    EXPECT_EQ(text.filled(&made_up), "3 left (closer)");
    // Untranslated, as written; a part without numbers is taken as it is.
    EXPECT_EQ(text.filled([](const char*, const char* t) { return std::string(t); }), "あと 3 手（近づきました）");
    EXPECT_EQ(MemoText("100%% 完了").filled(&made_up), "100%% 完了");
}
