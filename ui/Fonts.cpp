#include "ui/Fonts.h"

#include <mutex>

namespace fonts {

void install_font_substitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(kPGothic, "IPAPGothic");
        QFont::insertSubstitution(kMincho, "IPAMincho");
        QFont::insertSubstitution(kPMincho, "IPAPMincho");
    });
}

QFont font(const char* face, int pixels, unsigned style)
{
    install_font_substitutes();
    QFont f(QString::fromUtf8(face));
    f.setPixelSize(pixels);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

}  // namespace fonts
