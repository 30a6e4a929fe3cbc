#!/usr/bin/env bash
# The program in a real X server (Xvfb) as a player starts it: the window opens and the title
# plays; the audio libraries print nothing of their own (not even without a writable HOME), and
# a machine without a sound card is told so in one line; --log-sounds prints the title's music; an
# --events script that minimises the window comes back to the foreground and plays on. Skipped (77)
# without Xvfb.
# Arguments: PROGRAM (kelpo), OUT (a scratch directory).
set -u
program=$1
out=$2
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/setup installs it)"; exit 77; }
rm -rf "$out"
mkdir -p "$out"

# A display number of the server's own choosing, so that parallel runs never meet.
Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
for _ in $(seq 200); do
  [ -s "$out/display" ] && break
  sleep 0.05
done
[ -s "$out/display" ] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; exit 1; }

fail() {
  echo "$1"
  echo "--- stdout"; cat "$out/stdout"
  echo "--- stderr"; cat "$out/stderr"
  exit 1
}

# A HOME nobody can write and no XDG_RUNTIME_DIR, as on a bare account: the sound server's
# client library complains about its folders, into the debug log only.
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER -u XDG_RUNTIME_DIR DISPLAY=":$(head -1 "$out/display")" \
  HOME=/proc/kelpo-no-home XDG_DATA_HOME="$out/data" "$program" --no-jvm --store "$out/store.sqlite" --frames 60 --scale 0.5 \
  --log-sounds --screenshot "$out/window.png" >"$out/stdout" 2>"$out/stderr"
code=$?
[ "$code" -eq 0 ] || fail "kelpo exited with $code"
[ -s "$out/window.png" ] || fail "no screenshot of the window"
grep -q '^ALSA lib' "$out/stderr" && fail "the audio library printed its own errors"
grep -q 'secure directory' "$out/stderr" && fail "the sound server's library printed its own errors"
grep -qx '\[sound\] music 2239.mp3 (looping)' "$out/stdout" || fail "--log-sounds did not print the title music"
if ! ls /dev/snd/pcm* >/dev/null 2>&1; then
  [ "$(grep -c 'sound off: no audio device' "$out/stderr")" -eq 1 ] || fail "no sound card, but not one 'sound off' line"
fi
echo "the window opened; stderr:"
cat "$out/stderr"

# A minimise in an --events script: the window counts no frames while it is away, so the lines up
# to `foreground` are due at once and the run goes on to its end (it used to wait for ever). The
# script's `advance` is the time away the game's clock gets.
printf 'frames 30\nbackground\nframes 30\nadvance 12.5\nforeground\nframes 30\n' >"$out/away.drive"
timeout 60 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER DISPLAY=":$(head -1 "$out/display")" \
  XDG_DATA_HOME="$out/data" "$program" --no-jvm --store "$out/away.sqlite" --frames 60 --scale 0.5 \
  --seed 3 --clock 1767225600 --events "$out/away.drive" --record "$out/away-recorded.drive" >"$out/stdout" 2>"$out/stderr"
code=$?
[ "$code" -eq 0 ] || fail "kelpo --events with a minimise exited with $code (124: it never came back)"
grep -q '^foreground$' "$out/away-recorded.drive" || fail "the recording of the replay has no foreground"
grep -q '^advance 12.5$' "$out/away-recorded.drive" || fail "the replay's time away is not the script's"
echo "a minimise in --events came back"
