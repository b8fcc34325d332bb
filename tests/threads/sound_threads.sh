#!/bin/sh
# Builds tests/threads/sound_threads.cpp and the kit's sound with
# ThreadSanitizer, apart from the sanitized test build, and runs it on SDL's
# dummy audio device, whose thread mixes as a real one does.
#   sound_threads.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
mkdir -p "$work"
cd "$source_dir"
c++ -std=c++17 -O1 -g -fsanitize=thread -I. $(pkg-config --cflags sdl2) -o "$work/sound_threads" \
  tests/threads/sound_threads.cpp kit/sound.cpp kit/audio/mixer.cpp kit/audio/wav_reader.cpp kit/audio/resampler.cpp \
  kit/audio/sound_file.cpp kit/audio/sound_budget.cpp kit/audio/sound_cache.cpp kit/files/picture_file.cpp kit/report/printable_text.cpp kit/image/decode_outcome.cpp \
  kit/error.cpp kit/report/error_log.cpp \
  kit/platform/audio_output.cpp kit/platform/audio_clock.cpp kit/platform/wav_recording.cpp \
  kit/platform/desktop/sdl_audio.cpp kit/platform/desktop/linux/quiet_audio_library.cpp $(pkg-config --libs sdl2) \
  -lpthread -ldl
cd "$work"
SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1" ./sound_threads "$work"
