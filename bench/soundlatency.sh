#!/usr/bin/env bash
# How soon the snap is heard after the game asks for it, through a private
# PulseAudio server with a silent output that is recorded; and how long
# asking for a sound holds the game up while that server is frozen or gone.
# Usage: bench/soundlatency.sh [BUILD_DIR] [TIMES]     (BUILD_DIR: the bench build)
# Needs: pulseaudio, parec (Debian: pulseaudio, pulseaudio-utils).
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
times=${2:-20}
work=$(mktemp -d)
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    --load="module-null-sink sink_name=rec" \
    --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" >/dev/null 2>&1 &
server=$!
disown "$server" # ended by the program: no word from the shell about it
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -S "$work/native" ] && break; sleep 0.05; done
export PULSE_SERVER=unix:$work/native
# Then how long the game's thread is held up asking for sounds while the
# server is frozen, and once it is gone (the program freezes and ends it).
"$build/bench/tanapiko_soundlatency" "$build/plugins/libtanapiko-sound.so" "$times" "$server"
