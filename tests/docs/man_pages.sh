#!/bin/sh
# The manual pages under docs/man/ format without a warning from groff, carry
# the section their file name gives, and have a NAME line that man's index
# reads (lexgrog): the checks lintian makes of installed pages.
set -u
source_dir=$1
status=0
for page in "$source_dir"/docs/man/*.[1-9]; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
  grep -q "^\.TH [^ ]* ${page##*.} " "$page" || { echo "$page: .TH names another section"; status=1; }
  lexgrog "$page" >/dev/null || { echo "$page: no NAME line that lexgrog reads"; status=1; }
done
exit $status
