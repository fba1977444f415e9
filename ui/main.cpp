// Korvane: the fifteen puzzle, played by hand or solved by the computer.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "platform/SystemPlatform.h"
#include "ui/Fonts.h"
#include "ui/TKorvane.h"
#include "ui/U_onegai.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    QGuiApplication::setDesktopFileName("korvane");
    fonts::install_font_substitutes();
    QApplication::setFont(fonts::font(fonts::kPGothic, 12));

    try {
        SystemPlatform sys;
        TKorvane korvane(sys);
        korvane.show();
        TForm2 notes;  // the application's own notes form; never shown
        app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Korvane", QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
