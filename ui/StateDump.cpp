#include "ui/StateDump.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "solver/Unit1.h"
#include "ui/TKorvane.h"

namespace {

template <typename T>
std::string checked(TKorvane& w, std::initializer_list<const char*> names)
{
    std::string s;
    for (const char* n : names) {
        T* item = w.findChild<T*>(QString::fromLatin1(n));
        if (!item || !item->isChecked()) continue;
        if (!s.empty()) s += ',';
        s += n;
    }
    return s.empty() ? "-" : s;
}

}  // namespace

bool StateDump::wanted()
{
    const char* v = std::getenv("KORVANE_TEST_STATE");
    return v && *v && std::string(v) != "0";
}

std::string StateDump::line(TKorvane& w)
{
    std::string s = "state mode=" + std::to_string(w.game.mode.load());
    s += " runs=" + std::to_string(TAutoThread::running());
    s += " buttons=" + checked<QToolButton>(w, {"SBdemo", "SBauto", "SBhand"});
    s += " menu=" + checked<QAction>(w, {"Mdemo", "Mauto", "Mhand"});
    s += " board=";
    const auto cells = w.game.board_snapshot();
    for (int i = 0; i < 16; ++i) s += (i ? "," : "") + std::to_string(cells[i]);
    s += " visible=" + std::to_string(w.isVisible() ? 1 : 0);
    s += " window=" + std::to_string(w.internalWinId());
    const QWidget* modal = QApplication::activeModalWidget();
    s += " modal=" + std::string(modal ? modal->metaObject()->className() : "-");
    return s;
}

void StateDump::print(TKorvane& w)
{
    std::printf("%s\n", line(w).c_str());
    std::fflush(stdout);
}
