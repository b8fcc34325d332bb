#!/usr/bin/env bash
# Runs lintian, Debian's package checker, on the packages given, showing every
# tag it gives (with no per-tag limit); fails on any error, while warnings are
# shown and pass.
# usage: lint_packages.sh PACKAGE.deb...
set -euo pipefail
suppressed=(
    # The packages are installed from the build, never uploaded to Debian:
    # there is no request-for-packaging bug for a first changelog entry to close.
    initial-upload-closes-no-bugs
    # CPack writes postinst and postrm calling ldconfig itself for any package
    # with a library in /usr/lib; the package's ldconfig trigger is there too.
    maintscript-calls-ldconfig
)
tags=$(IFS=,; echo "${suppressed[*]}")
lintian --tag-display-limit 0 --fail-on error --suppress-tags "$tags" "$@"
