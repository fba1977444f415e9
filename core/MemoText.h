#pragma once
// A memo text as the logic gives it to the window: one or more marked texts
// (KORVANE_TR, context "Game") one after another, each with the numbers of
// its %d (or %ld, with a width as in %6ld). The window fills it in the
// language in force, and fills it anew when the language changes while the
// memo still shows it. No Qt in here.

#include <string>
#include <vector>

#include "core/Translatable.h"

class MemoText {
public:
    struct Part {
        std::string text;  // as marked, untranslated
        std::vector<long long> numbers;
    };

    MemoText() = default;
    explicit MemoText(std::string text, std::vector<long long> numbers = {});
    // Another marked text after the ones there.
    MemoText& then(std::string text, std::vector<long long> numbers = {});

    // Each part translated by translate (the language in force by default),
    // its numbers in its places (a part without numbers as it is), the
    // parts joined.
    std::string filled(TextTranslator translate = &tr_text) const;

private:
    std::vector<Part> parts_;
};

// format with each %d, %ld or %Nd / %Nld (N a width, padded with blanks on
// the left) replaced by the next of numbers, and %% by %. A place past the
// numbers, or one of another kind, stays as it is.
std::string filled_numbers(const std::string& format, const std::vector<long long>& numbers);
