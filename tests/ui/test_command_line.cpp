// The game's command line as read before anything else: what it answers,
// the scale it takes, Qt's own options let through, and what it refuses.
#include <QtTest>
#include <string>
#include <vector>

#include "support/TempHomeMain.h"
#include "ui/CommandLine.h"

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

CommandLine read(const QStringList& args)
{
    std::vector<std::string> storage{"korvane"};
    for (const QString& a : args) storage.push_back(a.toStdString());
    std::vector<const char*> argv;
    for (const std::string& a : storage) argv.push_back(a.c_str());
    return read_command_line(int(argv.size()), argv.data());
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("told");  // part of the refusal
        const auto run = CommandLine::Run, help = CommandLine::Help, version = CommandLine::Version,
                   refuse = CommandLine::Refuse;
        QTest::newRow("nothing") << QStringList{} << run << 0.0 << "";
        QTest::newRow("scale, apart") << QStringList{"--scale", "1.25"} << run << 1.25 << "";
        QTest::newRow("scale, with =") << QStringList{"--scale=2.5"} << run << 2.5 << "";
        QTest::newRow("lowest and highest") << QStringList{"--scale", "1", "--scale=4"} << run << 4.0 << "";
        QTest::newRow("the last one counts") << QStringList{"--scale", "2", "--scale", "1.5"} << run << 1.5 << "";
        QTest::newRow("among Qt's own") << QStringList{"-platform", "xcb", "-style=fusion", "--scale", "3", "-reverse",
                                                       "-display", ":1", "--qwindowtitle", "x", "-nograb"}
                                        << run << 3.0 << "";
        QTest::newRow("help") << QStringList{"--help"} << help << 0.0 << "";
        QTest::newRow("help, short") << QStringList{"-h"} << help << 0.0 << "";
        QTest::newRow("help among others") << QStringList{"--scale", "2", "--help"} << help << 0.0 << "";
        QTest::newRow("version") << QStringList{"--version"} << version << 0.0 << "";
        QTest::newRow("version, short") << QStringList{"-v"} << version << 0.0 << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << refuse << 0.0 << "\"--bogus\"";
        QTest::newRow("unknown single-dash") << QStringList{"-x"} << refuse << 0.0 << "\"-x\"";
        QTest::newRow("unknown with value") << QStringList{"--speed=3"} << refuse << 0.0 << "\"--speed\"";
        QTest::newRow("an argument") << QStringList{"board.txt"} << refuse << 0.0 << "\"board.txt\"";
        QTest::newRow("scale too large") << QStringList{"--scale=4.5"} << refuse << 0.0 << "\"4.5\"";
        QTest::newRow("scale not a number") << QStringList{"--scale", "2x"} << refuse << 0.0 << "\"2x\"";
        QTest::newRow("a bad scale before a good one") << QStringList{"--scale", "7", "--scale", "2"} << refuse << 0.0
                                                       << "\"7\"";
        QTest::newRow("scale without value") << QStringList{"--scale"} << refuse << 0.0 << "\"--scale\"";
    }
    void readsTheCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(CommandLine::Action, action);
        QFETCH(double, scale);
        QFETCH(QString, told);
        const CommandLine line = read(args);
        QCOMPARE(line.action, action);
        QCOMPARE(line.scale, scale);
        const QString message = QString::fromStdString(line.message);
        if (action != CommandLine::Refuse) {
            QVERIFY(message.isEmpty());
            return;
        }
        QVERIFY2(message.startsWith("korvane: ") && message.contains(told), qPrintable(message));
        QVERIFY(message.endsWith(QString::fromStdString(command_line_usage())));
    }

    void noSaveIsAFlagAmongTheOthers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("no_save");
        QTest::addColumn<double>("scale");
        QTest::newRow("not given") << QStringList{} << false << 0.0;
        QTest::newRow("given") << QStringList{"--no-save"} << true << 0.0;
        QTest::newRow("among others") << QStringList{"--scale", "2", "--no-save", "-platform", "xcb"} << true << 2.0;
        QTest::newRow("twice") << QStringList{"--no-save", "--no-save"} << true << 0.0;
    }
    void noSaveIsAFlagAmongTheOthers()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, no_save);
        QFETCH(double, scale);
        const CommandLine line = read(args);
        QCOMPARE(line.action, CommandLine::Run);
        QVERIFY2(line.message.empty(), line.message.c_str());
        QCOMPARE(line.no_save, no_save);
        QCOMPARE(line.scale, scale);
    }

    // --size N: the board's width, 3 to 10; the last one given counts.
    void sizeOfTheBoard_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("size");  // 0: none given, -1: refused
        QTest::addColumn<QString>("told");
        QTest::newRow("not given") << QStringList{} << 0 << "";
        QTest::newRow("apart") << QStringList{"--size", "5"} << 5 << "";
        QTest::newRow("with =") << QStringList{"--size=10"} << 10 << "";
        QTest::newRow("smallest, then largest") << QStringList{"--size", "3", "--scale", "2", "--size=10"} << 10 << "";
        QTest::newRow("too small") << QStringList{"--size", "2"} << -1 << "\"2\"";
        QTest::newRow("too large") << QStringList{"--size=11"} << -1 << "\"11\"";
        QTest::newRow("not a number") << QStringList{"--size", "4x4"} << -1 << "\"4x4\"";
        QTest::newRow("signed") << QStringList{"--size", "+5"} << -1 << "\"+5\"";
        QTest::newRow("a bad one before a good one") << QStringList{"--size", "12", "--size", "5"} << -1 << "\"12\"";
        QTest::newRow("without value") << QStringList{"--size"} << -1 << "\"--size\"";
    }
    void sizeOfTheBoard()
    {
        QFETCH(QStringList, args);
        QFETCH(int, size);
        QFETCH(QString, told);
        const CommandLine line = read(args);
        const QString message = QString::fromStdString(line.message);
        if (size < 0) {
            QCOMPARE(line.action, CommandLine::Refuse);
            QVERIFY2(message.startsWith("korvane: ") && message.contains(told), qPrintable(message));
            QVERIFY(message.endsWith(QString::fromStdString(command_line_usage())));
            return;
        }
        QCOMPARE(line.action, CommandLine::Run);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(line.size, size);
    }

    // --lang ja|en: this run's language; the last one given counts.
    void languageOfThisRun_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");  // empty: none given; "-": refused
        QTest::addColumn<QString>("told");
        QTest::newRow("not given") << QStringList{} << "" << "";
        QTest::newRow("English") << QStringList{"--lang", "en"} << "en" << "";
        QTest::newRow("Japanese with =") << QStringList{"--lang=ja"} << "ja" << "";
        QTest::newRow("the last counts") << QStringList{"--lang", "en", "--size", "5", "--lang=ja"} << "ja" << "";
        QTest::newRow("another language") << QStringList{"--lang", "fr"} << "-" << "\"fr\"";
        QTest::newRow("capitals") << QStringList{"--lang=EN"} << "-" << "\"EN\"";
        QTest::newRow("a locale") << QStringList{"--lang", "en_US"} << "-" << "\"en_US\"";
        QTest::newRow("empty") << QStringList{"--lang="} << "-" << "\"\"";
        QTest::newRow("a bad one before a good one") << QStringList{"--lang", "de", "--lang", "en"} << "-" << "\"de\"";
        QTest::newRow("without value") << QStringList{"--lang"} << "-" << "\"--lang\"";
    }
    void languageOfThisRun()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(QString, told);
        const CommandLine line = read(args);
        const QString message = QString::fromStdString(line.message);
        if (lang == "-") {
            QCOMPARE(line.action, CommandLine::Refuse);
            QVERIFY2(message.startsWith("korvane: ") && message.contains(told), qPrintable(message));
            QVERIFY(message.endsWith(QString::fromStdString(command_line_usage())));
            return;
        }
        QCOMPARE(line.action, CommandLine::Run);
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(QString::fromStdString(line.lang), lang);
    }

    void usageNamesEveryOption()
    {
        const QString usage = QString::fromStdString(command_line_usage());
        for (const char* option : {"--scale 倍率", "--scale=倍率", "1から4", "--size 大きさ", "3から10", "--lang 言語", "--lang=言語", "--no-save", "--help", "--version"})
            QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
        QCOMPARE(QString::fromStdString(version_line()), QString("korvane ") + KORVANE_VERSION);
    }
};

// The command line reads the language kept with the options.
int main(int argc, char** argv) { return exec_in_temp_home<QCoreApplication, CommandLineTest>(argc, argv); }

#include "test_command_line.moc"
