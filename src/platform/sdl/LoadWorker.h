#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/PictureDecode.h"
#include "platform/sdl/SoundBank.h"

namespace orv {

// One file to decode, and where its result goes (a picture sheet or a sound slot).
struct LoadJob {
    enum class Kind { KeyedPicture, SoftPicture, Sound };
    Kind kind = Kind::KeyedPicture;
    int target = 0;
    std::string file;
    Colour key;
};

struct LoadResult {
    LoadJob::Kind kind = LoadJob::Kind::KeyedPicture;
    int target = 0;
    DecodedPicture picture;
    LoadedSound sound;
};

// Decodes a file on the calling thread; uploading is left to the main thread.
LoadResult decodeLoadJob(const LoadJob& job);

// A background thread that decodes load jobs in the order given.
class LoadWorker {
  public:
    LoadWorker() = default;
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;
    ~LoadWorker() { stop(); }

    void submit(LoadJob job);
    // Results decoded since the last call, in the order they were submitted.
    std::vector<LoadResult> takeFinished();
    // Jobs submitted whose results have not been taken yet.
    int pending() const { return submitted_ - taken_; }
    // Waits for the job being decoded, drops the rest and ends the thread.
    void stop();

  private:
    void run();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<LoadJob> queue_;
    std::vector<LoadResult> finished_;
    bool stopping_ = false;
    int submitted_ = 0;  // main thread only
    int taken_ = 0;      // main thread only
};

}  // namespace orv
