#!/usr/bin/env bash
# Installs the shared kit from BUILD into a temporary prefix and checks its
# library: the SONAME liblumenkit.so.1, and exactly the names the installed
# headers mark LUMENKIT_API exported, each under the version node LUMENKIT_1.
# usage: shared_exports.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in dev runtime; do
    cmake --install "$build" --prefix "$work/prefix" --component $component >/dev/null
done
library=$(find "$work/prefix" -name 'liblumenkit.so.1')
[ -n "$library" ] || { echo "no liblumenkit.so.1 installed" >&2; exit 1; }
readelf -d "$library" | grep -q 'SONAME.*\[liblumenkit\.so\.1\]' ||
    { echo "liblumenkit.so.1 lacks its SONAME" >&2; exit 1; }

# The defined dynamic symbols but the version node's own, demangled.
exported=$(nm -D --defined-only -C "$library" | cut -d' ' -f3- | grep -vx 'LUMENKIT_1')
unversioned=$(grep -v '@@LUMENKIT_1$' <<<"$exported" || true)
[ -z "$unversioned" ] || { echo "exported outside LUMENKIT_1: $unversioned" >&2; exit 1; }
# The class, function or variable each symbol belongs to, as "window" for window::SetPen.
exported_names=$(sed -E 's/^([A-Za-z_][A-Za-z0-9_]*).*/\1/' <<<"$exported" | sort -u)
# The name each LUMENKIT_API declaration declares: the class after the mark,
# or the last name before the parameters or the semicolon.
marked_names=$(grep -h 'LUMENKIT_API' "$work"/prefix/include/lumenkit/kit/*.h | grep -v '^\s*\(#\|//\)' |
               sed -E 's/[({;].*//; s/.*[^A-Za-z0-9_]([A-Za-z_][A-Za-z0-9_]*)\s*$/\1/' | sort -u)
if [ "$exported_names" != "$marked_names" ]; then
    echo "exported and marked names differ (< exported, > marked):" >&2
    diff <(echo "$exported_names") <(echo "$marked_names") >&2 || true
    exit 1
fi
echo "$(wc -l <<<"$exported") symbols of: $(echo $marked_names)"
