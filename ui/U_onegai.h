#pragma once
// The usage-notes window: a fixed text about the game, its modes and the
// conditions of use, in a read-only scrolling memo; in the language in
// force, following a change of it at once.

#include <QSize>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

// The notes, one entry per paragraph.
extern const char* const kUsageNotes[];
extern const int kUsageNotesParagraphs;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // On top of all others, centred on the screen, owned by owner if given.
    explicit TForm2(QWidget* owner = nullptr);

    static constexpr QSize kSize{420, 327};
    ~TForm2() override;

    void show_now();
    void BtnOKClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void show_notes();

    std::unique_ptr<Ui::TForm2> ui;
};
