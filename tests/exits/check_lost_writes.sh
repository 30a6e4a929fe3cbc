#!/usr/bin/env bash
# A run that could not write what it was asked to write exits non-zero and says what was lost:
# the driver's JSON lines, the store's changes (a file size limit stands in for a full disk), a
# desktop recording; and a script that is a folder is refused rather than run as an empty one.
# Usage: check_lost_writes.sh KELPO_DRIVE KELPO SCRATCH_DIR
set -u
drive=$1 kelpo=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
failures=0

# expect NAME WANTED_EXIT STDERR_PATTERN COMMAND...: runs the command with stderr in a file.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 3
  "$@" 2>"$out/$name.err"
  local code=$?
  if [ "$code" -ne "$want" ] || { [ -n "$pattern" ] && ! grep -Eq "$pattern" "$out/$name.err"; }; then
    echo "FAIL $name: exit $code (want $want), stderr:"; cat "$out/$name.err"
    failures=$((failures + 1))
  else
    echo "ok   $name: exit $code"
  fi
}

drive_quiet() { "$drive" --render none --no-jvm "$@"; }

# Standard output that takes nothing (a full disk).
expect stdout_full 1 'kelpo-drive: cannot write to standard output: No space left on device' \
  sh -c 'printf "launch\ndump store\n" | "$0" --render none --no-jvm >/dev/full' "$drive"

# A store that takes its first start, then no more: a 32 KiB file size limit lets the store open
# and fills up after a few flushes. The lost changes are counted and the exit is 1.
printf 'launch\nwait 1\n' | drive_quiet --store "$out/full.sqlite" >/dev/null 2>&1
sets=$(printf 'launch\n'; for i in $(seq 1 20); do printf 'set LOST_%02d int %d\n' "$i" "$i"; done)
expect store_full 1 "kelpo-drive: [0-9]+ changes of this run did not reach the store $out/full.sqlite" \
  bash -c 'ulimit -f 32; trap "" XFSZ; printf "%s\n" "$1" | "$0" --render none --no-jvm --store "$2" >/dev/null' \
  "$drive" "$sets" "$out/full.sqlite"
# What did reach the store is still there, and the store still opens.
if ! printf 'dump store LOST_01\n' | drive_quiet --store "$out/full.sqlite" | grep -q '"LOST_01"'; then
  echo "FAIL store_full: the changes flushed before the disk filled are gone"; failures=$((failures + 1))
fi

# The same store without the limit: every change reaches it and the exit is 0.
expect store_room 0 '' sh -c 'printf "%s\n" "$1" | "$0" --render none --no-jvm --store "$2" >/dev/null' \
  "$drive" "$sets" "$out/room.sqlite"

# A folder given as the script.
expect script_folder 2 "kelpo-drive: cannot read script $out: it is a directory" drive_quiet "$out"

# A desktop recording to a full disk.
expect record_full 1 'kelpo: the recording /dev/full cannot be written' \
  "$kelpo" --offscreen --no-jvm --frames 3 --store "$out/desktop.sqlite" --record /dev/full

[ "$failures" -eq 0 ]
