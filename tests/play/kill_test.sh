#!/usr/bin/env bash
# Kills the real game while it leaves rooms, and starts it again on the same saves.
#   kill_test.sh PLAYTEST [KILLS] [SEED]
# Each round plays a visit or two and leaves a room; a SIGKILL lands at a random moment of that leaving. The next
# start must find each room's file and the three shared files all as the last whole save left them, or all as the
# interrupted one wrote them, read them without a damaged line, and play on with no failure.
set -euo pipefail
playtest=$1
kills=${2:-3}
RANDOM=${3:-1}
work=$(mktemp -d)
data=$work/data
saves=$data/GameData
rooms=(home restaurant)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAILED (round $round): $*"
    [[ ! -s $work/errors ]] || cat "$work/errors"
    if [[ -n ${KEEP_SAVES:-} ]]; then
        cp -a "$work" "$KEEP_SAVES"
        echo "the saves are kept in $KEEP_SAVES"
    fi
    exit 1
}

# The playtest, fed one command at a time, so that the saves can be looked at while it waits for the next one.
launch() {
    : >"$work/errors"
    coproc PLAYER { exec "$playtest" --data-dir "$data" --seed "$round" 2>>"$work/errors"; }
    game=$PLAYER_PID
    exec {to}>&"${PLAYER[1]}" {from}<&"${PLAYER[0]}"
    # Only these copies, so that closing `to` ends the game's input.
    eval "exec ${PLAYER[1]}>&- ${PLAYER[0]}<&-"
}
# send COMMAND...: each, then waits until the game has done them; false when it is gone.
send() {
    local command line
    for command in "$@"; do printf '%s\n' "$command" >&"$to" || return 1; done
    # The list of rooms comes back once every command before it is done.
    printf 'rooms\n' >&"$to" || return 1
    while IFS= read -r line <&"$from"; do [[ $line != station ]] || return 0; done
    return 1
}
finish() {
    exec {to}>&-
    wait "$game" || fail "the game ended with status $?"
    game=
    exec {from}<&-
    [[ ! -s $work/errors ]] || fail "the game reported a failure"
}

# The character ids of a room file, and the characters that the character file puts in that room.
characters_in_room() { grep -o '"assetID":1000[0-9][0-9],' "$1" | grep -o '[0-9]*' | sort -u; }
characters_seen_in() { grep "\"Scene\":\"$2\"" "$1" | grep -o '"HumanAssetID":[0-9]*' | grep -o '[0-9]*$' | sort -u; }
# Every instance id of the room's characters is among those of the characters file of the same save.
held_together() {
    local id
    for id in $(grep -E '"assetID":1000[0-9]{2},' "$1" | grep -o '"instanceID":"-\?[0-9]*"' | grep -o '\-\?[0-9]*'); do
        grep -q "\"instanceID\":\"$id\"" "$2" || return 1
    done
}

check() {
    local left=$1 name
    [[ -z $(find "$saves" -mindepth 1 -type d) ]] || fail "a save was left half settled: $(ls -A "$saves")"
    [[ -z $(find "$saves" -name '*.damaged.txt') ]] || fail "the game found a damaged line"
    for name in $(ls "$work/last"); do
        [[ $name == "$left.txt" || $name == humanData.txt || $name == playerData.txt ||
            $name == addPlayerViewData.txt ]] && continue
        cmp -s "$work/last/$name" "$saves/$name" || fail "$name changed, though its room was not left"
    done
    local same=1
    for name in "$left" humanData playerData addPlayerViewData; do
        [[ ! -e $work/last/$name.txt && ! -e $saves/$name.txt ]] || cmp -s "$work/last/$name.txt" "$saves/$name.txt" ||
            same=0
    done
    if ((same)); then
        ((++old))
    else
        # A new save may give a file the very bytes of the old one: ids repeat from one run to the next.
        [[ -f $saves/$left.txt ]] || fail "the shared files of a save of $left, without its file"
        held_together "$saves/$left.txt" "$saves/playerData.txt" || fail "$left.txt and playerData.txt of two saves"
        [[ $(characters_in_room "$saves/$left.txt") == $(characters_seen_in "$saves/humanData.txt" "$left") ]] ||
            fail "$left.txt and humanData.txt of two saves"
        ((++new))
    fi
}

snapshot() { rm -rf "$work/last" && cp -a "$saves" "$work/last"; }

old=0 new=0 round=0
launch
send start "enter ${rooms[1]}" leave "enter ${rooms[0]}" leave || fail "the first visits"
finish
snapshot
started=$SECONDS
for ((round = 1; round <= kills; ++round)); do
    launch
    send start || fail "no start"
    for ((visit = RANDOM % 2; visit > 0; --visit)); do
        send "enter ${rooms[RANDOM % 2]}" leave || fail "a visit"
        snapshot
    done
    room=${rooms[RANDOM % 2]}
    send "enter $room" || fail "no way into $room"
    # The leaving takes about a second, most of it the map coming back; the save is in its first frame.
    delay=$((RANDOM % 600))
    printf 'leave\n' >&"$to"
    sleep "$(printf '0.%03d' "$delay")"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    game=
    exec {to}>&- {from}<&-

    # The next start: entering the room settles the save and reads it.
    launch
    send start "enter $room" || fail "the game did not start again"
    check "$room"
    send leave || fail "the room was not left"
    finish
    snapshot
done
echo "$kills kills in $((SECONDS - started)) s: $old found the old save, $new the new one"
