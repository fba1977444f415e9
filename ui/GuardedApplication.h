#pragma once
// The application object of the game, with a last guard around every event
// handler: an exception (memory, or any other) never leaves one. Qt cannot
// go on with an event loop an exception has passed through, so the player
// is told in the language in force that the game ends, and every event
// loop is left; run() then returns 1, and the game winds down as at its
// Exit.

#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the event loop, as exec() does. 1 when a handler failed (also
    // one before the loop started, which then is not started at all);
    // otherwise exec()'s status.
    int run();

    // Handlers that were stopped by an exception so far.
    int failures() const { return failures_; }

private:
    void handler_failed(const char* text);

    int failures_ = 0;
    bool ending_ = false;  // a handler failed since run() last returned
};

extern const char* const kHandlerNoMemory;
extern const char* const kHandlerFailed;
