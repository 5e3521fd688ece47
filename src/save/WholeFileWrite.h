#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace orv {

// Writes a file whole: into a temporary file beside it (its folder made first if need be), then
// renamed over it, so the old file stays intact until the new one is complete. Every step is
// checked: a short write, a failed flush or close (a full disk shows there) and a failed rename
// leave the old file in place and no temporary file behind. Returns "" on success, else why not.
std::string writeWholeFile(const std::filesystem::path& path, std::span<const char> bytes);

}  // namespace orv
