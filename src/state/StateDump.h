#pragma once

#include <initializer_list>
#include <ostream>

#include "state/GameState.h"

namespace orv {

// Writes the whole state as one JSON object on one line, ended by a newline. Every field appears
// under its name in GameState.h: numbers as numbers (a Scale as its value, a double that is not
// finite as null), arrays as (nested) arrays, records as objects, the message lines as UTF-8
// strings. A record of slots becomes an array of its live slots only (`active` not 0), each an
// object holding its place ("slot", after "group"/"pool"/"snake" for the outer indices) and then
// its fields. A bullet pool's bookkeeping is left out.
void writeStateJson(const GameState& g, std::ostream& out);

// Writes what the dump leaves out: the slots that are not live but hold something (a new enemy
// keeps its slot's velocity, volley countdown, flash, explosion and sprite), in the same form,
// with no other field. With the dump it is the whole state, as a replay needs it.
void writeIdleSlotsJson(const GameState& g, std::ostream& out);

// The fields of every record of the state, each listed once, in the order GameState.h declares
// them. A visitor `v` is handed each field as one of:
//   v.field(name, x)          a number, a Scale, a record listed here, or a (nested) array of them
//   v.slots(name, x, {keys})  a (nested) array of slot records or bullet pools; `keys` name the
//                             indices outside the slot number
//   v.text(name, lines)       code page 932 text lines
//   v.unlessZero(name, x)     a number that is left out while it is 0 (and read as 0 when
//                             left out), so that adding it changed no state written before
// A field added to GameState needs one line here.

template <class V>
void visitFields(const Bullet& b, V& v) {
    v.field("x", b.x);
    v.field("y", b.y);
    v.field("stepX", b.stepX);
    v.field("stepY", b.stepY);
    v.field("driftX", b.driftX);
    v.field("driftY", b.driftY);
    v.field("dirX", b.dirX);
    v.field("dirY", b.dirY);
    v.field("turnX", b.turnX);
    v.field("turnY", b.turnY);
    v.field("angle", b.angle);
    v.field("angle2", b.angle2);
    v.field("speed", b.speed);
    v.field("imageHandle", b.imageHandle);
    v.field("kind", b.kind);
    v.field("shownImage", b.shownImage);
    v.field("image", b.image);
    v.field("image2", b.image2);
    v.field("randA", b.randA);
    v.field("randB", b.randB);
    v.field("scale", b.scale);
    v.field("age", b.age);
    v.field("active", b.active);
}

template <class V>
void visitFields(const Enemy& e, V& v) {
    v.field("sprite", e.sprite);
    v.field("x", e.x);
    v.field("y", e.y);
    v.field("stepX", e.stepX);
    v.field("stepY", e.stepY);
    v.field("form", e.form);
    v.field("kind", e.kind);
    v.field("bulletImage", e.bulletImage);
    v.field("pattern", e.pattern);
    v.field("scale", e.scale);
    v.field("age", e.age);
    v.field("animFrame", e.animFrame);
    v.field("explosion", e.explosion);
    v.field("active", e.active);
    v.field("cooldown", e.cooldown);
    v.field("hp", e.hp);
    v.field("points", e.points);
    v.field("flash", e.flash);
}

template <class V>
void visitFields(const PlayerShot& s, V& v) {
    v.field("x", s.x);
    v.field("y", s.y);
    v.field("image", s.image);
    v.field("active", s.active);
    v.field("cooldown", s.cooldown);
}

template <class V>
void visitFields(const Item& i, V& v) {
    v.field("x", i.x);
    v.field("y", i.y);
    v.field("type", i.type);
    v.field("active", i.active);
}

template <class V>
void visitFields(const PowerUp& p, V& v) {
    v.field("x", p.x);
    v.field("y", p.y);
    v.field("dx", p.dx);
    v.field("dy", p.dy);
    v.field("flip", p.flip);
    v.field("animFrame", p.animFrame);
    v.field("active", p.active);
}

template <class V>
void visitFields(const SpawnTemplate& t, V& v) {
    v.field("x", t.x);
    v.field("y", t.y);
    v.field("form", t.form);
    v.field("kind", t.kind);
    v.field("bulletImage", t.bulletImage);
    v.field("pattern", t.pattern);
    v.field("scale", t.scale);
}

template <class V>
void visitFields(const ItemDrop& d, V& v) {
    v.field("x", d.x);
    v.field("y", d.y);
    v.field("type", d.type);
}

template <class V>
void visitFields(const ScrollLayer& l, V& v) {
    v.field("y", l.y);
    v.field("image", l.image);
}

template <class V>
void visitFields(const RopePoint& p, V& v) {
    v.field("x", p.x);
    v.field("y", p.y);
    v.field("angle", p.angle);
}

template <class V>
void visitFields(const Stone& s, V& v) {
    v.field("x", s.x);
    v.field("y", s.y);
    v.field("stepX", s.stepX);
    v.field("stepY", s.stepY);
    v.field("heading", s.heading);
    v.field("toHand", s.toHand);
    v.field("speed", s.speed);
    v.field("drawScale", s.drawScale);
    v.field("trailFade", s.trailFade);
    v.field("stoneReady", s.stoneReady);
    v.field("bounced", s.bounced);
}

template <class V>
void visitFields(const Obstacle& o, V& v) {
    v.field("x", o.x);
    v.field("kind", o.kind);
    v.field("active", o.active);
}

template <class V>
void visitFields(const Settings& s, V& v) {
    v.field("windowMode", s.windowMode);
    v.field("bgmVolume", s.bgmVolume);
    v.field("textWaitMs", s.textWaitMs);
    v.field("bgmSliderX", s.bgmSliderX);
    v.field("seSliderX", s.seSliderX);
    v.field("speedMarkerX", s.speedMarkerX);
    v.field("seVolume", s.seVolume);
}

template <class V>
void visitFields(const SaveSlot& s, V& v) {
    v.field("storyRow", s.storyRow);
    v.field("stillStep", s.stillStep);
    v.field("musicId", s.musicId);
    v.field("chapter", s.chapter);
    v.field("storyChapter", s.storyChapter);
    v.field("scene", s.scene);
}

template <class V>
void visitFields(const StageRecords& r, V& v) {
    v.field("bestScores", r.bestScores);
    v.field("gameCleared", r.gameCleared);
}

template <class V>
void visitFields(const GameState& g, V& v) {
    // Shell.
    v.field("scene", g.scene);
    v.field("quitRequested", g.quitRequested);
    v.field("frameCounter", g.frameCounter);
    v.field("fadeAlpha", g.fadeAlpha);
    v.field("pauseFade", g.pauseFade);
    v.field("pageComplete", g.pageComplete);
    v.field("gameOverActive", g.gameOverActive);

    // Save files.
    v.field("settings", g.settings);
    v.field("saveSlot", g.saveSlot);
    v.field("musicFlags", g.musicFlags);
    v.field("cgFlags", g.cgFlags);
    v.field("stageRecords", g.stageRecords);
    v.unlessZero("language", g.language);

    // Text reader and message window.
    v.field("storyRow", g.storyRow);
    v.field("storyColumn", g.storyColumn);
    v.field("typedChars", g.typedChars);
    v.field("lineNumber", g.lineNumber);
    v.field("cursorColumn", g.cursorColumn);
    v.field("rowLength", g.rowLength);
    v.field("markCount", g.markCount);
    v.text("messageLines", g.messageLines);
    v.field("waitFrames", g.waitFrames);
    v.field("holdAdvance", g.holdAdvance);
    v.field("cursorFrame", g.cursorFrame);
    v.field("cursorImage", g.cursorImage);
    v.field("musicId", g.musicId);

    // Story sequencer and stills.
    v.field("storyChapter", g.storyChapter);
    v.field("stillStep", g.stillStep);
    v.field("stillAlpha", g.stillAlpha);
    v.field("savedStageFrame", g.savedStageFrame);

    // Stage frame.
    v.field("chapter", g.chapter);
    v.field("playMode", g.playMode);
    v.field("backgroundLayers", g.backgroundLayers);
    v.field("cloudLayers", g.cloudLayers);
    v.field("backgroundAlpha", g.backgroundAlpha);
    v.field("cloudAlpha", g.cloudAlpha);

    // Heroine.
    v.field("playerX", g.playerX);
    v.field("playerY", g.playerY);
    v.field("hearts", g.hearts);
    v.field("talismans", g.talismans);
    v.field("score", g.score);
    v.field("power", g.power);
    v.field("invulnerableFrames", g.invulnerableFrames);
    v.field("blinkHidden", g.blinkHidden);
    v.field("playerFrame", g.playerFrame);
    v.field("moveHold", g.moveHold);
    v.field("playerSprite", g.playerSprite);
    v.field("miko_speed", g.miko_speed);
    v.slots("playerShots", g.playerShots, {"group"});
    v.field("bombTimer", g.bombTimer);
    v.field("cutInX", g.cutInX);
    v.field("bombFrame", g.bombFrame);

    // Enemies, spawn scripts and pickups.
    v.slots("enemies", g.enemies);
    v.slots("enemyBullets", g.enemyBullets, {"pool"});
    v.field("spawnTemplate", g.spawnTemplate);
    v.field("itemDrop", g.itemDrop);
    v.field("item", g.item);
    v.slots("powerUps", g.powerUps, {"group"});

    // Boss battle.
    v.field("bossIndex", g.bossIndex);
    v.field("bossActive", g.bossActive);
    v.field("bossX", g.bossX);
    v.field("bossY", g.bossY);
    v.field("bossTimer", g.bossTimer);
    v.field("bossHp", g.bossHp);
    v.field("bossFlash", g.bossFlash);
    v.field("bossScale", g.bossScale);
    v.field("bossFrame", g.bossFrame);
    v.field("bossSprite", g.bossSprite);
    v.field("bossExplosion", g.bossExplosion);
    v.field("bossCooldown", g.bossCooldown);
    v.field("bossColour", g.bossColour);
    v.field("bossColour2", g.bossColour2);
    v.field("bossBulletImage", g.bossBulletImage);
    v.field("bossStepX", g.bossStepX);
    v.field("bossStepY", g.bossStepY);
    v.slots("bossBullets", g.bossBullets);

    // Fourth boss: rope, stone and snakes.
    v.field("rope", g.rope);
    v.field("ropeParam", g.ropeParam);
    v.field("stone", g.stone);
    v.slots("snakes", g.snakes, {"group", "snake"});

    // Fifth boss: bullet pictures.
    v.field("bitmapRow", g.bitmapRow);
    v.field("bitmapColumn", g.bitmapColumn);
    v.field("bitmapCell", g.bitmapCell);
    v.field("pixelRed", g.pixelRed);
    v.field("pictureGrid", g.pictureGrid);

    // Title.
    v.field("titlePhase", g.titlePhase);
    v.field("titleMenuIndex", g.titleMenuIndex);
    v.field("titleCursorY", g.titleCursorY);
    v.field("menuRepeat", g.menuRepeat);
    v.field("noSaveTimer", g.noSaveTimer);

    // Pause menu.
    v.field("pauseIndex", g.pauseIndex);
    v.field("pauseCursorY", g.pauseCursorY);
    v.field("pauseRepeat", g.pauseRepeat);
    v.field("pauseNotice", g.pauseNotice);
    v.field("pauseBackground", g.pauseBackground);
    v.field("confirmActive", g.confirmActive);
    v.field("confirmCursorX", g.confirmCursorX);
    v.field("confirmQuits", g.confirmQuits);
    v.field("confirmLock", g.confirmLock);

    // Settings screen.
    v.field("settingsItem", g.settingsItem);
    v.field("settingsPage", g.settingsPage);
    v.field("settingsLock", g.settingsLock);
    v.field("settingsRepeat", g.settingsRepeat);
    v.field("volumeRow", g.volumeRow);
    v.field("speedRepeat", g.speedRepeat);
    v.field("speedLevel", g.speedLevel);
    v.field("appliedWindowMode", g.appliedWindowMode);
    v.field("settingsCursorX", g.settingsCursorX);
    v.field("settingsCursorY", g.settingsCursorY);
    v.field("musicKnobAlpha", g.musicKnobAlpha);
    v.field("effectsKnobAlpha", g.effectsKnobAlpha);
    v.field("speedMarkerAlpha", g.speedMarkerAlpha);

    // Extras, best scores and credits.
    v.field("extrasIndex", g.extrasIndex);
    v.field("extrasOnBack", g.extrasOnBack);
    v.field("extrasBarY", g.extrasBarY);
    v.field("extrasLock", g.extrasLock);
    v.field("galleryLock", g.galleryLock);
    v.field("musicRoomLock", g.musicRoomLock);
    v.field("scoresLock", g.scoresLock);
    v.field("creditsTimer", g.creditsTimer);

    // Practice.
    v.unlessZero("practiceItem", g.practiceItem);
    v.unlessZero("practiceLock", g.practiceLock);
    v.unlessZero("practiceRepeat", g.practiceRepeat);
    v.unlessZero("practiceRequest", g.practiceRequest);
    v.unlessZero("practiceStage", g.practiceStage);
    v.unlessZero("practiceBoss", g.practiceBoss);

    // Replay list.
    v.unlessZero("replayRow", g.replayRow);
    v.unlessZero("replayTop", g.replayTop);
    v.unlessZero("replayLock", g.replayLock);
    v.unlessZero("replayRepeat", g.replayRepeat);
    v.unlessZero("replayAsking", g.replayAsking);
    v.unlessZero("replayAnswerX", g.replayAnswerX);
    v.unlessZero("replayWatchRequest", g.replayWatchRequest);

    // Gallery and music room.
    v.field("galleryPage", g.galleryPage);
    v.field("galleryCursor", g.galleryCursor);
    v.field("galleryMode", g.galleryMode);
    v.field("galleryViewing", g.galleryViewing);
    v.field("musicIndex", g.musicIndex);
    v.field("musicOnBack", g.musicOnBack);
    v.field("musicBarY", g.musicBarY);

    // Game over.
    v.field("gameOverIndex", g.gameOverIndex);
    v.field("gameOverRepeat", g.gameOverRepeat);

    // Runner mini-game.
    v.field("runnerX", g.runnerX);
    v.field("runnerY", g.runnerY);
    v.field("runnerVY", g.runnerVY);
    v.field("runnerAirborne", g.runnerAirborne);
    v.field("runnerVisible", g.runnerVisible);
    v.field("runnerFailed", g.runnerFailed);
    v.field("runnerChoice", g.runnerChoice);
    v.field("skyX", g.skyX);
    v.field("runnerSprite", g.runnerSprite);
    v.slots("obstacles", g.obstacles);
    v.field("nextObstacleKind", g.nextObstacleKind);
    v.field("runnerUnderway", g.runnerUnderway);

    // Test support.
    v.field("heroineHitsOff", g.heroineHitsOff);

    // Asset handles.
    v.field("heartItemImage", g.heartItemImage);
    v.field("talismanItemImage", g.talismanItemImage);
    v.field("upImages", g.upImages);
    v.field("messageImage", g.messageImage);
    v.field("scorePanelImage", g.scorePanelImage);
    v.field("heartImage", g.heartImage);
    v.field("talismanImage", g.talismanImage);
    v.field("circleImage", g.circleImage);
    v.field("numberImages", g.numberImages);
    v.field("hpGaugeImage", g.hpGaugeImage);
    v.field("titleImage", g.titleImage);
    v.field("menuCursorImage", g.menuCursorImage);
    v.field("logoImage", g.logoImage);
    v.field("pauseMenuImages", g.pauseMenuImages);
    v.field("selectorImage", g.selectorImage);
    v.field("settingsImage", g.settingsImage);
    v.field("knobImage", g.knobImage);
    v.field("gameOverImage", g.gameOverImage);
    v.field("cgImages", g.cgImages);
    v.field("galleryPageImages", g.galleryPageImages);
    v.field("musicRoomImage", g.musicRoomImage);
    v.field("extrasImage", g.extrasImage);
    v.field("highScoresImage", g.highScoresImage);
    v.field("galleryCursorImage", g.galleryCursorImage);
    v.field("bulletImages", g.bulletImages);
    v.field("danmakuImage", g.danmakuImage);
    v.field("snakeImages", g.snakeImages);
    v.field("nagareImage", g.nagareImage);
    v.field("talismanCutInImage", g.talismanCutInImage);
    v.field("exorcismImages", g.exorcismImages);
    v.field("ropeImage", g.ropeImage);
    v.field("stoneImage", g.stoneImage);
    v.field("bombImages", g.bombImages);
    v.field("explosionImages", g.explosionImages);
    v.field("enemyExplosionImages", g.enemyExplosionImages);
    v.field("enemyImages", g.enemyImages);
    v.field("bossImages", g.bossImages);
    v.field("heroineImages", g.heroineImages);
    v.field("pageCursorImages", g.pageCursorImages);
    v.field("waitCursorImages", g.waitCursorImages);
    v.field("runnerImages", g.runnerImages);
    v.field("skyImage", g.skyImage);
    v.field("holeImage", g.holeImage);
    v.field("flyerImage", g.flyerImage);
    v.field("bgmHandles", g.bgmHandles);
    v.field("seHandles", g.seHandles);
}

}  // namespace orv
