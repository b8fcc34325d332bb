#!/usr/bin/env bash
# Installs the kit from BUILD into a temporary prefix, builds the consumer
# program against it with find_package or pkg-config (HOW), and runs it headless.
# usage: kit_consumer.sh BUILD SOURCE find_package|pkg-config
set -euo pipefail
build=$1 source=$2 how=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component dev >/dev/null
# The installed package files must not lead back into the source or build tree.
if grep -rl -e "$source" -e "$build" "$work/prefix" --include='*.cmake' --include='*.pc'; then
    echo "installed files name the source or build tree" >&2
    exit 1
fi
consumer="$source/tests/install/consumer"
case $how in
find_package)
    cmake -S "$consumer" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
          -DCMAKE_CXX_COMPILER="${CXX:-c++}" >/dev/null
    cmake --build "$work/build" >/dev/null
    program="$work/build/consumer" ;;
pkg-config)
    flags=$(PKG_CONFIG_PATH=$(dirname "$(find "$work/prefix" -name lumenkit.pc)") \
            pkg-config --cflags --libs --static lumenkit)
    # shellcheck disable=SC2086  # the flags are words
    "${CXX:-c++}" -std=c++17 "$consumer/main.cpp" -o "$work/consumer" $flags
    program="$work/consumer" ;;
*) echo "unknown way: $how" >&2; exit 2 ;;
esac
cd "$work"
output=$(SDL_VIDEODRIVER=dummy "$program" "$source/demo/data/guy.jpg" "$source/demo/tiles/goal.png")
echo "$output"
[[ $output =~ ^text\ [1-9][0-9]*\ x\ 24,\ JPEG\ 24\ x\ 24,\ PNG\ 24\ x\ 24$ ]]
# A clean run logs no failure.
[ ! -e Lumenkit-error-log.txt ] || { cat Lumenkit-error-log.txt >&2; exit 1; }
