/* Runs one benchmark program and reports its wall time and peak memory.
 *
 *   measure TIMEOUT OUTFILE COMMAND [ARGS...]
 *
 * The command's standard output goes to OUTFILE, its standard input and
 * error to /dev/null. On its own standard output this program then writes
 * one line: seconds, peak resident set in KB, exit status (-1 when killed by
 * a signal or the timeout).
 *
 * A small C launcher, because a child's peak memory includes the memory of
 * the process it was forked from: launched from Python, every program would
 * seem to need as much as the Python driver. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static pid_t child;

static void on_alarm(int sig) {
    (void)sig;
    if (child > 0) kill(child, SIGKILL);
}

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: measure TIMEOUT OUTFILE COMMAND [ARGS...]\n");
        return 2;
    }
    unsigned timeout = (unsigned)atoi(argv[1]);
    int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_RDWR);
    if (out < 0 || null < 0) {
        perror("measure");
        return 2;
    }
    signal(SIGALRM, on_alarm);
    double start = now();
    child = fork();
    if (child < 0) {
        perror("measure: fork");
        return 2;
    }
    if (child == 0) {
        dup2(null, 0);
        dup2(out, 1);
        dup2(null, 2);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    alarm(timeout);
    int status;
    struct rusage usage;
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    double elapsed = now() - start;
    alarm(0);
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    printf("%.6f %ld %d\n", elapsed, usage.ru_maxrss, code);
    return 0;
}
