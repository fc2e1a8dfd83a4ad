#include "content/core/runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

#include "content/core/pack.h"
#include "content/core/registry.h"

namespace content {

int runSteps(Pack& pack, const RunOptions& options) {
    const std::vector<Step> all = registeredSteps();
    // Index in the name-sorted list: orders shared INI keys the same way on every run.
    std::vector<int> queue;
    for (int i = 0; i < int(all.size()); ++i)
        if (options.only.empty() || all[i].name.rfind(options.only, 0) == 0) queue.push_back(i);
    std::stable_sort(queue.begin(), queue.end(),
                     [&](int a, int b) { return all[a].cost > all[b].cost; });

    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t q; (q = next++) < queue.size();) {
            const Step& step = all[queue[q]];
            Pack::setCurrentStep(queue[q]);
            const auto start = std::chrono::steady_clock::now();
            try {
                step.fn(pack);
            } catch (const std::exception& e) {
                pack.error(step.name + ": " + e.what());
            }
            if (options.verbose) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                std::printf("  %-32s %6lld ms\n", step.name.c_str(), static_cast<long long>(ms));
            }
        }
    };
    const int jobs = std::max(1, options.jobs);
    std::vector<std::thread> threads;
    for (int i = 1; i < jobs; ++i)
        threads.emplace_back(worker);
    worker();
    for (auto& t : threads)
        t.join();
    Pack::setCurrentStep(0);
    pack.writeSharedFiles();
    return int(queue.size());
}

} // namespace content
