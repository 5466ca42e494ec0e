#!/bin/bash
# Erzeugt die Bildschirmfotos der Anleitung (doc/bilder/*.png) unter Xvfb.
#   tools/readme_bilder.sh [BAUORDNER [BILD...]]
# Mit BILD (etwa 4-gesamtansicht-en) nur diese, die anderen bleiben.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
nur=("${@:2}")
werkzeug="$bau/tests/window/fensterbilder"
[ -x "$werkzeug" ] || { echo "Erst bauen: make test (fehlt: $werkzeug)" >&2; exit 1; }
mkdir -p doc/bilder
datei=beispiele/SEGLER4.GEO
# Was das Fenster sich merkt (zuletzt geöffnete Dateien), bleibt in einem
# eigenen Ordner; die Sprache kommt aus LANGUAGE, deutsch, wenn nicht anders
# verlangt.
einstellungen=$(mktemp -d)
trap 'rm -rf "$einstellungen"' EXIT
aufnahme() {
  if [ ${#nur[@]} -gt 0 ] && [[ ! " ${nur[*]} " =~ " $2 " ]]; then return; fi
  XDG_CONFIG_HOME="$einstellungen" LANGUAGE=${sprache:-de} LC_ALL=C.UTF-8 \
    xvfb-run -a -s '-screen 0 1280x1024x24' "$werkzeug" "$1" "doc/bilder/$2.png"
  echo "doc/bilder/$2.png"
}
aufnahme einfuehrung 1-einfuehrung
aufnahme "ablauf=$datei" 2-eingabe
aufnahme "ablauf=$datei,rechnen" 3-ergebnisse
aufnahme "ablauf=$datei,rechnen,grafik,gesamt,ersatz,kenngroessen" 4-gesamtansicht
aufnahme "ablauf=$datei,wirbelgitter" 5-wirbelgitter
aufnahme "ablauf=$datei,wiegen=80:2030;950:120;akku=180" 6-wiegen
aufnahme "ablauf=$datei,wirbelgitter,wiegen=80:2030;950:120,kenngroessendialog" 7-kenngroessen
# Dasselbe Fenster auf Englisch, für den englischen Teil der Anleitung.
sprache=en aufnahme "ablauf=$datei,rechnen,grafik,gesamt,ersatz,kenngroessen" 4-gesamtansicht-en
