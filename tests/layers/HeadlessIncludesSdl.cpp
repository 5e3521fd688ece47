// A file of the headless back end that reaches for SDL. The headless room's view holds no SDL
// header, so this must not build (the test RoomViews.TheHeadlessBackEndCannotIncludeSdl).
#include <SDL.h>
