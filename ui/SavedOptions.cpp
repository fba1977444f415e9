#include "ui/SavedOptions.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <initializer_list>

#include "core/Game.h"
#include "ui/Language.h"
#include "solver/HandAssist.h"

namespace {

// The file's section and keys.
const char* const kGroup = "options";
const char* const kAnim = "anim";
const char* const kShuffle = "shuffle";
const char* const kUniform = "uniform";
const char* const kDemo = "demo";
const char* const kSound = "sound";
const char* const kSolver = "solver";
const char* const kLive = "live";
const char* const kRows = "rows";
const char* const kHover = "hover";
const char* const kSize = "size";
const char* const kLanguage = "lang";

// The solver's names in the file, in SolverChoice order.
const char* const kSolverNames[] = {"classic", "shortest"};
static_assert(SOLVER_CLASSIC == 0 && SOLVER_SHORTEST == 1, "the names are in SolverChoice order");

// A key's value as text; empty when it is missing or no single value (a
// list, or a point or the like in Qt's @ notation). A value written in this
// run may come back with its own type.
QString text_of(const QSettings& s, const char* key)
{
    const QVariant v = s.value(key);
    return v.typeId() == QMetaType::QStringList ? QString() : v.toString();
}

int one_of(const QSettings& s, const char* key, std::initializer_list<int> offered, int fallback)
{
    bool ok = false;
    const int n = text_of(s, key).toInt(&ok);
    return ok && std::find(offered.begin(), offered.end(), n) != offered.end() ? n : fallback;
}

bool flag(const QSettings& s, const char* key, bool fallback)
{
    const QString t = text_of(s, key);
    return t == "true" ? true : t == "false" ? false : fallback;
}

int solver_named(const QSettings& s, int fallback)
{
    const QString t = text_of(s, kSolver);
    for (int i = 0; i < 2; ++i)
        if (t == kSolverNames[i]) return i;
    return fallback;
}

}  // namespace

bool MenuOptions::operator==(const MenuOptions& o) const
{
    return anim_step == o.anim_step && shuffle_count == o.shuffle_count && uniform == o.uniform &&
           demo_count == o.demo_count && sound_on == o.sound_on && solver == o.solver && live == o.live &&
           rows == o.rows && hover == o.hover && size == o.size;
}

MenuOptions MenuOptions::of(const Game& game, const HandAssist& assist)
{
    MenuOptions o;
    o.anim_step = game.anim_step;
    o.shuffle_count = game.shuffle_count;
    o.uniform = game.uniform_shuffle;
    o.demo_count = game.demo_count;
    o.sound_on = game.sound_on;
    o.solver = game.solver;
    o.live = assist.live();
    o.rows = game.row_moves;
    o.hover = game.hover_play;
    o.size = game.size;
    return o;
}

void MenuOptions::apply_to(Game& game, HandAssist& assist) const
{
    game.anim_step = anim_step;
    game.shuffle_count = shuffle_count;
    game.uniform_shuffle = uniform;
    game.demo_count = demo_count;
    game.sound_on = sound_on;
    game.solver = solver;
    game.row_moves = rows;
    game.hover_play = hover;
    if (assist.live() != live) assist.set_live(live);
    // Last: the window shows the size with every other option in force.
    if (game.size != size) game.set_size(size);
}

SavedOptions::SavedOptions(QString path) : path_(std::move(path)) {}

QString SavedOptions::default_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korvane/korvane.conf";
}

MenuOptions SavedOptions::read()
{
    const MenuOptions d;
    QSettings s(path_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    MenuOptions o;
    o.anim_step = one_of(s, kAnim, {0, 1, 2, 4, 8}, d.anim_step);
    o.shuffle_count = one_of(s, kShuffle, {25, 50, 100, 300, 500}, d.shuffle_count);
    o.uniform = flag(s, kUniform, d.uniform);
    o.demo_count = one_of(s, kDemo, {0, 3, 10, 50, 100}, d.demo_count);
    o.sound_on = flag(s, kSound, d.sound_on);
    o.solver = solver_named(s, d.solver);
    o.live = flag(s, kLive, d.live);
    o.rows = flag(s, kRows, d.rows);
    o.hover = flag(s, kHover, d.hover);
    o.size = one_of(s, kSize, {3, 4, 5, 6, 7, 8, 9, 10}, d.size);
    known_ = o;
    return o;
}

bool SavedOptions::save(const MenuOptions& o)
{
    if (o == known_) return true;
    QSettings s(path_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.setValue(kAnim, o.anim_step);
    s.setValue(kShuffle, o.shuffle_count);
    s.setValue(kUniform, o.uniform);
    s.setValue(kDemo, o.demo_count);
    s.setValue(kSound, o.sound_on);
    s.setValue(kSolver, kSolverNames[o.solver == SOLVER_SHORTEST ? SOLVER_SHORTEST : SOLVER_CLASSIC]);
    s.setValue(kLive, o.live);
    s.setValue(kRows, o.rows);
    s.setValue(kHover, o.hover);
    s.setValue(kSize, o.size);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError) return false;
    known_ = o;
    return true;
}

QString SavedOptions::read_language() const
{
    QSettings s(path_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    const QString code = text_of(s, kLanguage);
    return language::known(code) ? code : QString(language::kJapanese);
}

bool SavedOptions::save_language(const QString& code)
{
    QSettings s(path_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.setValue(kLanguage, code);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}
