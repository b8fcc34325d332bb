#!/bin/sh
# The API reference: Doxygen reads the public headers and fails on any
# warning, so every public name carries its comment; every public header is
# read and listed on the reference's first page; and each class names its
# header as programs include it (<kit/window.h>).
# usage: api_reference.sh SOURCE OUT HEADER...
set -u
source_dir=$1 out=$2
shift 2
cd "$source_dir" || exit 1
LUMEN_DOCS_OUT="$out" doxygen docs/Doxyfile || exit 1
status=0
for header in "$@"; do
  grep -q "^INPUT .*$header\|^ .*$header" docs/Doxyfile || { echo "docs/Doxyfile does not read $header"; status=1; }
  grep -q -- "- .*$header" docs/api.md || { echo "docs/api.md does not list $header"; status=1; }
done
bare=$(grep -ho '#include &lt;<a [^>]*>[^<]*</a>&gt;' "$out"/html/*.html | grep -v '>kit/[a-z_]*\.h<')
[ -z "$bare" ] || { echo "headers named without their folder: $bare"; status=1; }
exit $status
