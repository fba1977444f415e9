#include "ui/U_splash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/ScreenFit.h"
#include "ui/Resources.h"
#include "ui_TSplash.h"

void show_and_paint(QWidget* w)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move_onto_screen(w, area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
    w->raise();
    QCoreApplication::processEvents();
    // A display server maps the window only after a round trip; until then
    // nothing can be painted.
    QElapsedTimer waited;
    waited.start();
    while (w->windowHandle() && !w->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    w->repaint();
}

namespace {
constexpr int kWelcomePixels = 27;
}

TSplash::TSplash(QWidget* owner) : QWidget(owner), ui(new Ui::TSplash)
{
    init_korvane_resources();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kSize);
    BtnOk = ui->BtnOk;
    // The logo drawn for the screen's pixel ratio, shown at its own size.
    QPixmap logo = QPixmap::fromImage(pictures::logo(devicePixelRatioF()));
    logo.setDevicePixelRatio(devicePixelRatioF());
    ui->Image1->setPixmap(logo);

    using namespace fonts;
    struct Look {
        QLabel* label;
        QColor colour;
        const char* face;
        int pixels;
        unsigned style;
    };
    const Look looks[] = {
        {ui->Label1, QColor(0x00, 0xFF, 0xFF), kPMincho, 29, Bold | Underline},
        {ui->Label2, QColor(0x80, 0x00, 0x00), kPGothic, 13, Bold},
        {ui->Label3, QColor(0xC0, 0xC0, 0xC0), kPMincho, 21, Bold | Italic},
        {ui->Label4, QColor(0x00, 0x80, 0x00), kPGothic, 12, Plain},
        {ui->Label6, QColor(0x00, 0x80, 0x00), kPGothic, 12, Plain},
        {ui->Label5, QColor(0x00, 0x00, 0x80), kPMincho, kWelcomePixels, Bold | Italic},
        {ui->Label7, QColor(0x80, 0x00, 0x00), kPMincho, 13, Bold},
    };
    for (const Look& l : looks) {
        l.label->setFont(fonts::font(l.face, l.pixels, l.style));
        QPalette p = l.label->palette();
        p.setColor(QPalette::WindowText, l.colour);
        l.label->setPalette(p);
    }
    // The credit lines are ours, not the ones the form was laid out for:
    // they take the width of their text, as labels sized to their text do.
    for (QLabel* credit : {ui->Label2, ui->Label4, ui->Label6, ui->Label7})
        credit->resize(credit->sizeHint().width(), credit->height());
    fit_welcome();
    ui->BtnOk->setFont(fonts::font(kPMincho, 12, Bold));
    QPalette black = ui->BtnOk->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    ui->BtnOk->setPalette(black);

    connect(ui->BtnOk, &QPushButton::clicked, this, &TSplash::BtnOkClick);
}

TSplash::~TSplash() = default;

std::function<void(TSplash&)> TSplash::on_shown;

void TSplash::show_now()
{
    show_and_paint(this);
    if (on_shown) on_shown(*this);
}

void TSplash::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fit_welcome();
    }
    QWidget::changeEvent(event);
}

// The Japanese welcome fits its place in the form's type; a longer one (in
// another language) is drawn in smaller type until it fits.
void TSplash::fit_welcome()
{
    QLabel* welcome = ui->Label5;
    QFont type = welcome->font();
    for (int pixels = kWelcomePixels; pixels >= 8; --pixels) {
        type.setPixelSize(pixels);
        welcome->setFont(type);
        if (welcome->sizeHint().width() <= welcome->width()) break;
    }
}

void TSplash::release() { deleteLater(); }

void TSplash::BtnOkClick() { release(); }

// OK is the default button; a form that is no dialog presses it itself.
void TSplash::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && BtnOk->isVisible() && BtnOk->isDefault())
        BtnOk->click();
    else
        QWidget::keyPressEvent(event);
}
