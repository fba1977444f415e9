// Writes the game's pictures, drawn by ui/Pictures at pixel ratio 1: the
// fifteen tile faces, the strip of seven mode-button pictures, the
// application icon and the splash logo; and, given a second folder, the
// desktop icon as an icon theme tree (hicolor/<n>x<n>/apps/korvane.png at
// every installed size, hicolor/scalable/apps/korvane.svg).
//   korvane_make_pictures <pictures folder> [<icons folder>]
// The files are committed; tools/make_pictures.sh rebuilds them. The game
// itself draws the pictures at run time for the pixel ratio of its screen.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/Pictures.h"

namespace {

bool save(const QImage& img, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!dir.mkpath(QFileInfo(path).path()) || !img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool save_text(const QString& text, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!dir.mkpath(QFileInfo(path).path()) || !f.open(QIODevice::WriteOnly) ||
        f.write(text.toUtf8()) != text.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures folder> [<icons folder>]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int k = 1; k <= 15; ++k)
        ok &= save(pictures::tile(k, 1.0), dir, QString("tile%1.png").arg(k, 2, 10, QChar('0')));
    ok &= save(pictures::mode_strip(), dir, "mode_buttons.png");
    ok &= save(pictures::icon(32), dir, "korvane.png");
    ok &= save(pictures::logo(1.0), dir, "logo.png");
    if (argc == 3) {
        const QDir icons(QString::fromLocal8Bit(argv[2]));
        for (int n : pictures::kIconSizes)
            ok &= save(pictures::icon(n), icons, QString("hicolor/%1x%1/apps/korvane.png").arg(n));
        ok &= save_text(pictures::icon_svg(), icons, "hicolor/scalable/apps/korvane.svg");
    }
    return ok ? 0 : 1;
}
