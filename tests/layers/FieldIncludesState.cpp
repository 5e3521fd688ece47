// A file of the field that includes its own room and the rooms below it, as every file of the
// field does; this builds (the test RoomViews.AnIncludeThatPointsDownBuilds).
#include "field/Player.h"
#include "platform/Platform.h"
#include "state/GameState.h"
