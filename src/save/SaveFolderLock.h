#pragma once

#include <filesystem>

namespace orv {

// One copy of the game at a time writes to a save folder. The copy that writes holds an advisory
// lock on the folder itself (flock, let go by the system when the process ends however it ends);
// another copy started on the same folder finds it taken, says so once in one line on standard
// error and writes nothing there, so the first copy's progress is never overwritten.
//
// True when this copy may write to `folder`: it holds the folder's lock, or takes it now. With
// `make`, a folder not there yet is made first, as the first save makes it; without, a missing
// folder is left missing and false is not returned for it. A folder that cannot be made or
// opened is not refused here: the write itself then fails as it would.
bool claimSaveFolder(const std::filesystem::path& folder, bool make);

}  // namespace orv
