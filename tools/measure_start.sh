#!/bin/bash
# Start-up and idle figures of a built game, as a player meets them:
#   cold  CPU seconds (user + system) of a fresh `matchstats 1 1`, which
#         loads the default world and plays one match
#   title wall time from the program's start to its first "Screen 103"
#   new   wall time from the click on "New Game" to "Screen 104"
#   load  wall time from the click on a save in the Load Game list to
#         "Loaded saved game" (the database and the save read)
#   news  CPU share of one core over 10 s on the news screen of the loaded
#         save, nothing touched (all threads; the main thread apart)
#   match the same on the match screen after the toss, when a match-day save
#         is given
# Each figure is taken RUNS times; the minimum and median are printed.
#
# usage: tools/measure_start.sh GAME_DIR [RUNS] [SAVE] [MATCH_DAY_SAVE]
#   GAME_DIR        the built game folder (build/release/game)
#   SAVE            a career save (a few days played) for load and news
#   MATCH_DAY_SAVE  a save resumed at the start of a match day of the user's
#                   side (as the virtual-display match-day tests write it)
# Needs xvfb-run, xdotool and /usr/bin/time. The program runs with
# SDL_AUDIODRIVER=dummy, as the virtual-display tests run it.
set -u
game=$(cd "${1:?usage: measure_start.sh GAME_DIR [RUNS] [SAVE] [MATCH_DAY_SAVE]}" && pwd)
runs=${2:-5}
save=${3:-}
matchSave=${4:-}
[ -n "$save" ] && save=$(readlink -f "$save")
[ -n "$matchSave" ] && matchSave=$(readlink -f "$matchSave")
work=$(mktemp -d /tmp/kestrove_measure_XXXXXX)
trap 'rm -rf "$work"' EXIT

# min and median of the numbers on standard input
stats() { sort -g | awk '{v[NR]=$1} END {if (NR==0) {print "n/a"; exit}
  m = (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2; printf "min %.3f median %.3f (n=%d)\n", v[1], m, NR}'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# Cold-process CPU of loading the default world.
for i in $(seq "$runs"); do
    (cd "$game" && /usr/bin/time -f '%U %S' -o "$work/time" ./matchstats 1 1 >/dev/null 2>&1)
    awk '{print $1 + $2}' "$work/time"
done > "$work/cold"
echo "cold CPU s:        $(stats < "$work/cold")"

# The session part runs inside one virtual display.
cat > "$work/session.sh" <<'EOF'
game=$1; work=$2; runs=$3; save=$4; matchSave=$5
now() { date +%s%N; }
# Waits (10 ms polls, at most $3 s) until the log $1 holds $2 $4 times (once
# by default); prints the time it was seen.
# A program that has ended is waited for no longer.
seen() { local i=0 n=${4:-1}; while [ "$(grep -cF -- "$2" "$1" 2>/dev/null)" -lt "$n" ]; do
    i=$((i+1)); { [ $i -gt $(($3*100)) ] || ! kill -0 "$pid" 2>/dev/null; } && { echo fail; return 1; }
    sleep 0.01; done; now; }
click() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool mousedown 1; sleep 0.08; xdotool mouseup 1; }
# Starts the program with a fresh home (and the save given); a start that
# could not open the display (seen on a loaded machine) is counted and tried
# again, up to three times.
start() {
    local try
    for try in 1 2 3; do
        home=$(mktemp -d "$work/home_XXXXXX"); mkdir -p "$home/Documents/Kestrove/Saves"
        [ -n "${1:-}" ] && cp "$1" "$home/Documents/Kestrove/Saves/"
        log=$home/run.log
        t0=$(now)
        (cd "$game" && HOME=$home XDG_DOCUMENTS_DIR=$home/Documents SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
            exec ./kestrove > "$log" 2>&1) & pid=$!
        seen "$log" 'Screen 103' 120 > "$work/title_seen" && return 0
        echo "start $try failed: $(grep -m1 'display' "$log")" >> "$work/failures"
        stop
    done
    return 1
}
stop() { kill "$pid" 2>/dev/null; sleep 0.3; kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
ticks() { awk '{print $14 + $15}' "$1" 2>/dev/null || echo 0; }
# CPU share of a core over 10 s: the whole process, then its main thread.
idle() {
    local hz; hz=$(getconf CLK_TCK)
    local a b m1 m2
    a=$(ticks /proc/$pid/stat); m1=$(ticks /proc/$pid/task/$pid/stat)
    sleep 10
    b=$(ticks /proc/$pid/stat); m2=$(ticks /proc/$pid/task/$pid/stat)
    echo "$(( (b - a) * 1000 / hz / 10 ))" "$(( (m2 - m1) * 1000 / hz / 10 ))"
}
ms() { echo $(( ($2 - $1) / 1000000 )); }
for i in $(seq "$runs"); do
    start || continue
    ms "$t0" "$(cat "$work/title_seen")" >> "$work/title"
    sleep 1
    c=$(now); click 522 611
    t=$(seen "$log" 'Screen 104' 120) && ms "$c" "$t" >> "$work/new"
    stop
    if [ -n "$save" ]; then
        start "$save" || continue
        sleep 1; click 522 661; sleep 1
        c=$(now); click 307 445
        t=$(seen "$log" 'Loaded saved game' 120) && ms "$c" "$t" >> "$work/load"
        if seen "$log" 'Screen 105' 30 >/dev/null; then
            sleep 3; idle >> "$work/news"
        fi
        stop
    fi
    if [ -n "$matchSave" ]; then
        start "$matchSave" || continue
        sleep 1; click 522 661; sleep 1; click 307 445
        seen "$log" 'Screen 105' 120 >/dev/null || { stop; continue; }
        # Continue through today's fixtures and the team sheet to the pre-match
        # screen, then the toss.
        for screen in 113 123 117; do
            for k in 1 2 3 4 5 6 7 8; do
                n=$(grep -cF "Screen $screen" "$log")
                [ "$n" -gt 0 ] && break
                click 951 744; sleep 2
            done
        done
        sleep 1; click 760 651; sleep 1; click 860 651; sleep 0.5; click 951 744
        if seen "$log" 'Screen 101' 30 >/dev/null; then
            sleep 3; idle >> "$work/match"
        fi
        stop
    fi
done
EOF
xvfb-run -a -n $((100 + $$ % 4000)) -s '-screen 0 1024x768x24' bash "$work/session.sh" "$game" "$work" "$runs" "$save" "$matchSave"

for f in title new load; do
    [ -s "$work/$f" ] && printf '%-18s %s\n' "$f ms:" "$(stats < "$work/$f")"
done
for f in news match; do
    if [ -s "$work/$f" ]; then
        printf '%-18s %s\n' "idle $f %:" "$(awk '{print $1/10}' "$work/$f" | stats)"
        printf '%-18s %s\n' "  main thread %:" "$(awk '{print $2/10}' "$work/$f" | stats)"
    fi
done
[ -s "$work/failures" ] && cat "$work/failures"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
