#!/usr/bin/env bash
# The Java host's dialogs in a real X session as a player meets them: Xvfb with a window
# manager (openbox), keys and clicks through xdotool, the stacking order from the window
# manager's _NET_CLIENT_LIST_STACKING.
# 1. On a store whose language is Japanese, Escape on the title opens the exit question in
#    Japanese; a click on the game window leaves the dialog in front of it.
# 2. A store that cannot be written is said in a dialog at the start (in the device language on
#    a store nothing could be read from); choosing Quit ends the run with 1 before the game starts.
# 3. The tweet bonus: the offer's first button hands the tweet over, the game goes to the
#    background while a "Tweet sent" dialog stands in front, and closing it brings the game back.
# Skipped (77) without Xvfb, openbox, xdotool or xprop. Arguments: PROGRAM (kelpo), DRIVER
# (kelpo-drive, to prepare the store), OUT (a scratch directory).
set -u
program=$1
driver=$2
out=$3
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup installs it)"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT
# A display number of the server's own choosing, so that parallel runs never meet.
Xvfb -displayfd 3 -screen 0 800x1200x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$out/display" ] && break
  sleep 0.05
done
[ -s "$out/display" ] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$out/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
openbox --config-file /dev/null >"$out/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start:"; cat "$out/openbox.log"; exit 1; }

fail() {
  echo "$1"
  for f in "$out"/*.stdout "$out"/*.stderr; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  xprop -root _NET_CLIENT_LIST_STACKING
  exit 1
}
# The id of the first window with exactly this title, waiting up to 30 s for it.
window_named() {
  for _ in $(seq 300); do
    local id
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# The managed windows from bottom to top, as decimal ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr ',' '\n' | while read -r id; do
    [ -n "$id" ] && printf '%d\n' "$id"
  done
}
# True when window $1 is stacked above window $2.
above() {
  local order
  order=$(stacking)
  local a b
  a=$(echo "$order" | grep -nx "$1" | cut -d: -f1)
  b=$(echo "$order" | grep -nx "$2" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

# -- 1. The exit question, in Japanese, stays in front -------------------------------------------
printf 'set setting_lang_type int 1\nset TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset only_one_start_flg int 1\n' \
  | "$driver" --render none --no-jvm --store "$out/ja.sqlite" >/dev/null 2>"$out/prepare.stderr" \
  || fail "preparing the store failed"
"$program" --store "$out/ja.sqlite" --scale 0.5 --lang en >"$out/exit.stdout" 2>"$out/exit.stderr" &
game_pid=$!
pids+=($game_pid)
game=$(window_named Kelpo) || fail "the game window did not open"
sleep 3  # past the splash, on the title
xdotool windowactivate --sync "$game" key Escape 2>/dev/null
dialog=$(window_named 'ゲームの終了') || fail "no exit question titled in Japanese"
grep -qF '[host] exit question: ゲームの終了 / ゲームを終了しますか？ [終了する, 続ける]' "$out/exit.stdout" \
  || fail "the exit question's words are not Japanese"
above "$dialog" "$game" || fail "the exit question opened behind the game"
xdotool mousemove --window "$game" 100 400 click 1
sleep 1
above "$dialog" "$game" || fail "a click on the game window sent the exit question behind it"
# Stay (the second button): the question goes, the game plays on.
xdotool windowactivate --sync "$dialog" key Tab key space 2>/dev/null
for _ in $(seq 50); do
  xdotool search --name '^ゲームの終了$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --name '^ゲームの終了$' >/dev/null 2>&1 && fail "Stay did not close the exit question"
kill -TERM "$game_pid"
wait "$game_pid"
code=$?
[ "$code" -eq 0 ] || fail "kelpo exited with $code after staying and a SIGTERM"

# -- 2. A store that cannot be written: the question, and Quit -----------------------------------
touch "$out/a-file"
"$program" --store "$out/a-file/UserDefault.sqlite" --scale 0.5 --lang ja >"$out/store.stdout" 2>"$out/store.stderr" &
game_pid=$!
pids+=($game_pid)
question=$(window_named '進みぐあいを保存できません') || fail "no question about the store, in Japanese"
grep -qF "$out/a-file/UserDefault.sqlite" "$out/store.stdout" || fail "the question does not name the store"
grep -qF "$out/a-file is a file, not a folder" "$out/store.stdout" || fail "the question does not say why"
xdotool windowactivate --sync "$question" key Tab key space 2>/dev/null  # Quit, the second button
wait "$game_pid"
code=$?
[ "$code" -eq 1 ] || fail "Quit ended the run with $code, not 1"
grep -q 'kelpo: quit: the store .* cannot be written' "$out/store.stderr" || fail "Quit was not said"
# -- 3. The trip to the tweet app ------------------------------------------------------------------
printf 'set TUTORIAL_MODE_FLG int 0\nset TUTORIAL_COMP_FLG int 1\nset only_one_start_flg int 1\n' \
  | "$driver" --render none --no-jvm --store "$out/tweet.sqlite" >/dev/null 2>"$out/prepare.stderr" \
  || fail "preparing the store failed"
"$program" --store "$out/tweet.sqlite" --scale 0.5 --lang en --record "$out/tweet.drive" \
  >"$out/tweet.stdout" 2>"$out/tweet.stderr" &
game_pid=$!
pids+=($game_pid)
game=$(window_named Kelpo) || fail "the game window did not open"
sleep 3
xdotool mousemove --window "$game" 160 418 click 1  # the title: into the aquarium
sleep 2
xdotool mousemove --window "$game" 30 30 click 1    # the tweet button, top left
offer=$(window_named '☆★Tweet Bonus★☆') || fail "no tweet offer"
xdotool windowactivate --sync "$offer" key space 2>/dev/null    # its first button: tweet
sent=$(window_named 'Tweet sent') || fail "no dialog for the tweet app"
above "$sent" "$game" || fail "the tweet app's stand-in opened behind the game"
xdotool windowactivate --sync "$sent" key space 2>/dev/null
sleep 1
kill -TERM "$game_pid"
wait "$game_pid"
code=$?
[ "$code" -eq 0 ] || fail "kelpo exited with $code after the tweet"
grep -Pzq 'host AndTwitterNotInstall 0\n(frames [0-9]+\n)?background\n(advance [0-9.e+-]+\n)?foreground\n' "$out/tweet.drive" \
  || fail "the game did not go to the background and back after the tweet: $(cat "$out/tweet.drive")"
echo "the dialogs stayed in front and spoke Japanese; the tweet's trip went and came back"
