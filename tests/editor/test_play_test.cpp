// The editor's children: programs found beside the editor or on PATH, run
// from an argument vector and reaped once a tick; the solver's verdict in the
// status line, through F6 and the real moxsolve.
#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "editor/child_program.h"
#include "editor/editor_map.h"
#include "editor/map_history.h"
#include "editor/test_play.h"
#include "level/map_text.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/test_support.h"

namespace {

using mox::test::ScratchDir;

// Tries the editor's child processes at three levels: small shell scripts for finding, starting
// and ending programs, plain pairs of status and output for the verdict text, and the real solver
// started with F6. A test that starts a script itself holds the pid and must see it ended, through
// wait_for_end or end_child. The F6 tests never see a pid: they load a map from text, press the
// key and tick the editor until its status line stops showing the waiting text.
void write_program(const ScratchDir &scratch, const std::string &relative, const std::string &script, int mode)
{
    scratch.write(relative, "#!/bin/sh\n" + script + "\n");
    chmod((scratch.path() + "/" + relative).c_str(), mode);
}

// Waits (up to seconds) for the child to end; its status, or -2 on a timeout.
int wait_for_end(pid_t pid, double seconds)
{
    // The steady clock does not jump when the system time is set, so the limit stays true.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (!child_ended(pid, status)) {
        // An exit status lies between 0 and 255, and the verdict table below uses -1 for a stopped
        // solver, so -2 cannot be mistaken for either.
        if (std::chrono::steady_clock::now() > until) return -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

TEST(ChildProgramTest, FindsTheProgramBesideTheEditorThenOnAbsolutePathEntries)
{
    ScratchDir scratch;
    const std::string s = scratch.path();
    write_program(scratch, "beside/game", "exit 0", 0755);
    write_program(scratch, "plain/game", "exit 0", 0644);  // not executable
    write_program(scratch, "path/game", "exit 0", 0755);
    write_program(scratch, "relative/game", "exit 0", 0755);
    // Folders normally carry execute permission, so a check of that permission alone would take
    // this one for a program.
    mkdir((s + "/dir/game").c_str(), 0755);  // a folder of that name

    struct Case {
        std::string folder, search, found;
    };
    // In the second case dir/game is a folder and plain/game is not executable, so the search goes
    // on to its third entry. The third case also has an empty entry between two colons, which a
    // shell would read as the working folder.
    const Case cases[] = {
        {s + "/beside", s + "/path", s + "/beside/game"},
        {s + "/plain", s + "/dir:" + s + "/plain:" + s + "/path", s + "/path/game"},
        {s + "/none", "relative::" + s + "/path", s + "/path/game"},  // in the working folder: ignored
        {"", "", ""},
        {s + "/plain", s + "/none", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(find_program_in("game", c.folder, c.search.c_str()), c.found) << c.search;
}

TEST(ChildProgramTest, PassesEveryArgumentAsItIsAndCatchesOutputAndStatus)
{
    ScratchDir scratch;
    write_program(scratch, "echo_args", "for a in \"$@\"; do echo \"[$a]\"; done; echo oops >&2; exit 3", 0755);
    // A shell would split this at the blanks and the semicolon and run the touch commands. Passed
    // as one element of an argument vector, it must come out as a single bracketed line.
    const std::string odd = "a b; touch pwned $(touch pwned2) `x` *";
    const pid_t pid = start_program(scratch.path() + "/echo_args", {odd, "", "x"}, scratch.path() + "/out.txt");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(wait_for_end(pid, 10), 3);
    // The empty argument keeps its place as []. The script writes oops to stderr after the loop,
    // so finding it last shows that both streams go to the same file in order.
    EXPECT_EQ(scratch.read("out.txt"), "[" + odd + "]\n[]\n[x]\noops\n");
    EXPECT_NE(access("pwned", F_OK), 0);
    EXPECT_NE(access("pwned2", F_OK), 0);

    const pid_t missing = start_program(scratch.path() + "/no_such_program", {}, scratch.path() + "/out2.txt");
    ASSERT_GT(missing, 0);  // the exec fails in the child, which ends with 127
    EXPECT_EQ(wait_for_end(missing, 10), 127);
}

TEST(ChildProgramTest, EndingAChildReapsItEvenWhenItIgnoresTheRequest)
{
    ScratchDir scratch;
    // With exec the sleep takes the place of the shell under the same pid, so ending that pid
    // leaves no second process behind.
    write_program(scratch, "polite", "exec sleep 30", 0755);
    // The trap makes the shell ignore SIGTERM, and the loop runs only the built-in colon, so
    // nothing but a signal that cannot be ignored stops it.
    write_program(scratch, "stubborn", "trap '' TERM; while :; do :; done", 0755);
    for (const char *name : {"polite", "stubborn"}) {
        const pid_t pid = start_program(scratch.path() + "/" + name, {});
        ASSERT_GT(pid, 0);
        // Gives the stubborn script time to set its trap. Asked to end before that, it would
        // simply die, and the harder case would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int status;
        EXPECT_FALSE(child_ended(pid, status)) << name;
        const auto start = std::chrono::steady_clock::now();
        end_child(pid, 300);
        // Three seconds is far below the polite script's thirty, so passing means the child was
        // ended and not waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << name;
        // Reaped: no such child is left, not even a zombie.
        EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << name;
        EXPECT_EQ(errno, ECHILD) << name;
    }
}

TEST(SolverVerdictTest, SaysWhatMoxsolveAnswered)
{
    // The count agrees with the steps in brackets: 7 + 1 + 10 = 18.
    const std::string solved = "map:      x.map (\"X\")\nexit:     reachable\nmoves:    18 (right x7, act below, right x10)\n";
    struct Case {
        int status;
        std::string output, verdict;
    };
    // The third case has a number only in a warning that mentions moves, while its real moves line
    // is empty, so looking for the word anywhere in the output would wrongly report 7. For status
    // 4 the program name in front of the reason is dropped.
    const Case cases[] = {
        {0, solved, "Solvable in 18 moves"},
        {0, "moves: 1 (right)\n", "Solvable in 1 move"},
        {0, "warning: moves: 7\nmoves:\n", "The solver's answer could not be read"},
        {1, "exit:     unreachable\n", "No way to the exit"},
        {3, "", "Not decided"},
        {4, "moxsolve: the start lies inside a wall\n", "Cannot solve: the start lies inside a wall"},
        {4, "", "The solver cannot use this map"},
        {5, "", "The solver failed (status 5)"},
        {-1, "", "The solver was stopped"},
    };
    for (const Case &c : cases) EXPECT_EQ(solver_verdict(c.status, c.output), c.verdict) << c.output;
}

class SolveKeyTest : public editor_test::EditorTest {
protected:
    void TearDown() override
    {
        // Goes before the base class's teardown, so that a test which stops early leaves no solver
        // running into the next one.
        end_test_play();
        EditorTest::TearDown();
    }

    static void load(const std::string &text)
    {
        std::string error;
        ASSERT_TRUE(map_from_text(text, editor_map, error)) << error;
        // Steps recorded for the map before must go, or an undo could bring back parts of it.
        reset_map_history();
    }

    // Ticks, in real time, until the solver has answered.
    static std::string verdict()
    {
        // Gives up after 2000 rounds of 10 ms, about 20 seconds and the time of the ticks. The
        // waiting text is then what comes back, so the caller's comparison fails instead of
        // hanging.
        for (int i = 0; i < 2000 && test_play_status() == "Solving the map..."; i++) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return test_play_status();
    }
};

// Mox on the floor three cells left of the exit; a wall cuts the second map.
const char *const WALK =
    "name: Walk\nfile: walk.map\nnext: end\nsolid:\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n....................\n....................\n"
    "....................\n....................\n..@..X..............\n####################\n"
    "....................\n....................\n....................\n";
// Column 3 is solid in every row, the floor included, so there is no way round the wall between
// the start in column 2 and the exit in column 5.
const char *const WALLED =
    "name: Walled\nfile: walled.map\nnext: end\nsolid:\n"
    "...#................\n...#................\n...#................\n...#................\n"
    "...#................\n...#................\n...#................\n...#................\n"
    "...#................\n...#................\n..@#.X..............\n####################\n"
    "...#................\n...#................\n...#................\n";

TEST_F(SolveKeyTest, F6ShowsTheVerdictWhileTheMapIsTheOneSolved)
{
    load(WALK);
    press_keys({KEY_F6});
    // The start is in column 2 and the exit in column 5, which makes 5 - 2 = 3 steps to the right.
    ASSERT_EQ(verdict(), "Solvable in 3 moves");

    // A change makes the verdict stale, and undoing it brings it back.
    click_cell(10, 5);
    tick();
    EXPECT_EQ(test_play_status(), "");
    press_keys({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(test_play_status(), "Solvable in 3 moves");

    load(WALLED);
    press_keys({KEY_F6});
    EXPECT_EQ(verdict(), "No way to the exit");
}

TEST_F(SolveKeyTest, F6AgainRestartsAndF7WantsAFreshSolution)
{
    load(WALK);
    press_keys({KEY_F7});
    EXPECT_EQ(test_play_status(), "No solution for the map as it stands: press F6");
    press_keys({KEY_F6});
    press_keys({KEY_F6});  // the first solver is ended and reaped
    EXPECT_EQ(verdict(), "Solvable in 3 moves");
    // The pid -1 asks about any child, so this covers the first solver too, whose pid the test
    // never learns.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // no child left, not even a zombie
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
