#pragma once

#include "Canvas.h"

namespace orv::gen {

// Full-screen pictures of the menus. Their labels sit where the game draws its cursors.
void paintTitle(Canvas& c, int frame);
void paintLogo(Canvas& c, int frame);
enum class PauseScreen { Menu, AskQuit, AskTitle, Saved };
void paintPauseScreen(Canvas& c, int frame, PauseScreen which);
void paintSettings(Canvas& c, int frame);
void paintGameOver(Canvas& c, int frame);
void paintGalleryPage(Canvas& c, int frame, int page);
void paintMusicRoom(Canvas& c, int frame);
void paintExtras(Canvas& c, int frame);
void paintBestScores(Canvas& c, int frame);

}  // namespace orv::gen
