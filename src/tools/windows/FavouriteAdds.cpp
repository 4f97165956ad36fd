#include "tools/windows/FavouriteAdds.h"

#include <deque>
#include <mutex>

#include "frame/Threads.h"
#include "ui/Bridge.h"

namespace tavimere::tools {

// Shared by the window side and the worker: the adds not yet taken, whether a worker takes
// them, and the receiver of the answers (null once the window side is gone).
struct FavouriteAdds::Queue {
    struct Job {
        Text path;
        Text name;
        Answer answer;
    };
    std::mutex mutex;
    std::deque<Job> jobs;
    bool running = false;
    FavouriteAdds* receiver = nullptr;
};

namespace {

void takeAdds(const std::shared_ptr<FavouriteAdds::Queue>& queue) {
    for (;;) {
        FavouriteAdds::Queue::Job job;
        {
            const std::lock_guard<std::mutex> lock(queue->mutex);
            if (queue->jobs.empty()) {
                queue->running = false;
                return;
            }
            job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
        }
        const FavouriteAddition result = addFavourite(job.path, job.name);
        // Posted under the lock: the window side clears the receiver under it before it goes,
        // and an answer already posted goes with the receiver unseen.
        const std::lock_guard<std::mutex> lock(queue->mutex);
        if (queue->receiver) ui::postToGui(queue->receiver, [answer = std::move(job.answer), result] { answer(result); });
    }
}

}  // namespace

FavouriteAdds& FavouriteAdds::of(QObject* window) {
    if (auto* adds = window->findChild<FavouriteAdds*>(QString(), Qt::FindDirectChildrenOnly)) return *adds;
    return *new FavouriteAdds(window);
}

FavouriteAdds::FavouriteAdds(QObject* window) : QObject(window), queue_(std::make_shared<Queue>()) {
    queue_->receiver = this;
}

FavouriteAdds::~FavouriteAdds() {
    const std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->receiver = nullptr;
}

void FavouriteAdds::add(const Text& path, const Text& name, Answer answer) {
    ++waiting_;
    Answer counted = [this, answer = std::move(answer)](const FavouriteAddition& result) {
        --waiting_;
        answer(result);
    };
    {
        const std::lock_guard<std::mutex> lock(queue_->mutex);
        queue_->jobs.push_back({path, name, std::move(counted)});
        if (queue_->running) return;
        queue_->running = true;
    }
    // The program's end waits for the worker, so every add asked for is made. Without a
    // thread the adds are made here (the answers still come through the event loop).
    if (!frame::startThread([queue = queue_](std::int32_t) { takeAdds(queue); })) takeAdds(queue_);
}

}  // namespace tavimere::tools
