// CpuClock.h -- CPU time for the benchmarks: the calling thread's, and the whole process's (the software
// rasteriser's threads too, so a frame's work shows whatever else loads the machine).
#pragma once
#include <sys/resource.h>
#include <time.h>

inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}
