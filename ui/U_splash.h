#pragma once
// The splash form: title, logo, welcome and credits. At start-up it shows
// without its OK button; from Help > About it is the About box. Its
// welcome follows the language in force.

#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
namespace Ui {
class TSplash;
}

class TSplash : public QWidget {
    Q_OBJECT
public:
    // A borderless window on top of all others, centred on the screen and
    // owned by owner (destroyed with it).
    explicit TSplash(QWidget* owner);

    static constexpr QSize kSize{356, 262};
    ~TSplash() override;

    // Shows the form in front and lets pending events run so it is painted.
    void show_now();
    // Hides and destroys the form once control is back in the event loop.
    void release();

    void BtnOkClick();

    // Told of every splash once it is on show (tests that watch the real
    // program from outside); nothing by default.
    static std::function<void(TSplash&)> on_shown;

    QPushButton* BtnOk = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit_welcome();

    std::unique_ptr<Ui::TSplash> ui;
};

// Shows w in front of the others and processes pending events until it has
// been painted (or a short while has passed on a slow display).
void show_and_paint(QWidget* w);
