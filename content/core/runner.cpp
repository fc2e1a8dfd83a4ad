#include "content/core/runner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "content/core/pack.h"

namespace content {
namespace {

// Hands the steps to the workers in queue order, holding back a step whose stated
// memory does not fit beside the running ones; a worker then takes a later step that
// fits, or waits for one to finish.
class StepQueue {
public:
    StepQueue(const std::vector<Step>& steps, std::vector<int> order, int budgetMb)
        : steps_(steps), order_(std::move(order)), taken_(order_.size(), false), budget_(budgetMb) {
    }

    // The index of the next step to run, -1 when every step has been handed out.
    int take() {
        std::unique_lock lock(mutex_);
        for (;;) {
            bool left = false;
            for (std::size_t q = 0; q < order_.size(); ++q) {
                if (taken_[q]) continue;
                left = true;
                const int need = steps_[order_[q]].memoryMb;
                if (running_ == 0 || inUse_ + need <= budget_) {
                    taken_[q] = true;
                    inUse_ += need, ++running_;
                    return order_[q];
                }
            }
            if (!left) return -1;
            freed_.wait(lock);
        }
    }

    void done(int index) {
        {
            std::lock_guard lock(mutex_);
            inUse_ -= steps_[index].memoryMb, --running_;
        }
        freed_.notify_all();
    }

private:
    const std::vector<Step>& steps_;
    std::vector<int> order_;
    std::vector<bool> taken_;
    int budget_;
    int inUse_ = 0, running_ = 0;
    std::mutex mutex_;
    std::condition_variable freed_;
};

void runOne(Pack& pack, const Step& step, int index, bool verbose) {
    Pack::setCurrentStep(index);
    const auto start = std::chrono::steady_clock::now();
    try {
        step.fn(pack);
    } catch (const std::exception& e) {
        pack.error(step.name + ": " + e.what());
    }
    if (verbose) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::printf("  %-32s %6lld ms\n", step.name.c_str(), static_cast<long long>(ms));
    }
}

} // namespace

int runStepList(Pack& pack, const std::vector<Step>& all, const RunOptions& options, int budgetMb) {
    // Index in the name-sorted list: orders shared INI keys the same way on every run.
    std::vector<int> order, late;
    for (int i = 0; i < int(all.size()); ++i)
        if (options.only.empty() || all[i].name.rfind(options.only, 0) == 0)
            (all[i].late ? late : order).push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return all[a].cost > all[b].cost; });
    const int count = int(order.size() + late.size());

    StepQueue queue(all, std::move(order), budgetMb);
    auto worker = [&] {
        for (int i; (i = queue.take()) >= 0;) {
            runOne(pack, all[i], i, options.verbose);
            queue.done(i);
        }
    };
    const int jobs = std::max(1, options.jobs);
    std::vector<std::thread> threads;
    for (int i = 1; i < jobs; ++i)
        threads.emplace_back(worker);
    worker();
    for (auto& t : threads)
        t.join();
    for (int i : late)
        runOne(pack, all[i], i, options.verbose);
    Pack::setCurrentStep(0);
    pack.writeSharedFiles();
    return count;
}

int runSteps(Pack& pack, const RunOptions& options) {
    return runStepList(pack, registeredSteps(), options);
}

} // namespace content
