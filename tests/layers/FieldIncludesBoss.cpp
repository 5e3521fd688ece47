// A file of the field that reaches up to the boss above it. The field's view of the rooms does not
// hold the boss, so this must not build (the test RoomViews.AnIncludeThatPointsUpDoesNotBuild).
#include "boss/BossBattle.h"
