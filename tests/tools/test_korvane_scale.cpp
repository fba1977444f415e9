// The game's command line, from the outside: the answers it gives without
// a window (usage, version, refusals with status 2), the end without a
// display (status 1 and one line), --scale in both spellings, brought down
// to what fits on the screen, and output into a pipe nobody reads.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "support/Patience.h"

namespace {

struct Result {
    int status = -1;
    std::string out, err;
};

std::string read_file(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// env: assignments for the shell, e.g. "QT_QPA_PLATFORM=offscreen". The
// game's data and settings are in a fresh folder; kept_lang, when given, is
// the language kept there with the options.
Result run_game(const std::string& args, const std::string& env = "QT_QPA_PLATFORM=offscreen",
                const std::string& kept_lang = "")
{
    char dir[] = "/tmp/korvane-scale-test-XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    if (!kept_lang.empty()) {
        std::system(("mkdir -p '" + d + "/config/korvane'").c_str());
        std::ofstream(d + "/config/korvane/korvane.conf") << "[options]\nlang=" << kept_lang << "\n";
    }
    // A game that starts by mistake is ended by the timeout (124).
    const std::string cmd = "env -u DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" + d + "/config' XDG_DATA_HOME='" + d +
                            "/data' " + env + " timeout 20 '" + std::string(KORVANE_GAME) + "' " + args + " > " + d +
                            "/out 2> " + d + "/err";
    const int rc = std::system(cmd.c_str());
    Result r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = read_file(d + "/out");
    r.err = read_file(d + "/err");
    std::system(("rm -rf '" + d + "'").c_str());
    return r;
}

// An offscreen screen of the given size: the file that describes it, for
// QT_QPA_PLATFORM=offscreen:configfile=<file>.
std::string screen_config(const std::string& screen)
{
    char conf[] = "/tmp/korvane-screen-XXXXXX";
    const int fd = mkstemp(conf);
    const std::string json = "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0," + screen +
                             ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}";
    EXPECT_EQ(write(fd, json.data(), json.size()), ssize_t(json.size()));
    close(fd);
    return conf;
}

// Starts the game on an offscreen screen of the given size, with fresh data
// and settings folders, and returns what it writes on standard error (with
// fd 1, standard output) until that holds want (or the patience runs out);
// then ends it. kept_lang, when given, is the language kept with the
// options; state asks for the lines of KORVANE_TEST_STATE.
std::string started_game_says(const std::vector<std::string>& args, const std::string& screen, const std::string& want,
                              int fd = 2, const std::string& kept_lang = "", bool state = false)
{
    const std::string conf = screen_config(screen);
    char home[] = "/tmp/korvane-says-test-XXXXXX";
    EXPECT_NE(mkdtemp(home), nullptr);
    if (!kept_lang.empty()) {
        std::system(("mkdir -p '" + std::string(home) + "/config/korvane'").c_str());
        std::ofstream(std::string(home) + "/config/korvane/korvane.conf") << "[options]\nlang=" << kept_lang << "\n";
    }
    int err[2];
    EXPECT_EQ(pipe(err), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], fd);
        close(err[0]);
        if (state) setenv("KORVANE_TEST_STATE", "1", 1);
        const std::string platform = "offscreen:configfile=" + conf;
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (std::string(home) + "/config").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(KORVANE_GAME)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KORVANE_GAME, argv.data());
        _exit(127);
    }
    close(err[1]);
    std::string text;
    const auto t0 = std::chrono::steady_clock::now();
    while (text.find(want) == std::string::npos && std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(kPatienceMs)) {
        pollfd p{err[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[512];
        const ssize_t n = read(err[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, size_t(n));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(err[0]);
    unlink(conf.c_str());
    std::system(("rm -rf '" + std::string(home) + "'").c_str());
    return text;
}

// Whether the process has its handler for sig in place yet.
bool catches(pid_t pid, int sig)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

// Runs the game with its standard output and error into a pipe whose
// reader has gone (as "korvane 2>&1 | true"), on a 1024 x 768 offscreen
// screen, with fresh data and settings folders. A game that starts is asked
// to end from outside (SIGTERM) once it can take the signal. Returns the
// wait status.
int status_into_closed_pipe(const std::vector<std::string>& args)
{
    const std::string conf = screen_config("\"width\":1024,\"height\":768");
    char home[] = "/tmp/korvane-pipe-test-XXXXXX";
    EXPECT_NE(mkdtemp(home), nullptr);
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    close(out[0]);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[1]);
        const std::string platform = "offscreen:configfile=" + conf;
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (std::string(home) + "/config").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(KORVANE_GAME)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KORVANE_GAME, argv.data());
        _exit(127);
    }
    close(out[1]);
    // Minutes: only a game that never ends takes that long.
    const auto t0 = std::chrono::steady_clock::now();
    bool asked = false;
    int status = -1;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - t0 > std::chrono::minutes(2)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the game did not end";
            break;
        }
        if (!asked && catches(pid, SIGTERM)) asked = kill(pid, SIGTERM) == 0;
        usleep(10000);
    }
    unlink(conf.c_str());
    std::system(("rm -rf '" + std::string(home) + "'").c_str());
    return status;
}

