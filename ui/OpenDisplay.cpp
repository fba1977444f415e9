#include "ui/OpenDisplay.h"

#include "ui/GuardedApplication.h"
#include "ui/Language.h"

#include <unistd.h>

#include <QByteArray>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

// Qt's messages while the application object is being made: kept back, and
// passed on once it stands; when it fails, the first of them names the cause.
struct Held {
    QtMsgType type;
    std::string category, text;
};
std::mutex held_lock;
std::vector<Held> held;
const char* const kCannotOpen = QT_TRANSLATE_NOOP("OpenDisplay", "korvane: 画面を開けません（%s）。\n");
std::string cannot_open;  // kCannotOpen in the run's language
QtMessageHandler passed_on = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::lock_guard<std::mutex> lock(held_lock);
    if (type != QtFatalMsg) {
        held.push_back({type, context.category ? context.category : "", text.toStdString()});
        return;
    }
    // Qt aborts after a fatal message: end here instead.
    const std::string cause = held.empty() ? text.toStdString() : held.front().text;
    std::fprintf(stderr, cannot_open.c_str(), cause.c_str());
    std::fflush(stderr);
    _exit(1);
}

}  // namespace

std::unique_ptr<GuardedApplication> open_display(AppArguments& args, const QString& lang)
{
    {
        std::lock_guard<std::mutex> lock(held_lock);
        cannot_open = language::text_in(lang, "OpenDisplay", kCannotOpen).toStdString();
    }
    passed_on = qInstallMessageHandler(hold_message);
    auto app = std::make_unique<GuardedApplication>(args.count, args.values.data());
    qInstallMessageHandler(passed_on);
    std::vector<Held> messages;
    {
        std::lock_guard<std::mutex> lock(held_lock);
        messages.swap(held);
    }
    for (const Held& m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, QString::fromStdString(m.text));
    }
    return app;
}
