#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ with the game itself: each shot starts the game
# off screen (SDL's offscreen video, silent audio), drives it with a key script and saves the
# last frame. Runs in real time, about five minutes for the set. Build first (scripts/build.sh).
# usage: scripts/screenshots.sh [NAME...]   (default: every shot)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
game=$root/build/orvenna
data=$root/build/data
out=$root/docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# A save folder in which the game is cleared, every stage has a best score and every picture and
# tune is unlocked, so the extras show all they hold.
int32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x00"; }
mkdir -p "$work/save"
{ for score in 1284300 962150 1105720 873400 1520980; do int32 $score; done; int32 1; } >"$work/save/pdata.dat"
for _ in $(seq 14); do int32 1; done >"$work/save/mdata.dat"
for _ in $(seq 16); do int32 1; done >"$work/save/cdata.dat"
printf '%s\n' "stage 1 1302550" "stage 2 988400" "boss 1 410200" "boss 4 233900" >"$work/save/practice.txt"

# Kept replays for the replay list, which reads only their headers: more than fit, so it scrolls.
mkdir -p "$work/save/replays"
version=$("$game" --version | cut -d' ' -f2)
n=0
while read -r stage date time score end practice; do
    n=$((n + 1))
    printf 'orvenna replay 2\ngame %s\nstage %s\ndate %s %s\nscore %s\nend %s\nframes 8000\npractice %s\n' \
        "$version" "$stage" "$date" "$time" "$score" "$end" "$practice" >"$work/save/replays/r$n.orvrep"
done <<'REPLAYS'
5 2026-12-17 22:41:09 1520980 clear no
4 2026-12-17 21:58:30 873400 clear no
4 2026-12-17 21:40:12 233900 clear boss
3 2026-12-16 23:12:45 1105720 clear no
3 2026-12-16 22:50:03 402310 game-over no
2 2026-12-16 20:05:51 988400 clear stage
2 2026-12-16 19:47:22 962150 clear no
1 2026-12-15 23:30:10 410200 clear boss
1 2026-12-15 23:02:44 1302550 clear stage
1 2026-12-15 22:31:18 1284300 clear no
1 2026-12-15 22:10:57 312900 game-over no
1 2026-12-15 21:55:06 150450 game-over stage
1 2026-12-15 21:40:30 98700 game-over no
1 2026-12-14 20:12:02 41200 game-over no
REPLAYS

# shot NAME FRAMES "OPTIONS" KEY-LINE...: key lines are --input lines (FROM[-TO] KEY...).
wanted=("$@")
shot() {
    local name=$1 frames=$2 options=$3
    shift 3
    if ((${#wanted[@]})) && [[ ! " ${wanted[*]} " == *" $name "* ]]; then return; fi
    printf '%s\n' "# $name" "$@" >"$work/$name.keys"
    echo "== $name"
    # shellcheck disable=SC2086
    (cd "$work" && "$game" --data "$data" --seed 1 --language ja $options --input "$name.keys" \
        --frames "$frames" --screenshot "$out/$name.png")
}

# The title: the logo and the warning pass on Space; the menu has faded in by frame 330.
title=("100-101 space" "200-201 space")
extras=("${title[@]}" "340 down" "350 down" "360 down" "380 space")

shot logo 90 ""
shot title 330 "" "${title[@]}"
shot story 330 "--story 1"
shot dialogue 150 "--stage 2"
shot pause 300 "--story 1" "200 esc"
shot settings 450 "" "${title[@]}" "340 down" "350 down" "370 space"
shot extras 460 "" "${extras[@]}"
shot gallery 560 "" "${extras[@]}" "480 space"
shot music-room 580 "" "${extras[@]}" "480 down" "500 space"
shot best-scores 600 "" "${extras[@]}" "480 down" "490 down" "500 down" "520 space"
shot runner 1500 "" "${extras[@]}" "480 down" "490 down" "510 space" "600-1200 lctrl" "1380-1400 space"
for stage in 1 2 3 4 5; do
    shot "stage$stage" 560 "--stage $stage" "0-300 lctrl" "300-560 z" "420-450 left" "500-530 right"
    shot "boss$stage" 760 "--boss $stage" "0-320 lctrl" "320-760 z" "500-540 left"
done
shot talisman-bomb 566 "--stage 2" "0-300 lctrl" "300-566 z" "520 x"
shot game-over 1400 "--stage 1" "0-300 lctrl"
shot practice 400 "" "${title[@]}" "340 s" "370 down" "380 down"
shot replays 400 "" "${title[@]}" "340 a" "370 down" "380 down"

# The same screens in English (the settings' language switch chooses English there too).
shot title-en 330 "--language en" "${title[@]}"
shot story-en 360 "--language en --story 1"
shot dialogue-en 150 "--language en --stage 2"
shot settings-en 450 "--language en" "${title[@]}" "340 down" "350 down" "370 space"
shot extras-en 460 "--language en" "${extras[@]}"
shot music-room-en 580 "--language en" "${extras[@]}" "480 down" "500 space"
shot practice-en 400 "--language en" "${title[@]}" "340 s" "370 down" "380 down"
shot replays-en 400 "--language en" "${title[@]}" "340 a" "370 down" "380 down"
