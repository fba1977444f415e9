// The game's --scale option, from the outside: every value outside 1 to 4
// or not a plain number ends the game at once with status 2 and a usage
// message on standard error, before any window exists.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string err;
};

Result run_game(const std::string& args)
{
    char dir[] = "/tmp/korvane-scale-test-XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    // A value taken by mistake would start the game: the timeout ends it (124).
    const std::string cmd = "QT_QPA_PLATFORM=offscreen timeout 20 '" + std::string(KORVANE_GAME) + "' " + args +
                            " > /dev/null 2> " + d + "/err";
    const int rc = std::system(cmd.c_str());
    Result r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream f(d + "/err");
    std::stringstream s;
    s << f.rdbuf();
    r.err = s.str();
    std::system(("rm -rf '" + d + "'").c_str());
    return r;
}

}  // namespace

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
        EXPECT_NE(r.err.find("使い方: korvane [--scale 倍率]"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("1から4"), std::string::npos) << r.err;
    }
}

TEST(KorvaneScale, MessageNamesTheRejectedValue)
{
    const Result r = run_game("--scale 4.5");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("\"4.5\""), std::string::npos) << r.err;
}