const char* const kUsage = "使い方: korvane [--scale 倍率]";
const char* const kEnglishUsage = "Usage: korvane [--scale FACTOR]";

// Kana or kanji in UTF-8: the lead bytes of U+3000 to U+9FFF.
bool has_japanese(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

}  // namespace

// A pipe in the options file's place is never opened: the answers that need
// no window come at once (opening it for reading would wait for a writer
// for ever), in the language of the options' defaults.
TEST(KorvaneCommandLine, APipeAsTheOptionsFileBlocksNothing)
{
    for (const std::string args : {"--version", "--help", "--size 2"}) {
        char dir[] = "/tmp/korvane-fifo-test-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        const std::string d = dir;
        ASSERT_EQ(std::system(("mkdir -p '" + d + "/config/korvane'").c_str()), 0);
        ASSERT_EQ(mkfifo((d + "/config/korvane/korvane.conf").c_str(), 0600), 0);
        // Minutes: only a game blocked for good reaches the timeout (124).
        const std::string cmd = "env -u DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" + d + "/config' XDG_DATA_HOME='" +
                                d + "/data' XDG_CACHE_HOME='" + d + "/cache' timeout 300 '" +
                                std::string(KORVANE_GAME) + "' " + args + " > " + d + "/out 2> " + d + "/err";
        const int rc = std::system(cmd.c_str());
        const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        const std::string out = read_file(d + "/out");
        const std::string err = read_file(d + "/err");
        struct stat st {};
        EXPECT_EQ(stat((d + "/config/korvane/korvane.conf").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left in its place";
        std::system(("rm -rf '" + d + "'").c_str());
        if (args == "--version") {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(out, std::string("korvane ") + KORVANE_VERSION + "\n");
        } else if (args == "--help") {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(out.rfind(kUsage, 0), 0u) << out;
        } else {
            EXPECT_EQ(status, 2) << err;
            EXPECT_NE(err.find(kUsage), std::string::npos) << err;
        }
    }
}

TEST(KorvaneCommandLine, HelpAndVersionNeedNoDisplay)
{
    const Result help = run_game("--help", "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind(kUsage, 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    const Result version = run_game("--version", "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("korvane ") + KORVANE_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(KorvaneCommandLine, UnknownOptionsAndArgumentsAreRefusedWithUsage)
{
    for (const char* args : {"--bogus", "-x", "--speed=3", "board.txt", "--scale 2 --hlep"}) {
        SCOPED_TRACE(args);
        const Result r = run_game(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("korvane: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(kUsage), std::string::npos) << r.err;
    }
}

// Qt's -platform reaches Qt: a platform that does not exist is a display
// that cannot be opened.
TEST(KorvaneCommandLine, NoDisplayEndsWithOneLineAndStatusOne)
{
    const struct {
        const char* args;
        const char* env;
    } cases[] = {{"--scale 2", ""},
                 {"", "DISPLAY=:9917"},
                 {"", "QT_QPA_PLATFORM=nosuchplatform"},
                 {"-platform nosuchplatform", "QT_QPA_PLATFORM=offscreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " " + c.env);
        const Result r = run_game(c.args, c.env);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind("korvane: 画面を開けません", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST(KorvaneScale, BadValuesAreRejectedWithUsage)
{
    const char* const bad[] = {"--scale 0",    "--scale 0.5", "--scale 0.99", "--scale 4.01", "--scale 5",
                               "--scale -1",   "--scale abc", "--scale 2x",   "--scale 1.",   "--scale .5",
                               "--scale 1e0",  "--scale nan", "--scale inf",  "--scale ''",   "--scale 1,5",
                               "--scale=9",    "--scale",     "--scale 2 --scale 7"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        const Result r = run_game(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(kUsage), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("1から4"), std::string::npos) << r.err;
    }
}

TEST(KorvaneScale, MessageNamesTheRejectedValue)
{
    const Result r = run_game("--scale 4.5");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("\"4.5\""), std::string::npos) << r.err;
}

// Both spellings are taken; a scale the screen cannot hold becomes the
// largest that fits, and the game says so on one line.
TEST(KorvaneScale, TooLargeForTheScreenBecomesTheLargestThatFits)
{
    const std::string want = "korvane: 倍率 4 では画面に収まらないため、倍率 2 で表示します。\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--scale=4"}, {"--scale", "4"}}) {
        SCOPED_TRACE(args.front());
        EXPECT_NE(started_game_says(args, "\"width\":1024,\"height\":768", want).find(want), std::string::npos);
    }
}

// The answers are in the run's language: the one --lang names on the same
// command line, else the one kept with the options (not read with
// --no-save); Japanese as they always were otherwise.
TEST(KorvaneCommandLine, AnswersInTheLanguageOfTheRun)
{
    const struct {
        const char* args;
        const char* env;
        const char* kept;
        int status;
        std::string out, err;  // what each begins with
        bool english;
    } cases[] = {
        {"--help --lang en", "", "", 0, kEnglishUsage, "", true},
        {"--lang=en --help", "", "ja", 0, kEnglishUsage, "", true},
        {"--help", "", "en", 0, kEnglishUsage, "", true},
        {"--help --lang ja", "", "en", 0, kUsage, "", false},
        {"--help --no-save", "", "en", 0, kUsage, "", false},
        {"--help", "", "", 0, kUsage, "", false},
        {"--lang en --bogus", "", "", 2, "", std::string("korvane: There is no option \"--bogus\".\n") + kEnglishUsage, true},
        {"--scale 9", "", "en", 2, "", std::string("korvane: The scale \"9\" cannot be used.\n") + kEnglishUsage, true},
        {"--bogus", "", "", 2, "", std::string("korvane: \"--bogus\" というオプションはありません。\n") + kUsage, false},
        {"--lang en", "DISPLAY=:9917", "", 1, "", "korvane: cannot open the screen (", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " kept=" + c.kept);
        const Result r = run_game(c.args, c.env, c.kept);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        if (c.english) {
            EXPECT_FALSE(has_japanese(r.out + r.err)) << r.out << r.err;
        }
    }
    const std::string want = "korvane: scale 4 does not fit the screen; showing at scale 2.\n";
    EXPECT_NE(started_game_says({"--lang", "en", "--scale", "4"}, "\"width\":1024,\"height\":768", want).find(want),
              std::string::npos);
}

// The start-up splash speaks the run's language: only English under --lang
// en or English kept, not a Japanese character; its Japanese welcome
// otherwise.
TEST(KorvaneCommandLine, TheSplashSpeaksTheLanguageOfTheRun)
{
    const struct {
        std::vector<std::string> args;
        const char* kept;
        const char* welcome;
    } cases[] = {
        {{"--lang", "en"}, "", "Welcome!"},
        {{}, "en", "Welcome!"},
        {{"--lang", "en"}, "ja", "Welcome!"},
        {{}, "", "ようこそ！"},
        {{"--lang", "ja"}, "en", "ようこそ！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.args.empty() ? std::string("no --lang") : c.args.back()) + " kept=" + c.kept);
        const std::string out = started_game_says(c.args, "\"width\":1024,\"height\":768", "\n", 1, c.kept, true);
        const std::string line = out.substr(0, out.find('\n'));
        ASSERT_EQ(line.rfind("splash ", 0), 0u) << out;
        EXPECT_NE(line.find(c.welcome), std::string::npos) << line;
        EXPECT_EQ(has_japanese(line), std::string(c.welcome) != "Welcome!") << line;
    }
}

// Nothing it writes may end it: a refusal on standard error, the usage on
// standard output, and a started game's note that it shows at a smaller
// scale (written before its window opens) each end as they would with a
// reader, not by SIGPIPE.
TEST(KorvaneCommandLine, AClosedPipeForItsOutputIsNoEnd)
{
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {{{"--bogus"}, 2}, {{"--help"}, 0}, {{"--scale", "4"}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const int status = status_into_closed_pipe(c.args);
        EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status));
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), c.status);
        }
    }
}
