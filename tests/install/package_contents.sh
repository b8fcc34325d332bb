#!/usr/bin/env bash
# Builds the two Debian packages from BUILD with CPack and checks what each
# holds and depends on.
# usage: package_contents.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
failures=0

# Fails the test unless the text has a line matching the pattern.
expect() {
    local what=$1 text=$2 pattern=$3
    grep -qE -- "$pattern" <<<"$text" && return
    echo "$what lacks: $pattern" >&2
    failures=$((failures + 1))
}

kit=$(dpkg-deb -c "$work"/liblumenkit-dev_*.deb)
kit_depends=$(dpkg-deb -f "$work"/liblumenkit-dev_*.deb Depends)
for path in include/lumenkit/kit/window.h include/lumenkit/kit/image.h include/lumenkit/kit/png_writer.h \
            include/lumenkit/kit/colors.h include/lumenkit/kit/colors_table.h include/lumenkit/kit/error.h \
            'lib/.*liblumenkit\.a' 'lib/.*liblumenkit_platform\.a' 'lib/.*pkgconfig/lumenkit\.pc' \
            'lib/.*cmake/Lumenkit/LumenkitConfig\.cmake' 'lib/.*cmake/Lumenkit/LumenkitTargets\.cmake'; do
    expect liblumenkit-dev "$kit" " \./usr/$path\$"
done
for package in libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev; do
    expect "liblumenkit-dev's Depends" "${kit_depends//, /$'\n'}" "^$package"
done
# Nothing of the platform layer's headers is shipped.
if grep -q "kit/platform\|kit/window/" <<<"$kit"; then
    echo "liblumenkit-dev ships private headers" >&2
    failures=$((failures + 1))
fi

game=$(dpkg-deb -c "$work"/lumen-platformer_*.deb)
game_depends=$(dpkg-deb -f "$work"/lumen-platformer_*.deb Depends)
for path in bin/platformer libexec/platformer/platformer share/platformer/levels\.txt \
            share/platformer/data/guy\.jpg share/platformer/data/bkgd\.jpg share/platformer/errPic\.jpg \
            'share/platformer/levels/.*\.txt' 'share/platformer/tiles/.*\.png' \
            share/applications/platformer\.desktop share/icons/hicolor/48x48/apps/platformer\.png; do
    expect lumen-platformer "$game" " \./usr/$path\$"
done
for package in libsdl2-2\.0-0 libfreetype6 libfontconfig1 libpng16-16 'libjpeg62-turbo|libjpeg8' fonts-dejavu-core; do
    expect "lumen-platformer's Depends" "${game_depends//, /$'\n'}" "^($package)"
done
# The game's package holds nothing for programmers, and the other way round.
expect lumen-platformer "$(grep -c 'include/\|\.a$\|\.pc$' <<<"$game" || true)" '^0$'
expect liblumenkit-dev "$(grep -c 'share/platformer\|bin/' <<<"$kit" || true)" '^0$'
exit $((failures > 0))
