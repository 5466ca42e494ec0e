# Einrichtung, Bau, Start und Tests auf einem frischen Debian 12.
#   make run    fehlende Pakete einrichten, bauen, Programm starten
#   make test   dasselbe, dann alle Tests ohne Bildschirm, danach noch einmal
#               alle Tests mit AddressSanitizer und UBSan (Ordner build-asan)
#   make deb    Debian-Paket bauen (build/pakete/schwerpunkt_*.deb)
#   make fuzz   GEO-Leser, Rechnung und Zeichnung mit libFuzzer prüfen
#               (FUZZZEIT und FUZZBILDZEIT Sekunden)
# WERROR=ON (so baut .ci/run, über die Umgebung) macht in beiden Bauordnern jede Warnung zum Fehler.

PAKETE := cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev \
          fonts-liberation2 xvfb xauth poppler-utils desktop-file-utils libxml2-utils \
          imagemagick hyperfine dpkg-dev groff-base shared-mime-info qt6-translations-l10n \
          lintian libeigen3-dev time qt6-l10n-tools qt6-tools-dev
# Nur für make fuzz: libFuzzer gibt es bei clang, nicht bei g++.
FUZZPAKETE := clang libclang-rt-14-dev
BAU    := build
ASAN   := build-asan
FUZZ   := build-fuzz
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
FUZZZEIT ?= 60
FUZZBILDZEIT ?= 30
FUZZHAENGER ?= 30
WERROR ?= OFF

# Sanitizer für den zweiten Testlauf: jede UBSan-Meldung bricht ab.
SANITIZER := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
# Auch beim Bauen nötig: die Testsuche startet die Testprogramme.
SAN_UMGEBUNG := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all pakete pakete-fuzz konfiguration bau run test test-asan deb fuzz bench clean

all: bau

# $(call werror_abgleichen,BAUORDNER): ein schon eingerichteter Bauordner
# übernimmt WERROR, wenn er es anders kennt.
define werror_abgleichen
@grep -qx 'SCHWERPUNKT_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt || \
	cmake -S . -B $(1) -DSCHWERPUNKT_WERROR=$(WERROR) >/dev/null
endef

# $(call einrichten,PAKETLISTE)
define einrichten
@fehlend=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || fehlend="$$fehlend $$p"; \
	done; \
	if [ -n "$$fehlend" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Richte fehlende Pakete ein:$$fehlend"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$fehlend; \
	  else \
	    echo "Es fehlen Pakete. Bitte als Administrator ausführen:"; \
	    echo "  sudo apt-get install -y$$fehlend"; \
	    exit 1; \
	  fi; \
	fi
endef

pakete:
	$(call einrichten,$(PAKETE))

pakete-fuzz:
	$(call einrichten,$(FUZZPAKETE))

# Präfix /usr wie im Debian-Paket: eingebaute Pfade (etwa der Ordner des
# Bildmoduls) stimmen dann im Paket.
$(BAU)/CMakeCache.txt: | pakete
	cmake -S . -B $(BAU) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DSCHWERPUNKT_WERROR=$(WERROR)

konfiguration: pakete $(BAU)/CMakeCache.txt
	$(call werror_abgleichen,$(BAU))

bau: konfiguration
	cmake --build $(BAU) -j $(JOBS)

run: bau
	./$(BAU)/src/window/schwerpunkt

test: bau
	cd $(BAU) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan

$(ASAN)/CMakeCache.txt: | pakete
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$(SANITIZER)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZER)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZER)" -DSCHWERPUNKT_WERROR=$(WERROR)

test-asan: pakete $(ASAN)/CMakeCache.txt
	$(call werror_abgleichen,$(ASAN))
	$(SAN_UMGEBUNG) cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen $(SAN_UMGEBUNG) ctest --output-on-failure -j $(JOBS)

deb: bau
	cd $(BAU) && cpack -G DEB
	@ls -1 $(BAU)/pakete/*.deb

# Eine Eingabe, die länger als FUZZHAENGER Sekunden läuft, gilt als Hänger und
# ist ein Fund wie ein Absturz.
fuzz: pakete pakete-fuzz
	cmake -S fuzz -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DSCHWERPUNKT_WERROR=$(WERROR)
	cmake --build $(FUZZ) --target geo_fuzz grundriss_fuzz -j $(JOBS)
	@cd $(FUZZ) && mkdir -p funde && \
	for lauf in geo_fuzz:$(FUZZZEIT) grundriss_fuzz:$(FUZZBILDZEIT); do \
	  ziel=$${lauf%%:*}; zeit=$${lauf#*:}; \
	  mkdir -p korpus-$$ziel && cp $(CURDIR)/beispiele/*.GEO $(CURDIR)/fuzz/korpus/* korpus-$$ziel/; \
	  echo "== $$ziel: $$zeit s, Funde in $(FUZZ)/funde/"; \
	  $(SAN_UMGEBUNG) ./$$ziel -max_total_time=$$zeit -timeout=$(FUZZHAENGER) -dict=$(CURDIR)/fuzz/geo.dict \
	    -artifact_prefix=funde/ -print_final_stats=1 korpus-$$ziel >$$ziel.log 2>&1; \
	  status=$$?; \
	  grep -E '^(INFO: Seed|Done)|ERROR|SUMMARY|Verstoß' $$ziel.log; \
	  n=$$(sed -n 's/^stat::number_of_executed_units: *//p' $$ziel.log); \
	  echo "$$ziel: $${n:-0} Ausführungen"; \
	  [ $$status = 0 ] || { echo "$$ziel fand einen Fehler, siehe $(FUZZ)/$$ziel.log"; exit $$status; }; \
	done

bench: pakete
	cmake -S . -B $(BAU)-bench -DCMAKE_BUILD_TYPE=Release -DSCHWERPUNKT_BENCH=ON
	cmake --build $(BAU)-bench -j $(JOBS)
	cmake --build $(BAU)-bench --target bench

clean:
	rm -rf $(BAU) $(BAU)-bench $(ASAN) $(FUZZ)
