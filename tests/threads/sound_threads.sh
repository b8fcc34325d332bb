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
  tests/threads/sound_threads.cpp kit/sound.cpp kit/mixer.cpp kit/wav_reader.cpp kit/resampler.cpp \
  kit/sound_file.cpp kit/sound_budget.cpp kit/sound_cache.cpp kit/picture_file.cpp kit/printable_text.cpp kit/decode_outcome.cpp \
  kit/error.cpp kit/error_log.cpp \
  kit/platform/audio_output.cpp kit/platform/audio_clock.cpp kit/platform/wav_recording.cpp \
  kit/platform/desktop/sdl_audio.cpp kit/platform/desktop/linux/quiet_audio_library.cpp $(pkg-config --libs sdl2) \
  -lpthread -ldl
cd "$work"
SDL_AUDIODRIVER=dummy TSAN_OPTIONS="halt_on_error=1" ./sound_threads "$work"
