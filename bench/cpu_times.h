#pragma once
// The processor time of the calling thread and of the whole process, so that a benchmark can tell
// the work of the thread that submits a frame from that of the driver's worker threads (a software
// rasteriser such as Mesa's llvmpipe fills pixels on threads of its own).

#include <ctime>

namespace bench {

struct CpuTimes {
  double thread = 0;   // seconds of the calling thread
  double process = 0;  // seconds of every thread of the process

  static CpuTimes now() {
    return {seconds(CLOCK_THREAD_CPUTIME_ID), seconds(CLOCK_PROCESS_CPUTIME_ID)};
  }

 private:
  static double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

}  // namespace bench
