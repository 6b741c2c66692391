/*
 * Finds a helper program, starts it and follows it until it is reaped. The pid from start_program
 * goes to child_ended, which polls, or to end_child, which blocks. Once either has reaped the
 * child, the pid must not be used again, since the system may give it to another process.
 */
#include "editor/child_program.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool is_executable_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string own_folder()
{
    char path[PATH_MAX];
    // readlink adds no terminator, so one byte is kept for it. On failure the empty result makes
    // find_program_in go straight to the search list.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    path[n] = '\0';
    std::string own(path);
    return own.substr(0, own.rfind('/'));
}

} // namespace

std::string find_program_in(const char *name, const std::string &folder, const char *search)
{
    if (!folder.empty() && is_executable_file(folder + "/" + name)) return folder + "/" + name;
    const std::string list = search ? search : "";
    size_t start = 0;
    // With "/usr/bin:/bin" (13 characters) start goes 0, 9, 14, and 14 ends the loop.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string dir = list.substr(start, end - start);
        // An empty entry or a relative one would depend on the working folder.
        if (!dir.empty() && dir[0] == '/' && is_executable_file(dir + "/" + name)) return dir + "/" + name;
        start = end + 1;
    }
    return "";
}

std::string find_program(const char *name) { return find_program_in(name, own_folder(), std::getenv("PATH")); }

pid_t start_program(const std::string &path, const std::vector<std::string> &args, const std::string &output_path)
{
    // Everything the child needs is made before the fork: the editor runs
    // threads, so the child may only make system calls until execv.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(path.c_str()));
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    int output = -1;
    if (!output_path.empty()) {
        // O_CLOEXEC drops this descriptor at execv, while the dup2 copies stay open. O_NOFOLLOW
        // makes the open fail if the last part of the path is a symbolic link.
        output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (output < 0) return 0;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (output >= 0) {
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
        }
        execv(path.c_str(), argv.data());
        // Reached only if execv failed. The parent already has a pid, so the failure shows up
        // later as exit status 127; _exit skips the exit handlers and stdio buffers copied from
        // the editor.
        _exit(127);
    }
    if (output >= 0) close(output);
    return pid > 0 ? pid : 0;
}

bool child_ended(pid_t pid, int &status)
{
    int raw = 0;
    pid_t got;
    do {
        got = waitpid(pid, &raw, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return false;
    // Gone without a status we could read (reaped elsewhere): ended all the same.
    status = got == pid && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
}

void end_child(pid_t pid, int grace_ms)
{
    // start_program gives 0 on failure, and kill with 0 or a negative pid would signal whole
    // process groups.
    if (pid <= 0) return;
    int status;
    kill(pid, SIGTERM);
    // Polls every 10 ms, so a grace_ms of 25 allows three sleeps.
    for (int waited = 0; waited < grace_ms; waited += 10) {
        if (child_ended(pid, status)) return;
        usleep(10 * 1000);
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait only repeats when a signal interrupts it.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}
