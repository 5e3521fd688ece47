// A file of the headless back end that reaches into the window's back end beside it. The headless
// room's view holds none of platform/sdl, so this must not build (the test
// RoomViews.TheHeadlessBackEndCannotIncludeTheWindowBackEnd).
#include "platform/sdl/SdlPtr.h"
