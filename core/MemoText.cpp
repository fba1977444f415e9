#include "core/MemoText.h"

#include <cctype>

MemoText::MemoText(std::string text, std::vector<long long> numbers)
{
    then(std::move(text), std::move(numbers));
}

MemoText& MemoText::then(std::string text, std::vector<long long> numbers)
{
    parts_.push_back(Part{std::move(text), std::move(numbers)});
    return *this;
}

std::string MemoText::filled(TextTranslator translate) const
{
    std::string text;
    for (const Part& p : parts_) {
        const std::string translated = translate("Game", p.text.c_str());
        text += p.numbers.empty() ? translated : filled_numbers(translated, p.numbers);
    }
    return text;
}

std::string filled_numbers(const std::string& format, const std::vector<long long>& numbers)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[width][l]d
        std::size_t j = i + 1;
        std::size_t width = 0;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && width < 100)
            width = width * 10 + static_cast<std::size_t>(format[j++] - '0');
        if (j < format.size() && format[j] == 'l') ++j;
        if (j >= format.size() || format[j] != 'd' || next >= numbers.size()) {
            out += '%';
            continue;
        }
        const std::string number = std::to_string(numbers[next++]);
        if (number.size() < width) out.append(width - number.size(), ' ');
        out += number;
        i = j;
    }
    return out;
}
