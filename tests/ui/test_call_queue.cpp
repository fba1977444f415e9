// The queue that carries other threads' calls to the UI thread, when a call
// throws: the exception goes on to the application, the call's waiter is
// released, and nothing else queued is lost; later calls are still served.
#include <QtTest>
#include <atomic>
#include <new>
#include <thread>

#include "support/Patience.h"
#include "ui/UiCallQueue.h"

namespace {

// Counts the exceptions that leave event handlers, and goes on.
class CatchingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            ++caught;
            return false;
        }
    }
    int caught = 0;
};

CatchingApplication* app() { return static_cast<CatchingApplication*>(qApp); }

// Waits, events processed, until done holds; false when a minute has
// passed, which only a waiter that is never released takes.
bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, kPatienceMs); }

// Makes calls to the queue from a thread of its own. A thread still waiting
// at the end (a waiter never released) is left behind, and the queue with
// it, so that the test reports the fault instead of hanging.
class Caller {
public:
    explicit Caller(UiCallQueue* queue) : queue_(queue) {}
    ~Caller()
    {
        if (!thread_.joinable()) {
            delete queue_;
        } else if (returned_) {
            thread_.join();
            delete queue_;
        } else {
            thread_.detach();
        }
    }
    void call(std::function<void()> fn)
    {
        if (thread_.joinable()) thread_.join();
        returned_ = false;
        thread_ = std::thread([this, fn = std::move(fn)] {
            queue_->call_and_wait(fn);
            returned_ = true;
        });
    }
    bool returned() const { return returned_; }

private:
    UiCallQueue* queue_;
    std::thread thread_;
    std::atomic<bool> returned_{false};
};

}  // namespace

class CallQueueTest : public QObject {
    Q_OBJECT
private slots:
    void aCallThatThrowsLosesNothing_data()
    {
        QTest::addColumn<QString>("thrower");
        QTest::newRow("a waited-for call") << "call";
        QTest::newRow("the latest text") << "latest";
        QTest::newRow("a posted call") << "posted";
    }
    void aCallThatThrowsLosesNothing()
    {
        QFETCH(QString, thrower);
        auto* queue = new UiCallQueue;
        Caller worker(queue);
        const int caught = app()->caught;
        QStringList ran;
        const auto fail = [] { throw std::bad_alloc(); };

        if (thrower == "call") {
            worker.call(fail);
            QVERIFY(settles([&] { return app()->caught == caught + 1; }));
            QVERIFY(settles([&] { return worker.returned(); }));
            QVERIFY(!queue->in_call());
        } else {
            // Queued together, and served on one turn of the event loop.
            if (thrower == "latest") queue->post_latest(fail);
            if (thrower == "posted") queue->post(fail);
            queue->post([&] { ran << "after"; });
            QVERIFY(settles([&] { return app()->caught == caught + 1; }));
            QVERIFY(settles([&] { return !ran.isEmpty(); }));
            QCOMPARE(ran, QStringList{"after"});
        }

        // The queue goes on serving.
        worker.call([&] { ran << "call"; });
        QVERIFY(settles([&] { return worker.returned(); }));
        QCOMPARE(ran.last(), QString("call"));
        QVERIFY(!queue->in_call());
        QCOMPARE(app()->caught, caught + 1);
    }
};

int main(int argc, char** argv)
{
    CatchingApplication a(argc, argv);
    CallQueueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_call_queue.moc"
