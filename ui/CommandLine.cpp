#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>

#include "core/SizedBoard.h"
#include "ui/ScaleOption.h"

namespace {

// Options that Qt itself reads from the command line, with and without a value.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
                                       "geometry", "qwindowicon",        "qwindowtitle",  "session", "display",
                                       "name",     "visual",             "style",         "stylesheet", "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

std::string refused(const std::string& why) { return "korvane: " + why + "\n" + command_line_usage(); }

}  // namespace

std::string command_line_usage()
{
    return "使い方: korvane [--scale 倍率] [--size 大きさ] [--lang 言語] [--no-save] [--help] [--version] [Qt のオプション]\n"
           "  --scale 倍率, --scale=倍率  ウィンドウを倍率倍の大きさで表示します。"
           "倍率は1から4までの数です（例: --scale 1.5）。\n"
           "  --size 大きさ, --size=大きさ  盤を大きさ×大きさのマスで始めます。"
           "大きさは3から10までの整数です（例: --size 5）。\n"
           "  --lang 言語, --lang=言語  この回だけ、言語（ja: 日本語、en: English）で表示します。\n"
           "  --no-save    設定と記録をファイルから読まず、ファイルに書きません。\n"
           "  --help       この説明を表示して終わります。\n"
           "  --version    版を表示して終わります。\n";
}

std::string version_line() { return std::string("korvane ") + KORVANE_VERSION; }

CommandLine read_command_line(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    // -platform, -display and the rest are single-dash words, not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption scale("scale", QString(), "F");
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(scale);
    const QCommandLineOption size("size", QString(), "N");
    parser.addOption(size);
    const QCommandLineOption lang("lang", QString(), "L");
    parser.addOption(lang);
    const QCommandLineOption no_save("no-save");
    parser.addOption(no_save);
    for (const char* name : kQtValueOptions) parser.addOption(QCommandLineOption(name, QString(), "value"));
    for (const char* name : kQtFlagOptions) parser.addOption(QCommandLineOption(name));

    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty()) args << "korvane";

    CommandLine line;
    if (!parser.parse(args)) {
        line.action = CommandLine::Refuse;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // As typed, with its dashes.
            QString typed = unknown.first();
            for (const QString& a : args)
                if (a.startsWith('-') && a.section('=', 0, 0).remove(QRegularExpression("^-+")) == typed) {
                    typed = a.section('=', 0, 0);
                    break;
                }
            line.message = refused("\"" + typed.toStdString() + "\" というオプションはありません。");
        } else {
            // The only other fault: an option that takes a value came last, without it.
            line.message = refused("\"" + args.last().toStdString() + "\" の後に値がありません。");
        }
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Version;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Refuse;
        line.message = refused("\"" + parser.positionalArguments().first().toStdString() + "\" は使えません。");
        return line;
    }
    line.no_save = parser.isSet(no_save);
    // Every value is checked; the last one given counts.
    for (const QString& value : parser.values(scale)) {
        if (!parse_scale(value.toStdString(), line.scale)) {
            line.action = CommandLine::Refuse;
            line.message = refused("倍率 \"" + value.toStdString() + "\" は使えません。");
            line.scale = 0;
            return line;
        }
    }
    for (const QString& value : parser.values(size)) {
        // Digits only: the board's width, 3 to 10.
        static const QRegularExpression width("^[0-9]{1,2}$");
        const int n = width.match(value).hasMatch() ? value.toInt() : 0;
        if (n < kMinBoardSize || n > kMaxBoardSize) {
            line.action = CommandLine::Refuse;
            line.message = refused("盤の大きさ \"" + value.toStdString() + "\" は使えません。");
            line.size = 0;
            return line;
        }
        line.size = n;
    }
    for (const QString& value : parser.values(lang)) {
        if (value != "ja" && value != "en") {
            line.action = CommandLine::Refuse;
            line.message = refused("言語 \"" + value.toStdString() + "\" は使えません。");
            line.lang.clear();
            return line;
        }
        line.lang = value.toStdString();
    }
    return line;
}
