#!/bin/sh
# Die Kommandozeile mit und ohne --vlm auf derselben Datei: Laufzeit
# (hyperfine) und, wo es /usr/bin/time gibt, der höchste Speicher.
cli="$1"
datei="$2"
hyperfine -N --warmup 20 --runs 200 "$cli --json $datei" "$cli --json --vlm $datei"
if [ -x /usr/bin/time ]; then
  for schalter in "" "--vlm"; do
    /usr/bin/time -f "höchster Speicher mit --json $schalter: %M KiB" "$cli" --json $schalter "$datei" >/dev/null
  done
fi
