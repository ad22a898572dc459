#!/bin/sh
# The simulation's rooms import one way: data, people, competitions, match,
# stats and world include no header of career or save, which stand above
# them. Lists every offending include as room/file:line:text and fails when
# there is one.
#   room_includes.sh <src folder>
set -u
src="${1:?usage: room_includes.sh <src folder>}"
cd "$src" || exit 2
for room in data people competitions match stats world; do
    [ -d "$room" ] || { echo "room_includes: no folder $src/$room" >&2; exit 2; }
done
# "career/x.h", "save/x.h" and the relative forms ("../career/x.h").
found="$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\.\./)*(career|save)/' \
    data people competitions match stats world)"
status=$?
if [ "$status" -gt 1 ]; then
    echo "room_includes: grep failed" >&2
    exit 2
fi
if [ -n "$found" ]; then
    echo "Lower rooms include headers of career or save:"
    echo "$found"
    exit 1
fi
echo "Lower rooms include no header of career or save"
