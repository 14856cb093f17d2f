#pragma once
// Lets a write stop at a number of bytes into a file, as on a disk that fills up: a write past
// the limit comes back short, and SIGXFSZ is ignored so that the process lives on. The limit
// covers the whole process while the object lives.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        if (limit == RLIM_INFINITY)
            return;
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit shortened = m_previous;
        shortened.rlim_cur = limit;
        m_active = setrlimit(RLIMIT_FSIZE, &shortened) == 0;
    }
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (or none was asked for).
    bool Active() const { return m_active; }

private:
    bool m_active = false;
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};
