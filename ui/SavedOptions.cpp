#include "ui/SavedOptions.h"

#include <QFile>
#include <QMap>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Game.h"
#include "core/WholeFile.h"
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
// Every key of the game, in the order they are written.
const char* const kKeys[] = {kAnim, kShuffle, kUniform, kDemo, kSound, kSolver,
                             kLive, kRows,    kHover,   kSize, kLanguage};

// The solver's names in the file, in SolverChoice order.
const char* const kSolverNames[] = {"classic", "shortest"};
static_assert(SOLVER_CLASSIC == 0 && SOLVER_SHORTEST == 1, "the names are in SolverChoice order");

// The game's keys of the section, with their values as text.
using Values = QMap<QString, QString>;

bool is_game_key(const QString& key)
{
    return std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == QLatin1String(k); });
}

// The whole file, when it is a regular file of at most the bound that can
// be read; nothing else is opened (a pipe would block, a device may answer
// without end).
bool read_bounded(const QByteArray& path, QByteArray* content)
{
    struct stat st {};
    if (stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > off_t(SavedOptions::kMaxFileBytes))
        return false;
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // What was opened may have been put in the file's place since.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    QByteArray data;
    while (ok) {
        char buffer[64 * 1024];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        data.append(buffer, n);
        ok = std::size_t(data.size()) <= SavedOptions::kMaxFileBytes;  // grown past the bound meanwhile
    }
    close(fd);
    if (ok) *content = data;
    return ok;
}

// A value as the INI format writes it: blanks around it and a comment after
// it dropped, a quoted text unquoted. A list or an escaped text stays as
// it is, and matches none of the values the menu offers.
QString value_of(QByteArray raw)
{
    bool quoted = false;
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') quoted = !quoted;
        if (raw[i] == ';' && !quoted) {
            raw.truncate(i);
            break;
        }
    }
    raw = raw.trimmed();
    if (raw.size() >= 2 && raw.startsWith('"') && raw.endsWith('"') && raw.count('"') == 2)
        raw = raw.mid(1, raw.size() - 2);
    return QString::fromUtf8(raw);
}

// The game's keys in section [options] of the file; none when it cannot be
// read. The last of a key given twice counts.
Values read_values(const QByteArray& path)
{
    Values values;
    QByteArray content;
    if (!read_bounded(path, &content)) return values;
    if (content.startsWith("\xEF\xBB\xBF")) content.remove(0, 3);
    bool in_group = false;
    for (const QByteArray& line_raw : content.split('\n')) {
        const QByteArray line = line_raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            in_group = line.mid(1, line.size() - 2).trimmed() == kGroup;
            continue;
        }
        const int eq = line.indexOf('=');
        if (!in_group || eq <= 0 || line.startsWith(';') || line.startsWith('#')) continue;
        const QString key = QString::fromUtf8(line.left(eq).trimmed());
        if (is_game_key(key)) values[key] = value_of(line.mid(eq + 1));
    }
    return values;
}

// A value the game writes is a plain word; any other one reads as the
// default anyway and is left out.
bool plain(const QString& value)
{
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool make_folders(const QByteArray& folder)
{
    struct stat st {};
    if (stat(folder.constData(), &st) == 0) return S_ISDIR(st.st_mode);
    const int slash = folder.lastIndexOf('/');
    if (slash > 0 && !make_folders(folder.left(slash))) return false;
    return mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

// Writes the values as the file, whole (write_whole_file): a failure
// leaves the old file as it was; a folder, pipe or device in the file's
// place is left alone (false).
bool write_values(const QByteArray& path, const Values& values)
{
    const int slash = path.lastIndexOf('/');
    if (slash > 0 && !make_folders(path.left(slash))) return false;
    QByteArray text = QByteArray("[") + kGroup + "]\n";
    for (const char* key : kKeys) {
        const auto it = values.find(QLatin1String(key));
        if (it != values.end() && plain(*it)) text += QByteArray(key) + "=" + it->toUtf8() + "\n";
    }
    return write_whole_file(path.toStdString(), text.toStdString()) == 0;
}

// A key's value as text; empty when it is missing.
QString text_of(const Values& s, const char* key) { return s.value(QLatin1String(key)); }

int one_of(const Values& s, const char* key, std::initializer_list<int> offered, int fallback)
{
    bool ok = false;
    const int n = text_of(s, key).toInt(&ok);
    return ok && std::find(offered.begin(), offered.end(), n) != offered.end() ? n : fallback;
}

bool flag(const Values& s, const char* key, bool fallback)
{
    const QString t = text_of(s, key);
    return t == "true" ? true : t == "false" ? false : fallback;
}

int solver_named(const Values& s, int fallback)
{
    const QString t = text_of(s, kSolver);
    for (int i = 0; i < 2; ++i)
        if (t == kSolverNames[i]) return i;
    return fallback;
}

const char* bool_text(bool b) { return b ? "true" : "false"; }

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

SavedOptions::SavedOptions(QByteArray path) : path_(std::move(path)) {}

SavedOptions::SavedOptions(const QString& path) : path_(QFile::encodeName(path)) {}

QByteArray SavedOptions::default_file()
{
    QByteArray base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "";
        }
        base = QByteArray(home) + "/.config";
    }
    return base + "/korvane/korvane.conf";
}

QString SavedOptions::default_path() { return QFile::decodeName(default_file()); }

QString SavedOptions::path() const { return QFile::decodeName(path_); }

MenuOptions SavedOptions::read()
{
    const MenuOptions d;
    const Values s = read_values(path_);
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
    // The language, kept by another call, stays as the file has it.
    Values s = read_values(path_);
    s[kAnim] = QString::number(o.anim_step);
    s[kShuffle] = QString::number(o.shuffle_count);
    s[kUniform] = bool_text(o.uniform);
    s[kDemo] = QString::number(o.demo_count);
    s[kSound] = bool_text(o.sound_on);
    s[kSolver] = kSolverNames[o.solver == SOLVER_SHORTEST ? SOLVER_SHORTEST : SOLVER_CLASSIC];
    s[kLive] = bool_text(o.live);
    s[kRows] = bool_text(o.rows);
    s[kHover] = bool_text(o.hover);
    s[kSize] = QString::number(o.size);
    if (!write_values(path_, s)) return false;
    known_ = o;
    return true;
}

QString SavedOptions::read_language() const
{
    const QString code = text_of(read_values(path_), kLanguage);
    return language::known(code) ? code : QString(language::kJapanese);
}

bool SavedOptions::save_language(const QString& code)
{
    Values s = read_values(path_);
    s[kLanguage] = code;
    return write_values(path_, s);
}
