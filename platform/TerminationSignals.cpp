/*
 * Blocks the three termination signals and receives them through a signalfd watched by a
 * QSocketNotifier, so they arrive as terminationRequested() on the event loop.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace kolvara {

namespace {

sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}

}  // namespace

void TerminationSignals::blockInEveryThread()
{
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    const sigset_t set = terminationSet();
    // signalfd only gets signals that are blocked; if it fails, no notifier is made and the
    // blocked signals are never reported.
    m_fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TerminationSignals::readSignal()
{
    signalfd_siginfo info;
    bool received = false;
    // The non-blocking descriptor is drained until empty, so several pending signals give one
    // emit.
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        received = true;
    if (received)
        emit terminationRequested();
}

}  // namespace kolvara
