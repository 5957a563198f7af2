/*
 * Forks a child for each job, keeps no more running than asked, and reads each exit status as a
 * pass or a failure. A child prints its own line for a pass or a thrown exception; the parent
 * prints only for children that ended in another way, and then the totals.
 */
#include "playtest/jobs.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <system_error>

namespace ambrelo::playtest {
namespace {

// Tells the parent that the child has already printed its FAIL line.
constexpr int reported_failure = 3;

int run_and_report(const Job& job) try {
    fmt::print("ok    {} ({})\n", job.name, job.run());
    return 0;
} catch (const std::exception& failure) {
    fmt::print("FAIL  {}\n      {}\n", job.name, failure.what());
    return reported_failure;
}

pid_t launch(const Job& job) {
    // Text still in the buffers would be copied into the child and come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) std::exit(run_and_report(job));
    return child;
}

}  // namespace

bool run_jobs(const std::vector<Job>& jobs, unsigned at_once) {
    std::map<pid_t, const Job*> running;
    std::size_t passed = 0;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && running.size() < std::max(at_once, 1U)) {
            running[launch(*next)] = &*next;
            ++next;
            continue;
        }
        int status = 0;
        // A wait that yields no known child gives an empty node, and the loop goes round again.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        if (status == 0) {
            ++passed;
        } else if (WIFSIGNALED(status)) {
            fmt::print("FAIL  {}\n      {}\n", ended.mapped()->name, strsignal(WTERMSIG(status)));
        } else if (WEXITSTATUS(status) != reported_failure) {
            fmt::print("FAIL  {}\n      exit status {}\n", ended.mapped()->name, WEXITSTATUS(status));
        }
    }
    fmt::print("{} passed, {} failed\n", passed, jobs.size() - passed);
    return passed == jobs.size();
}

}  // namespace ambrelo::playtest
