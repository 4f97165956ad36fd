#include "frame/Threads.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tavimere::frame {

namespace {

struct WorkerRecord {
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
};

struct Registry {
    std::mutex mutex;
    std::map<std::int32_t, std::shared_ptr<WorkerRecord>> workers;
    std::int32_t nextHandle = 1;
};

Registry& registry() {
    static auto* r = new Registry;  // outlives every static destructor that might stop threads
    return *r;
}

thread_local WorkerRecord* currentWorker = nullptr;

// Joins and forgets threads that have ended. Caller holds the mutex.
void reapFinished(Registry& r, std::vector<std::shared_ptr<WorkerRecord>>& done) {
    for (auto it = r.workers.begin(); it != r.workers.end();) {
        if (it->second->finished.load()) {
            done.push_back(it->second);
            it = r.workers.erase(it);
        } else {
            ++it;
        }
    }
}

void joinAll(std::vector<std::shared_ptr<WorkerRecord>>& records) {
    for (auto& w : records)
        if (w->thread.joinable() && w->thread.get_id() != std::this_thread::get_id()) w->thread.join();
    for (auto& w : records)
        if (w->thread.joinable()) w->thread.detach();
}

}  // namespace

int startThread(ThreadRoutine routine, std::int32_t parameter, bool keep, std::int32_t& handle) {
    handle = 0;
    auto& r = registry();
    auto record = std::make_shared<WorkerRecord>();
    std::vector<std::shared_ptr<WorkerRecord>> done;
    std::int32_t id;
    {
        std::lock_guard lock(r.mutex);
        reapFinished(r, done);
        id = r.nextHandle++;
        if (r.nextHandle <= 0) r.nextHandle = 1;
        try {
            record->thread = std::thread([record, routine = std::move(routine), parameter] {
                currentWorker = record.get();
                routine(parameter);
                currentWorker = nullptr;
                record->finished.store(true);
            });
        } catch (const std::system_error&) {
            return 0;
        }
        r.workers.emplace(id, record);
    }
    joinAll(done);
    if (keep) handle = id;
    return 1;
}

int startThread(ThreadRoutine routine, std::int32_t parameter) {
    std::int32_t ignored = 0;
    return startThread(std::move(routine), parameter, false, ignored);
}

int stopThread(std::int32_t handle) {
    if (handle == 0) return 0;
    auto& r = registry();
    std::shared_ptr<WorkerRecord> record;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.workers.find(handle);
        if (it == r.workers.end()) return 0;
        record = it->second;
        record->stop.store(true);
        if (record->thread.get_id() == std::this_thread::get_id()) return 1;
        r.workers.erase(it);
    }
    if (record->thread.joinable()) record->thread.join();
    return 1;
}

bool threadRunning(std::int32_t handle) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.workers.find(handle);
    return it != r.workers.end() && !it->second->finished.load();
}

bool stopRequested() { return currentWorker != nullptr && currentWorker->stop.load(); }

void stopAllThreads() {
    auto& r = registry();
    std::vector<std::shared_ptr<WorkerRecord>> all;
    {
        std::lock_guard lock(r.mutex);
        for (auto& [id, w] : r.workers) {
            w->stop.store(true);
            all.push_back(w);
        }
        r.workers.clear();
    }
    joinAll(all);
}

}  // namespace tavimere::frame
