// A file written whole: the text in its place, or on any failure the old
// file as it was and nothing left beside it, with the errno that names the
// failure (a full disk among them).
#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/RecordCsv.h"
#include "core/WholeFile.h"

namespace {

std::string bytes_of(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::set<std::string> names_in(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

struct TempDir {
    std::string path;
    TempDir()
    {
        char name[] = "/tmp/korvane-whole-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

}  // namespace

TEST(WholeFile, WritesInPlaceOrLeavesTheOldFileAndSaysWhy)
{
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string d = dir.path;
    std::ofstream(d + "/old.csv") << "old";
    chmod((d + "/old.csv").c_str(), 0640);
    std::ofstream(d + "/target.csv") << "linked";
    ASSERT_EQ(symlink("target.csv", (d + "/link.csv").c_str()), 0);
    ASSERT_EQ(mkdir((d + "/folder").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo((d + "/pipe").c_str(), 0600), 0);

    // {name in the folder, the errno it gives}
    const struct {
        const char* name;
        int error;
    } cases[] = {
        {"new.csv", 0},
        {"old.csv", 0},          // replaced, its permissions kept
        {"link.csv", 0},         // the link's file replaced, the link kept
        {"missing/new.csv", ENOENT},
        {"folder", EISDIR},
        {"pipe", EINVAL},        // never opened: nothing waits for a reader
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write_whole_file(d + "/" + c.name, "new text\r\n"), c.error);
    }
    EXPECT_EQ(bytes_of(d + "/new.csv"), "new text\r\n");
    EXPECT_EQ(bytes_of(d + "/old.csv"), "new text\r\n");
    struct stat st {};
    ASSERT_EQ(stat((d + "/old.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(lstat((d + "/link.csv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(bytes_of(d + "/target.csv"), "new text\r\n");
    ASSERT_EQ(stat((d + "/pipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(names_in(d), (std::set<std::string>{"new.csv", "old.csv", "target.csv", "link.csv", "folder", "pipe"}));
}

// A disk that fills on the way: ENOSPC, named as a full disk, the old file
// whole and nothing beside it. It needs a small file system of its own,
// mounted in a mount namespace of a child process: root only.
TEST(WholeFile, AFullDiskLeavesTheOldFileAndSaysSo)
{
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const pid_t pid = fork();
    if (pid == 0) {
        // 0 passed, 77 could not mount, else the failed step.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        const std::string old = dir.path + "/record.csv";
        std::ofstream(old) << "kept";
        const std::string big(1 << 20, 'x');
        if (write_whole_file(old, big) != ENOSPC) _exit(1);
        if (bytes_of(old) != "kept") _exit(2);
        if (names_in(dir.path) != std::set<std::string>{"record.csv"}) _exit(3);
        if (write_whole_file(dir.path + "/new.csv", big) != ENOSPC) _exit(4);
        if (names_in(dir.path) != std::set<std::string>{"record.csv"}) _exit(5);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step that failed";
    EXPECT_EQ(export_failure_text(ENOSPC), "ディスクがいっぱいです。");
}
