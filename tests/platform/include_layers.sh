#!/bin/sh
# The platform's files include only headers of their own layer or below (the
# layers of kit/platform/README.md). A .cpp file stands in the layer of the
# header of its name in its folder, else in the top layer; a header of no
# layer fails, so a new one is placed before it is used.
set -u
status=0

layer_of() {
  case $1 in
    platform.h) echo 1 ;;
    settings.h | text_input.h | controller_keys.h | font_match.h | shipped_fonts.h) echo 2 ;;
    wav_recording.h | audio_clock.h) echo 2 ;;
    internal.h | window_record.h | */desktop_window.h) echo 3 ;;
    pump_timing.h | message_queue.h | held_keys.h | key_repeat.h) echo 4 ;;
    input_script.h | script_reader.h | raster.h | fonts.h) echo 4 ;;
    display.h | desktop_events.h | audio_device.h | audio_output.h | desktop/*.h | web/*.h) echo 5 ;;
    *.cpp) if [ -f "${1%.cpp}.h" ]; then layer_of "${1%.cpp}.h"; else echo 6; fi ;;
    *) echo 0 ;;
  esac
}

cd "$1/kit/platform" || exit 1
for file in *.h *.cpp desktop/*.h desktop/*.cpp desktop/*/*.h desktop/*/*.cpp web/*.h web/*.cpp; do
  own=$(layer_of "$file")
  [ "$own" -gt 0 ] || { echo "$file: in no layer"; status=1; }
  for header in $(sed -n 's|^#include "kit/platform/\(.*\)"|\1|p' "$file"); do
    theirs=$(layer_of "$header")
    [ "$theirs" -gt 0 ] || { echo "$file includes $header, in no layer"; status=1; }
    [ "$theirs" -le "$own" ] || { echo "$file (layer $own) includes $header (layer $theirs)"; status=1; }
  done
done
exit $status
