# Führt einen Fall eines Testprogramms als unprivilegierter Benutzer aus:
#   cmake -DPROGRAMM=<testprogramm> -DFALL=<Suite.Fall> -P unprivilegiert.cmake
# Als root gelten Datei- und Ordnerrechte nicht, so dass ein Fall, der sie
# prüft, im gewöhnlichen Lauf übersprungen wird. Hier läuft er als nobody mit
# einer Kopie des Programms in einem eigenen Ordner, den nobody erreicht.
set(benutzer nobody)
set(gruppe nogroup)

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  message("Übersprungen: der Testlauf ist nicht root, ${FALL} prüft die Rechte dort schon selbst.")
  return()
endif()
find_program(setpriv setpriv)
execute_process(COMMAND id -u ${benutzer} RESULT_VARIABLE ohne_benutzer OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND getent group ${gruppe} RESULT_VARIABLE ohne_gruppe OUTPUT_QUIET ERROR_QUIET)
if(NOT setpriv OR ohne_benutzer OR ohne_gruppe)
  message("Übersprungen: kein unprivilegierter Benutzer ${benutzer}:${gruppe} oder kein setpriv "
          "(util-linux); als root lässt sich ${FALL} nicht prüfen.")
  return()
endif()

# /tmp statt TMPDIR: den Ordner muss nobody erreichen können.
execute_process(COMMAND mktemp -d /tmp/schwerpunkt-unprivilegiert.XXXXXX
                OUTPUT_VARIABLE ordner OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mktemp schlug fehl")
endif()
get_filename_component(name ${PROGRAMM} NAME)
file(COPY ${PROGRAMM} DESTINATION ${ordner})
file(MAKE_DIRECTORY ${ordner}/tmp)
execute_process(COMMAND chown -R ${benutzer}:${gruppe} ${ordner})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${ordner}/tmp HOME=${ordner}
          ${setpriv} --reuid=${benutzer} --regid=${gruppe} --clear-groups
          ${ordner}/${name} --gtest_filter=${FALL}
  WORKING_DIRECTORY ${ordner}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE ausgabe)
file(REMOVE_RECURSE ${ordner})
message("${ausgabe}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FALL} als ${benutzer}: Status ${status}")
endif()
# Auch als nobody übersprungen oder gar nicht gefunden zählt nicht.
string(FIND "${ausgabe}" "[       OK ] ${FALL} " gelaufen)
if(gelaufen EQUAL -1)
  message(FATAL_ERROR "${FALL} lief als ${benutzer} nicht durch")
endif()
