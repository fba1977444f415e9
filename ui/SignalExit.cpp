#include "ui/SignalExit.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "platform/SignalPipe.h"

bool SignalExit::install_handlers(bool with_user_signal)
{
    if (with_user_signal) return SignalPipe::install({SIGTERM, SIGINT, SIGHUP}, {SIGUSR1});
    return SignalPipe::install({SIGTERM, SIGINT, SIGHUP});
}

SignalExit::SignalExit(QWidget* window) : window_(window)
{
    if (SignalPipe::read_fd() >= 0) {
        notifier_ = new QSocketNotifier(SignalPipe::read_fd(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { read_signals(); });
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SignalExit::~SignalExit()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void SignalExit::read_signals()
{
    while (const int sig = SignalPipe::take()) {
        if (sig == SIGUSR1) {
            if (on_user_signal) on_user_signal();
        } else {
            end_as_exit();
        }
    }
}

void SignalExit::end_as_exit()
{
    if (ending_) return;
    ending_ = true;
    // Not from here: this may run inside a box's own event loop, which must
    // return before a worker waiting for that box can go on.
    QTimer::singleShot(0, this, [this] { close_step(); });
}

void SignalExit::close_step()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();  // an open menu, which runs a loop of its own
        QTimer::singleShot(0, this, [this] { close_step(); });
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, this, [this] { close_step(); });
        return;
    }
    if (window_) window_->close();
}

bool SignalExit::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // An X event as it comes off the wire: its type in the first byte (the
    // top bit marks events sent by another client); a DestroyNotify (17)
    // names the destroyed window in the 32 bits at byte 8. The main window
    // destroyed from outside gets no close event: without this the game
    // would go on, a solver perhaps running, with nothing on the screen.
    constexpr uint8_t kDestroyNotify = 17;
    if (!window_ || type != "xcb_generic_event_t") return false;
    const auto* bytes = static_cast<const uint8_t*>(message);
    if ((bytes[0] & 0x7F) != kDestroyNotify) return false;
    uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + 8, sizeof destroyed);
    if (window_->internalWinId() && destroyed == window_->internalWinId()) end_as_exit();
    return false;
}
