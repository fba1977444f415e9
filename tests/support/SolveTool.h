#pragma once
// korvane-solve run as a program by the tool tests: the arguments and the
// standard input given, its exit status, its output lines and its errors
// taken. KORVANE_SOLVE names the program.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace solve_tool {

struct Result {
    int status = -1;
    std::vector<std::string> out;
    std::string err;
};

inline std::string slurp(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline Result run(const std::string& args, const std::string& input = "")
{
    char dir[] = "/tmp/korvane-solve-test-XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    std::ofstream(d + "/in") << input;
    const std::string cmd =
        std::string("'") + KORVANE_SOLVE + "' " + args + " < " + d + "/in > " + d + "/out 2> " + d + "/err";
    const int rc = std::system(cmd.c_str());
    Result r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::istringstream out(slurp(d + "/out"));
    for (std::string l; std::getline(out, l);) r.out.push_back(l);
    r.err = slurp(d + "/err");
    std::system(("rm -rf '" + d + "'").c_str());
    return r;
}

// "3,1,2" as its numbers.
inline std::vector<int> numbers(const std::string& csv)
{
    std::vector<int> v;
    std::stringstream s(csv);
    for (std::string f; std::getline(s, f, ',');) v.push_back(std::stoi(f));
    return v;
}

}  // namespace solve_tool
