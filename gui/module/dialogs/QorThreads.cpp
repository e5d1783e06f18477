// Threads and teams as Linux has them: a thread is one of this program's own
// threads (its name is the one the system shows, /proc/self/task/N/comm), a
// team is a process (its argument string is its command line with blanks
// between the words). Queries run on the interpreter thread and need no
// window. Ending one reaches only the user's own other programs: the kernel
// would let root end anybody's, so the owner is checked here, on a process
// handle that cannot come to mean another process meanwhile.
#include "gui/module/core/QorGui.h"

#include <dirent.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The numeric entries of a /proc folder, in ascending order.
std::vector<int> numbered_entries(const char *folder) {
    std::vector<int> numbers;
    DIR *dir = opendir(folder);
    if (!dir) return numbers;
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        long number = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0' && number > 0) numbers.push_back(int(number));
    }
    closedir(dir);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string file_text(const std::string &path, size_t limit = 1 << 16) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char buffer[4096];
    while (in && text.size() < limit) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, size_t(in.gcount()));
    }
    return text.substr(0, limit);
}

// The thread of this program named name, -1 when none.
int own_thread_named(const char *name) {
    for (int tid : numbered_entries("/proc/self/task")) {
        std::string comm = file_text("/proc/self/task/" + std::to_string(tid) + "/comm");
        if (!comm.empty() && comm.back() == '\n') comm.pop_back();
        if (comm == name) return tid;
    }
    return -1;
}

// A process's command line with its words joined by blanks ("" for kernel
// threads, which have none).
std::string argument_string(int pid) {
    std::string line = file_text("/proc/" + std::to_string(pid) + "/cmdline");
    while (!line.empty() && line.back() == '\0') line.pop_back();
    for (char &c : line)
        if (c == '\0') c = ' ';
    return line;
}

// The first running process whose argument string begins name, -1 when none.
int team_named(const char *name) {
    for (int pid : numbered_entries("/proc")) {
        std::string args = argument_string(pid);
        if (!args.empty() && std::strncmp(name, args.c_str(), args.size()) == 0) return pid;
    }
    return -1;
}

// The process a thread belongs to (its Tgid), -1 when there is none.
int process_of_thread(int tid) {
    std::string status = file_text("/proc/" + std::to_string(tid) + "/status");
    size_t at = status.find("\nTgid:");
    return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 6);
}

// Whether the process pid runs as this user (its real and effective ids)
// and has not ended (a process not yet reaped by its parent has).
bool runs_as_user(int pid) {
    std::string status = file_text("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find("\nUid:"), state = status.find("\nState:");
    if (at == std::string::npos || state == std::string::npos) return false;
    if (status.find_first_not_of(" \t", state + 7) == status.find_first_of("ZX", state + 7)) return false;
    unsigned real = 0, effective = 0;
    if (std::sscanf(status.c_str() + at + 5, "%u %u", &real, &effective) != 2) return false;
    return real == getuid() && effective == getuid();
}

// Ends another program of this user; false when it is not one, or is gone.
bool end_process(int pid) {
    if (pid <= 1 || pid == getpid()) return false;
    int handle = int(syscall(SYS_pidfd_open, pid, 0));
    if (handle < 0) return false;
    // Checked after the handle is taken: were pid reused in between, the
    // handle's process is gone and the signal below fails.
    bool ended = runs_as_user(pid) && syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0) == 0;
    close(handle);
    return ended;
}

}  // namespace

int QorInterface::ThreadKill(const char *option, int id) {
    if (has_keyword(option, "threadid")) {
        // Linux ends a thread only with its whole process: one of this
        // program's own threads cannot be ended alone.
        int pid = id > 0 ? process_of_thread(id) : -1;
        return pid > 0 && end_process(pid) ? 1 : 0;
    }
    if (has_keyword(option, "teamid")) return id > 0 && end_process(id) ? 1 : 0;
    ErrorGen("Unknown Option");
    return 0;
}

int QorInterface::ThreadGet(const char *option, const char *name) {
    // "threadid" is tested after "teamid" and wins when both are there.
    bool threads = has_keyword(option, "threadid"), teams = !threads && has_keyword(option, "teamid");
    if (!teams && !threads) {
        ErrorGen("Unknown Option");
        return -1;
    }
    if (threads) return *name ? own_thread_named(name) : int(syscall(SYS_gettid));
    return team_named(name);
}
