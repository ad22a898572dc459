#!/bin/sh
# Rooms import one way: a lower room includes no header of a room that stands
# above it. By default the simulation's rooms data, people, competitions,
# match, stats and world include no header of career or save. Lists every
# offending include as room/file:line:text and fails when there is one.
#   room_includes.sh <src folder> [<upper rooms> <lower room>...]
# The upper rooms are one word, separated by spaces: "app screens".
set -u
src="${1:?usage: room_includes.sh <src folder> [<upper rooms> <lower room>...]}"
shift
if [ $# -gt 0 ]; then
    upper="$1"
    shift
    [ $# -gt 0 ] || { echo "room_includes: no lower room given" >&2; exit 2; }
    lower="$*"
else
    upper="career save"
    lower="data people competitions match stats world"
fi
cd "$src" || exit 2
for room in $lower; do
    [ -d "$room" ] || { echo "room_includes: no folder $src/$room" >&2; exit 2; }
done
alternatives="$(echo $upper | tr ' ' '|')"
names="$(echo $upper | sed 's/ / or /g')"
# "career/x.h", "save/x.h" and the relative forms ("../career/x.h").
found="$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\\.\\./)*($alternatives)/" \
    $lower)"
status=$?
if [ "$status" -gt 1 ]; then
    echo "room_includes: grep failed" >&2
    exit 2
fi
if [ -n "$found" ]; then
    echo "Lower rooms include headers of $names:"
    echo "$found"
    exit 1
fi
echo "Lower rooms include no header of $names"
