#pragma once
// Ends the game as its Exit command does when it is asked to from outside:
// a signal that ends a session (SIGTERM, SIGINT, SIGHUP), or the loss of the
// main window's native window while the process lives on. Open boxes are
// closed first, so that a worker waiting for one can wind down; then the
// main window is closed, which ends a running solver and the event loop.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <functional>

class QSocketNotifier;
class QWidget;

class SignalExit : public QObject, public QAbstractNativeEventFilter {
public:
    // Routes SIGTERM, SIGINT and SIGHUP (and SIGUSR1 when on_user_signal
    // will be given) through a pipe. Call at the start of main, before any
    // thread exists. A second ending signal ends the program at once.
    static bool install_handlers(bool with_user_signal = false);

    // Watches the pipe on the UI thread, and the window's native window.
    explicit SignalExit(QWidget* window);
    ~SignalExit() override;

    // Called on the UI thread for each SIGUSR1, if set.
    std::function<void()> on_user_signal;

    // Closes the open boxes, then the window (on the next turns of the
    // event loop, outside the boxes' own loops).
    void end_as_exit();

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void read_signals();
    void close_step();

    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
    bool ending_ = false;
};
