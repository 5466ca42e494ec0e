#!/bin/sh
# Die Kommandozeile mit und ohne --vlm auf derselben Datei: Laufzeit
# (hyperfine, sonst eine Schleife) und höchster Speicher (time -f %M).
cli="$1"
datei="$2"
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N --warmup 20 --runs 200 "$cli --json $datei" "$cli --json --vlm $datei"
else
  for befehl in "$cli --json $datei" "$cli --json --vlm $datei"; do
    start=$(date +%s%N)
    i=0
    while [ $i -lt 200 ]; do $befehl >/dev/null; i=$((i+1)); done
    ende=$(date +%s%N)
    echo "$befehl: $(( (ende - start) / 200000 )) µs je Lauf"
  done
fi
if [ -x /usr/bin/time ]; then
  for schalter in "" "--vlm"; do
    /usr/bin/time -f "höchster Speicher mit --json $schalter: %M KiB" "$cli" --json $schalter "$datei" >/dev/null
  done
fi
