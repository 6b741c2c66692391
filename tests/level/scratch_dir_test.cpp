// The tests' scratch folders are removed also when a test process ends inside
// the test, as a death test's child does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_support.h"

namespace {

TEST(ScratchDir, AProcessThatExitsInsideATestLeavesNoFolderBehind)
{
    mox::test::ScratchDir parent;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The forked child shares the parent's folder, which it must leave.
        close(fds[0]);
        mox::test::ScratchDir own;
        const ssize_t written = write(fds[1], own.path().data(), own.path().size());
        close(fds[1]);
        std::exit(written > 0 ? 1 : 2);
    }
    close(fds[1]);
    std::string child_path;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) child_path.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    ASSERT_FALSE(child_path.empty());
    EXPECT_FALSE(std::filesystem::exists(child_path)) << child_path;
    EXPECT_TRUE(std::filesystem::exists(parent.path()));
}

} // namespace
