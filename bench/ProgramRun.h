#pragma once

// The real program run as a child process by the benchmarks that measure it
// end to end, with the figures the kernel counted for it.

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolvara::bench {

struct ProgramRun {
    int status = -1;
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMb = 0;  // the child's own peak resident memory
};

// Runs program with args (the first is its name) for the data folder, its
// output into the two files.
inline ProgramRun runProgram(const char* program, std::vector<const char*> args, const QString& dataFolder,
                             const QString& outFile, const QString& errFile)
{
    args.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        setenv("KOLVARA_DATA_DIR", QFile::encodeName(dataFolder).constData(), 1);
        const int out = open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT, 0600);
        const int err = open(QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(program, const_cast<char* const*>(args.data()));
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    run.seconds = clock.elapsed() / 1000.0;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMb = usage.ru_maxrss / 1024.0;
    return run;
}

}  // namespace kolvara::bench
