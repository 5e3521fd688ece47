#pragma once

#include <cstdint>

namespace orv {

// Keeps the loop at a fixed number of frames a second. Where the display's vertical sync already
// paces presentation, it only steps in when a present came back far too early.
class FramePacer {
  public:
    void setRate(int framesPerSecond);
    // Called right after each present.
    void frameShown(bool vsyncPaced);

  private:
    // Sleeps most of the way, then spins the last stretch for precision.
    void waitUntil(double ticks) const;
    static double now();

    double period_ = 0.0;  // in performance-counter ticks
    double next_ = 0.0;
    bool started_ = false;
};

}  // namespace orv
