#include "core/DecimalText.h"

#include <cstdio>

std::string decimal_text(double v, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}
