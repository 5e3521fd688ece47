/*
 * Decodes queued jobs one at a time on a background thread and holds the results until the main
 * thread collects them. One mutex guards both queues and the stop flag. The thread starts with the
 * first job, and again with the first one after a stop.
 */
#include "platform/sdl/LoadWorker.h"

namespace orv {

LoadResult decodeLoadJob(const LoadJob& job) {
    LoadResult result;
    result.kind = job.kind;
    result.target = job.target;
    switch (job.kind) {
        case LoadJob::Kind::KeyedPicture:
            result.picture = decodeKeyedPicture(job.file, job.key);
            break;
        case LoadJob::Kind::SoftPicture:
            result.picture = decodeSoftPicture(job.file);
            break;
        case LoadJob::Kind::Sound:
            result.sound = loadSound(job.file);
            break;
    }
    return result;
}

void LoadWorker::submit(LoadJob job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // A stop leaves this set, and a thread started afterwards would return at once without
        // decoding.
        stopping_ = false;
    }
    ++submitted_;
    if (!thread_.joinable()) thread_ = std::thread(&LoadWorker::run, this);
    wake_.notify_one();
}

std::vector<LoadResult> LoadWorker::takeFinished() {
    std::vector<LoadResult> results;
    {
        std::lock_guard lock(mutex_);
        results.swap(finished_);
    }
    taken_ += static_cast<int>(results.size());
    return results;
}

void LoadWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    // Cleared only after the join, since a job being decoded during the stop still adds its
    // result.
    finished_.clear();
    submitted_ = taken_ = 0;
}

void LoadWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        LoadJob job = std::move(queue_.front());
        queue_.pop_front();
        // Decoding runs unlocked, so submitting and collecting need not wait for it.
        lock.unlock();
        LoadResult result = decodeLoadJob(job);
        lock.lock();
        finished_.push_back(std::move(result));
    }
}

}  // namespace orv
