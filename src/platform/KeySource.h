#pragma once

#include <optional>
#include <utility>

#include "platform/Input.h"
#include "platform/InputScript.h"

namespace orv {

// Where the keys of a loop iteration come from, chosen alike by every back end: an input script
// while one is given (it covers every iteration; one no line covers holds nothing), else keys
// held in place of the devices' (a replay being watched), else what the devices hold.
class KeySource {
  public:
    void setScript(InputScript script) { script_ = std::move(script); }
    bool scripted() const { return !script_.empty(); }
    // While set, every iteration takes these keys instead of the devices'.
    void holdKeys(std::optional<KeySet> keys) { instead_ = keys; }

    KeySet keysAt(int iteration, KeySet devices) const {
        return script_.empty() ? instead_.value_or(devices) : script_.keysAt(iteration);
    }

  private:
    InputScript script_;
    std::optional<KeySet> instead_;
};

}  // namespace orv
