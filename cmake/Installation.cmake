# Einrichtung (cmake --install) und Debian-Paket (cpack -G DEB).
#
# Ziele unter dem Präfix (für das Paket /usr):
#   bin/schwerpunkt, bin/schwerpunkt-cli
#   share/schwerpunkt/beispiele/*.GEO
#   share/applications/schwerpunkt.desktop
#   share/mime/packages/schwerpunkt.xml
#   share/icons/hicolor/scalable/apps/schwerpunkt.svg
#   share/man/man1/schwerpunkt.1.gz, schwerpunkt-cli.1.gz
#   share/man/en/man1/schwerpunkt.1.gz, schwerpunkt-cli.1.gz (englisch)
#   share/doc/schwerpunkt/copyright, changelog.Debian.gz
#   share/lintian/overrides/schwerpunkt

set(SCHWERPUNKT_PAKETDATEIEN ${PROJECT_SOURCE_DIR}/packaging)

# Beide Programme bringen ihre Regel selbst mit (src/cli, src/window); die
# Einrichtungstests prüfen, dass sie im Ziel ankommen.

# Beispielmodelle; die Endung kommt in jeder Schreibweise vor.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/beispiele/
  DESTINATION ${SCHWERPUNKT_BEISPIELE_ZIEL}
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES_MATCHING REGEX "\\.[Gg][Ee][Oo]$")

# Arbeitsflächen-Einbindung nach freedesktop.org.
install(FILES ${SCHWERPUNKT_PAKETDATEIEN}/schwerpunkt.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SCHWERPUNKT_PAKETDATEIEN}/schwerpunkt.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${SCHWERPUNKT_PAKETDATEIEN}/schwerpunkt.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${SCHWERPUNKT_PAKETDATEIEN}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/schwerpunkt)
# Was lintian an diesem Paket zu Unrecht anmerkt; die Gründe stehen in der
# Datei.
install(FILES ${SCHWERPUNKT_PAKETDATEIEN}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME schwerpunkt)

# Handbuchseiten und Paketchronik, wie Debian sie will: gzip -9n (ohne Name
# und Zeit, damit das Paket reproduzierbar bleibt). Ohne gzip unkomprimiert.
find_program(SCHWERPUNKT_GZIP gzip)
set(_gepackt)
# _gepackt_einrichten(QUELLE NAME ZIELORDNER): QUELLE als NAME.gz in ZIELORDNER;
# NAME darf einen Ordner vorn haben, der nur im Bauordner gilt ("en/…").
function(_gepackt_einrichten quelle name zielordner)
  if(NOT SCHWERPUNKT_GZIP)
    get_filename_component(dateiname ${name} NAME)
    install(FILES ${quelle} DESTINATION ${zielordner} RENAME ${dateiname})
    return()
  endif()
  set(ziel ${CMAKE_CURRENT_BINARY_DIR}/gepackt/${name}.gz)
  get_filename_component(zielordner_gepackt ${ziel} DIRECTORY)
  add_custom_command(OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zielordner_gepackt}
    COMMAND ${SCHWERPUNKT_GZIP} -9n -c ${quelle} > ${ziel}
    DEPENDS ${quelle}
    COMMENT "Packe ${name}"
    VERBATIM)
  install(FILES ${ziel} DESTINATION ${zielordner})
  set(_gepackt ${_gepackt} ${ziel} PARENT_SCOPE)
endfunction()
# Die deutschen Seiten bleiben an ihrem Platz; man wählt die englischen nach
# der Sprache der Umgebung. Gleich benannt, daher je Sprache ein eigener
# Ordner für die gepackten.
foreach(seite schwerpunkt.1 schwerpunkt-cli.1)
  _gepackt_einrichten(${SCHWERPUNKT_PAKETDATEIEN}/${seite} ${seite} ${CMAKE_INSTALL_MANDIR}/man1)
  _gepackt_einrichten(${PROJECT_SOURCE_DIR}/doc/man/en/${seite} en/${seite} ${CMAKE_INSTALL_MANDIR}/en/man1)
endforeach()
# Das Paket ist nicht Debian-eigen (Version mit Paketstand), daher
# changelog.Debian; die Einträge gelten den Ständen des Pakets.
_gepackt_einrichten(${SCHWERPUNKT_PAKETDATEIEN}/changelog changelog.Debian
  ${CMAKE_INSTALL_DATADIR}/doc/schwerpunkt)
add_custom_target(gepackt ALL DEPENDS ${_gepackt})

# --- Debian-Paket ----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schwerpunkt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Paketstand zur Programmversion; jeder Stand hat seinen Eintrag in
# packaging/changelog.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Projekt Schwerpunktsermittlung")
# Debian verlangt eine Adresse beim Betreuer; das Projekt hat keine eigene,
# daher die Platzhalteradresse. Die Paketchronik nennt denselben Betreuer.
set(CPACK_PACKAGE_CONTACT "Projekt Schwerpunktsermittlung <schwerpunkt@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schwerpunktsermittlung von Flugmodellen")
# Die Kurzbeschreibung steht davor; CPack rückt die Zeilen ein und macht aus
# der Leerzeile den Absatz " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Aus dem Grundriss von Tragflügel und Höhenleitwerk, ihrem Abstand, dem
Gewicht und dem gewünschten Stabilitätsmaß berechnet das Programm den
Neutralpunkt des Modells, die Schwerpunktlage und den zulässigen
Schwerpunktbereich. Es zeichnet den Grundriss, druckt das Fenster und liest
und schreibt Geometriedateien (.GEO).

Dazu gehört schwerpunkt-cli, das dieselbe Rechnung ohne Fenster ausführt,
den Grundriss als PNG, SVG oder PDF zeichnet und die Geometrie als
Eingabedatei für das Wirbelgitterprogramm AVL schreibt.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Abhängigkeiten der Programme ermittelt dpkg-shlibdeps (Paket dpkg-dev);
# die Schrift lädt Qt erst zur Laufzeit über fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# qt6-translations-l10n: deutsche Beschriftungen der Qt-Dialoge (Datei,
# Drucken). Arbeitsflächenmenü, MIME-Datenbank und Symbolzwischenspeicher
# aktualisieren die dpkg-Auslöser von desktop-file-utils, shared-mime-info und
# hicolor-icon-theme; eigene Betreuerskripte braucht das Paket nicht.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-translations-l10n, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/pakete)
include(CPack)

# --- Prüfungen der Einrichtung ---------------------------------------------
# tests/CMakeLists.txt kennt nur die Programmteile; die Einrichtungstests
# kommen von hier.
if(SCHWERPUNKT_TESTS AND EXISTS ${PROJECT_SOURCE_DIR}/tests/packaging/CMakeLists.txt)
  add_subdirectory(tests/packaging)
endif()
