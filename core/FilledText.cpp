#include "core/FilledText.h"

std::string filled(const std::string& format, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(format.size() + 16 * values.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const size_t place = next >= '1' && next <= '9' ? static_cast<size_t>(next - '1') : values.size();
        if (format[i] == '%' && place < values.size()) {
            out += values[place];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
