/*
 * Works out the benchmark's figures and marks those over budget in the row's label, which grows
 * with each one: "OVER: drawMs, triangles".
 */
#include "benchmark/figures.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace tide {

void Figures::Add(const std::string& name, double value, double most, const std::string& where) {
    Add(name, value);
    if (value <= most) return;
    mLabel += fmt::format("{} {}{}", mLabel.empty() ? "OVER:" : ",", name, where.empty() ? "" : " " + where);
    mState.SetLabel(mLabel);
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The rank is rounded down: of 9 values, 50 percent takes the fifth smallest. The list must
    // not be empty, as size() - 1 would wrap.
    return values[(values.size() - 1) * percent / 100];
}

double ResidentMegabytes(const std::string& process) {
    long pages = 0, residentPages = 0;
    // If the process has gone the read fails and the result is 0.
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace tide
