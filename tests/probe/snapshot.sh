#!/usr/bin/env bash
# vemko-probe over a fixed set of operations, printed as one text: each command, what it printed
# and the bytes of every file it wrote. Two trees that should behave the same give the same text:
#   tests/probe/snapshot.sh build/tests/probe/vemko-probe > before.txt
# The script fails when a file that an operation should have written is not there.
# Arguments are typed as the program's own Windows-1250 bytes. Output names are given without
# extension: the file-name window refuses a typed "." and adds the extension itself.
set -euo pipefail
probe=$(realpath "$1")
entries=$(realpath "$(dirname "$0")/../../src/formats/export_formats.cpp")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '1\r\n00:00:01,000 --> 00:00:02,500\r\nElső sor\r\n<i>második</i>\r\n\r\n2\r\n00:00:03,000 --> 00:00:03,200\r\n- Rövid?\r\n- Igen.\r\n\r\n3\r\n00:00:05,000 --> 00:00:09,000\r\nEz egy nagyon hosszú sor, amely túl hosszú egy felirathoz, ezért meg kell törni\r\n\r\n4\r\n00:00:08,000 --> 00:00:10,000\r\nJOHN: Átfedés (nevet)\r\n' | iconv -f utf-8 -t cp1250 > a.srt
printf '{25}{33}Egy\r\n{81}{100}Kettő|három\r\n{120}{170}<b>Négy</b>' | iconv -f utf-8 -t cp1250 > f.sub
printf '1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nC\r\n' > src.srt
printf '1\r\n00:00:01,000 --> 00:00:02,000\r\nAlfa\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nBéta\r\n' | iconv -f utf-8 -t cp1250 > tr.srt

run() {
  local arguments=()
  for a in "$@"; do
    arguments+=("$(printf '%s' "$a" | iconv -f utf-8 -t cp1250)")
  done
  echo "### ${arguments[*]}"
  "$probe" "${arguments[@]}" 2>&1 || echo "exit $?"
}
# The bytes of each file named; a file that is not there ends the snapshot with a failure.
files() {
  for f in "$@"; do
    if [ ! -f "$f" ]; then
      echo "--- $f: missing"
      echo "snapshot: $f was not written" >&2
      exit 1
    fi
    echo "--- $f"
    od -An -c "$f"
  done
}
{
  run read a.srt
  run read f.sub
  run read f.sub --fps 25
  run read a.srt --second tr.srt
  run save a.srt out1; files out1.srt
  run save f.sub out2; files out2.sub
  # Every entry of the export window; one that is written leaves exactly one file.
  while read -r kind entry; do
    [ -n "$entry" ] || continue
    out="exp-${entry//[^A-Za-z0-9]/_}"
    for source in a.srt f.sub; do
      [ "$source" = a.srt ] && name=$out || name=f$out
      run export "$source" "$entry" "$work/$name"
      written=("$name".*)
      if [ "$kind" = Written ]; then
        [ ${#written[@]} -eq 1 ] || { echo "--- $name.*: ${#written[@]} files"; exit 1; }
        files "${written[@]}"
      elif [ -e "${written[0]}" ]; then
        echo "--- ${written[*]}: written by an entry that writes nothing"
        exit 1
      fi
    done
  done < <(grep -o '^ *\(Written\|NotProgrammed\)("[^"]*"' "$entries" | sed 's/^ *//; s/("/ /; s/"$//')
  for cmd in append insert-before insert-after delete G split12 split22 merge merge-dialogue \
             F3 F4 italic bold underline plain cut copy paste fix break four-lines sounds dashes \
             join-short accents lower delete-empty halve half-seconds extend-half full-format; do
    run rows a.srt goto 2 $cmd
  done
  run rows a.srt shift 1,5 +
  run rows a.srt shift 00:00:01,500 +
  run rows a.srt timebase Frame timebase Time
  run rows f.sub timebase Time timebase Frame
  run rows f.sub convert 25 23,976
  run rows a.srt search Rövid -
  run rows a.srt replace-all sor SOR -
  run rows a.srt overlap check -
  run rows a.srt overlap repair -
  run rows a.srt split 2 00:00:04,000; files a\ cd1.srt a\ cd2.srt
  cp a.srt p1.srt; cp src.srt p2.srt
  run join p1.srt p2.srt 00:01:00,000 "$work/joined"; files joined.srt
  run translate src.srt --empty type Edit6 hello enter Edit6 save-translation "$work/trE"; files trE.srt
  run translate src.srt "$work/trE.srt" save-translation "$work/trE.srt"; files trE.srt
  run translate src.srt tr.srt goto F 2 type Edit6 "új sor" enter Edit6 check-translation save-both "$work/s2.srt" "$work/t2.srt"; files s2.srt t2.srt
  run translate src.srt tr.srt insert-after F delete E italic F bar F search E B
} | sed "s#$work#\$W#g" | iconv -f cp1250 -t utf-8 -c
