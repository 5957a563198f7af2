#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ambrelo::playtest {

struct Job {
    std::string name;
    /// Returns a remark for the report, or throws.
    std::function<std::string()> run;
};

/// Runs each job in a process of its own, so that a crash fails that one alone. Prints a line for each, then the
/// totals, and tells whether all passed.
bool run_jobs(const std::vector<Job>& jobs, unsigned at_once);

}  // namespace ambrelo::playtest
