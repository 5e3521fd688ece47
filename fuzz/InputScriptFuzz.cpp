// Input scripts and recordings, as players pass them around: any text either parses or is
// refused with a message naming its line, and whatever parses writes back as a recording that
// reads as the same keys and fingerprints.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/InputScript.h"

namespace {

constexpr int kFramesCompared = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orv;
    using orv::fuzz::require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!InputScript::parse(text, script, error)) {
        require(error.rfind("input script", 0) == 0, "a refused script is named in its message");
        return 0;
    }
    std::vector<KeySet> held;
    std::vector<InputScript::Checkpoint> checkpoints;
    for (int frame = 0; frame < kFramesCompared; ++frame) {
        held.push_back(script.keysAt(frame));
        if (const auto hash = script.hashAfter(frame)) checkpoints.push_back({frame, *hash});
    }
    InputScript again;
    require(InputScript::parse(InputScript::format(held, 1, checkpoints), again, error),
            "a recording parses");
    for (int frame = 0; frame < kFramesCompared; ++frame) {
        require(again.keysAt(frame) == held[frame], "a recording keeps the keys");
        require(again.hashAfter(frame) == script.hashAfter(frame),
                "a recording keeps the fingerprints");
    }
    return 0;
}
