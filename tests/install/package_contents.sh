#!/usr/bin/env bash
# Builds the Debian packages from BUILD with CPack, checks what each holds
# and depends on, and has lintian check them. KIT is "shared" when BUILD
# makes the shared kit (then liblumenkit1 is made too), else "static".
# usage: package_contents.sh BUILD shared|static
set -euo pipefail
build=$1 kit_kind=$2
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

# Fails the test unless the package holds each path (under ./usr/).
expect_paths() {
    local package=$1 contents=$2 path
    shift 2
    for path in "$@"; do expect "$package" "$contents" " \./usr/$path\$"; done
}

# Fails the test unless the package's Depends names each package (a pattern).
expect_depends() {
    local package=$1 depends=$2 name
    shift 2
    for name in "$@"; do expect "$package's Depends" "${depends//, /$'\n'}" "^($name)"; done
}

# Every package carries its copyright file and changelogs (the project's and its own).
expect_documents() {
    local package=$1 contents=$2
    expect_paths "$package" "$contents" "share/doc/$package/copyright" "share/doc/$package/changelog\.gz" \
        "share/doc/$package/changelog\.Debian\.gz"
}

kit=$(dpkg-deb -c "$work"/liblumenkit-dev_*.deb)
expect_paths liblumenkit-dev "$kit" include/lumenkit/kit/window.h include/lumenkit/kit/image.h \
    include/lumenkit/kit/picture_reader.h include/lumenkit/kit/png_writer.h \
    include/lumenkit/kit/colors.h include/lumenkit/kit/colors_table.h include/lumenkit/kit/error.h \
    include/lumenkit/kit/export.h include/lumenkit/kit/version.h \
    'lib/.*liblumenkit\.a' 'lib/.*liblumenkit_platform\.a' 'lib/.*pkgconfig/lumenkit\.pc' \
    'lib/.*cmake/Lumenkit/LumenkitConfig\.cmake' 'lib/.*cmake/Lumenkit/LumenkitTargets\.cmake' \
    share/man/man3/lumenkit\.3\.gz
expect_documents liblumenkit-dev "$kit"
expect_depends liblumenkit-dev "$(dpkg-deb -f "$work"/liblumenkit-dev_*.deb Depends)" \
    libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev
# Nothing of the platform layer's headers is shipped.
if grep -q "kit/platform\|kit/window/" <<<"$kit"; then
    echo "liblumenkit-dev ships private headers" >&2
    failures=$((failures + 1))
fi

if [ "$kit_kind" = shared ]; then
    package_version=$(dpkg-deb -f "$work"/liblumenkit1_*.deb Version)
    version=${package_version%-*}
    runtime=$(dpkg-deb -c "$work"/liblumenkit1_*.deb)
    expect_paths liblumenkit1 "$runtime" "lib/.*liblumenkit\.so\.1 -> liblumenkit\.so\.$version" \
        "lib/.*liblumenkit\.so\.$version"
    expect_documents liblumenkit1 "$runtime"
    expect_depends liblumenkit1 "$(dpkg-deb -f "$work"/liblumenkit1_*.deb Depends)" \
        libsdl2-2\.0-0 libfreetype6 libfontconfig1 libpng16-16 'libjpeg62-turbo|libjpeg8'
    expect liblumenkit1 "$(dpkg-deb -I "$work"/liblumenkit1_*.deb shlibs)" "^liblumenkit 1 liblumenkit1"
    # The link programs are built with lives with the headers.
    expect_paths liblumenkit-dev "$kit" "lib/.*liblumenkit\.so -> liblumenkit\.so\.1"
    expect_depends liblumenkit-dev "$(dpkg-deb -f "$work"/liblumenkit-dev_*.deb Depends)" \
        "liblumenkit1 \(= $package_version\)"
    expect liblumenkit1 "$(grep -c 'include/\|\.a$\|\.pc$\|liblumenkit\.so$\|games/' <<<"$runtime" || true)" '^0$'
fi

game=$(dpkg-deb -c "$work"/lumen-platformer_*.deb)
expect_paths lumen-platformer "$game" games/platformer libexec/platformer/platformer share/platformer/levels\.txt \
    share/platformer/data/guy\.jpg share/platformer/data/bkgd\.jpg share/platformer/errPic\.jpg \
    'share/platformer/levels/.*\.txt' 'share/platformer/tiles/.*\.png' 'share/platformer/sounds/jump\.wav' \
    share/applications/platformer\.desktop share/icons/hicolor/48x48/apps/platformer\.png \
    share/man/man6/platformer\.6\.gz
expect_documents lumen-platformer "$game"
expect_depends lumen-platformer "$(dpkg-deb -f "$work"/lumen-platformer_*.deb Depends)" \
    libsdl2-2\.0-0 libfreetype6 libfontconfig1 libpng16-16 'libjpeg62-turbo|libjpeg8' fonts-dejavu-core
# The game's package holds nothing for programmers, and the other way round.
expect lumen-platformer "$(grep -c 'include/\|\.a$\|\.pc$\|\.so' <<<"$game" || true)" '^0$'
expect liblumenkit-dev "$(grep -c 'share/platformer\|games/' <<<"$kit" || true)" '^0$'
# No made-up homepage or address.
for deb in "$work"/*.deb; do
    expect "$(basename "$deb")" "$(dpkg-deb -f "$deb" Maintainer)" '^Lumen platformer authors <authors@lumen-platformer\.invalid>$'
    [ -z "$(dpkg-deb -f "$deb" Homepage)" ] || { echo "$deb names a homepage" >&2; failures=$((failures + 1)); }
done

bash "$(dirname "$0")/lint_packages.sh" "$work"/*.deb || failures=$((failures + 1))
exit $((failures > 0))
