#include "ui/GuardedApplication.h"

#include <QMessageBox>
#include <exception>
#include <new>

const char* const kHandlerNoMemory = QT_TRANSLATE_NOOP("GuardedApplication", "メモリが足りないため、ゲームを終了します。");
const char* const kHandlerFailed = QT_TRANSLATE_NOOP("GuardedApplication", "エラーが起きたため、ゲームを終了します。");

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    const char* text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        text = kHandlerNoMemory;
    } catch (...) {
        text = kHandlerFailed;
    }
    // Told outside the handler, the exception (and what it held) gone.
    handler_failed(text);
    return false;
}

void GuardedApplication::handler_failed(const char* text)
{
    ++failures_;
    // The box's own events come through here too: one box, for the first
    // failure only; a box that cannot be had is given up.
    if (!ending_) {
        ending_ = true;
        try {
            QMessageBox box(QMessageBox::Information, "Korvane(Ver 1.1)", translate("GuardedApplication", text), QMessageBox::Ok,
                            activeWindow());
            box.exec();
        } catch (...) {
        }
    }
    // Every loop, nested ones too; before the main loop has started this
    // does nothing, and run() does not start it.
    QCoreApplication::exit(1);
}

int GuardedApplication::run()
{
    const int status = ending_ ? 1 : exec();
    const bool failed = ending_;
    ending_ = false;
    return failed ? 1 : status;
}
