#include "ui/ScaleOption.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace {

const double kMinScale = 1, kMaxScale = 4;

// Digits with at most one decimal point between digits: "2", "1.25".
bool parse_factor(const char* text, double& out)
{
    const char* p = text;
    double value = 0, unit = 1;
    bool digits = false, point = false, after_point = false;
    for (; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (point) {
                unit /= 10;
                value += (*p - '0') * unit;
                after_point = true;
            } else {
                value = value * 10 + (*p - '0');
                if (value > 1000) return false;
            }
            digits = true;
        } else if (*p == '.' && digits && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits || (point && !after_point)) return false;
    out = value;
    return true;
}

const char* const kUsage = "使い方: korvane [--scale 倍率]  倍率は1から4までの数です（例: --scale 1.5）。";

std::string usage(const std::string& value) { return "korvane: 倍率 \"" + value + "\" は使えません。\n" + kUsage; }

}  // namespace

ScaleOption take_scale_option(int& argc, char** argv)
{
    ScaleOption option;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = nullptr;
        if (std::strcmp(arg, "--scale") == 0) {
            if (i + 1 >= argc) {
                option.ok = false;
                option.error = std::string("korvane: --scale の後に倍率がありません。\n") + kUsage;
                continue;
            }
            value = argv[++i];
        } else if (std::strncmp(arg, "--scale=", 8) == 0) {
            value = arg + 8;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        double f = 0;
        if (!parse_factor(value, f) || f < kMinScale || f > kMaxScale) {
            option.ok = false;
            option.error = usage(value);
        } else if (option.ok) {
            option.factor = f;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return option;
}

void apply_scale_option(const ScaleOption& option)
{
    if (option.ok && option.factor > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(option.factor, 'g', 6));
}
