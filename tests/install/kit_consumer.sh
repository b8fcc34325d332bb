#!/usr/bin/env bash
# Installs the kit from BUILD into a temporary prefix, builds the consumer
# program against it (HOW: find_package; pkg-config as most programs ask,
# the shared kit where one was built, whose flags name only its headers; or
# pkg-config --static against a static kit) and runs it headless.
# usage: kit_consumer.sh BUILD SOURCE find_package|pkg-config|pkg-config-static
set -euo pipefail
build=$1 source=$2 how=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in dev runtime; do
    cmake --install "$build" --prefix "$work/prefix" --component $component >/dev/null
done
# The installed package files must not lead back into the source or build tree.
if grep -rl -e "$source" -e "$build" "$work/prefix" --include='*.cmake' --include='*.pc'; then
    echo "installed files name the source or build tree" >&2
    exit 1
fi
libdir=$(dirname "$(dirname "$(find "$work/prefix" -name lumenkit.pc)")")
shared=$(find "$libdir" -maxdepth 1 -name 'liblumenkit.so.1')

# Builds the consumer with the flags pkg-config gives for its arguments.
build_with_pkg_config() {
    local flags
    flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config "$@" lumenkit)
    # shellcheck disable=SC2086  # the flags are words
    "${CXX:-c++}" -std=c++17 "$consumer/main.cpp" -o "$work/consumer" $flags
}

# A shared kit's public headers include no library's: its flags name only the
# folder of the kit's own headers.
check_shared_cflags() {
    local flags
    flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags lumenkit)
    read -ra flags <<<"$flags"
    if [ ${#flags[@]} -ne 1 ] || [ "${flags[0]#-I}" = "${flags[0]}" ] ||
       [ "$(realpath -m "${flags[0]#-I}")" != "$(realpath -m "$work/prefix/include/lumenkit")" ]; then
        echo "pkg-config --cflags lumenkit gives more than the kit's headers: ${flags[*]}" >&2
        exit 1
    fi
}

consumer="$source/tests/install/consumer"
program="$work/consumer"
case $how in
find_package)
    cmake -S "$consumer" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
          -DCMAKE_CXX_COMPILER="${CXX:-c++}" >/dev/null
    cmake --build "$work/build" >/dev/null
    program="$work/build/consumer" ;;
pkg-config)
    [ -z "$shared" ] || check_shared_cflags
    build_with_pkg_config --cflags --libs ;;
pkg-config-static)
    build_with_pkg_config --cflags --libs --static ;;
*) echo "unknown way: $how" >&2; exit 2 ;;
esac
needed=$(readelf -d "$program" | grep -c 'NEEDED.*\[liblumenkit\.so\.1\]' || true)
[ "$needed" = "$([ -n "$shared" ] && echo 1 || echo 0)" ] ||
    { echo "the program needs liblumenkit.so.1 $needed times; a shared kit: ${shared:-none}" >&2; exit 1; }
cd "$work"
output=$(SDL_VIDEODRIVER=dummy LD_LIBRARY_PATH="$libdir" "$program" "$source/demo/data/guy.jpg" "$source/demo/tiles/goal.png")
echo "$output"
[[ $output =~ ^text\ [1-9][0-9]*\ x\ 24,\ JPEG\ 24\ x\ 24,\ PNG\ 24\ x\ 24$ ]]
# A clean run logs no failure.
[ ! -e Lumenkit-error-log.txt ] || { cat Lumenkit-error-log.txt >&2; exit 1; }
