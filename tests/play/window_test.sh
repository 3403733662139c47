#!/usr/bin/env bash
# Plays the real program in a real window, with the mouse. Run it under xvfb-run: window_test.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$work/log"
    exit 1
}

# refuses WORD COMMAND...: the command fails, and says why.
refuses() {
    if timeout 60 "${@:2}" >"$work/log" 2>&1; then fail "no failure from: ${*:2}"; fi
    grep -qi -- "$1" "$work/log" || fail "no word of '$1' from: ${*:2}"
}

# The window is 4:3, so the game's 1334x750 screen lies scaled between two bars. click X Y takes the game's pixels.
width=1000 height=750
click() {
    xdotool mousemove --window "$window" $(($1 * width / 1334)) $((height / 2 + ($2 - 375) * width / 1334)) click 1
    sleep 0.3
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Roundtown$'); }
# The upper edge of "Yes" is clear of Play, which a click would hit if the first one only skipped the intro.
reset() { click 1264 182 && click 667 508 && [[ ! -e $work/roundtown/GameData ]]; }
play() { click 667 660 && grep -q 'Start-up is complete' "$work/log"; }

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 XDG_DATA_HOME=$work
cp "$program" "$work/alone"
refuses content "$work/alone"
refuses window env DISPLAY= "$program"
refuses --size "$program" --size 800

mkdir -p "$work/roundtown/GameData"
touch "$work/roundtown/GameData/Home"
"$program" --debug --size "${width}x$height" >"$work/log" 2>&1 &
game=$!
eventually "no window opened" find_window
eventually "the reset did not delete the saved room" reset
eventually "Play did not run start-up" play

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
game=
[[ -z $(ls -A "$work/roundtown/CrashReports" 2>/dev/null) ]] || fail "a failure reached the frame loop"
