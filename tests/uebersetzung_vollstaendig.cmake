# Ob die Übersetzung vollständig und auf dem Stand der Quelltexte ist:
# lupdate gleicht eine Kopie im eigenen Testordner ab; danach darf kein
# Eintrag unfertig sein, und die Kopie muss der eingecheckten gleichen.
#   cmake -DLUPDATE=... -DLRELEASE=... -DTS=... -DQUELLEN=liste -DORDNER=... -DOPTIONEN=... -P dieses
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})
get_filename_component(name ${TS} NAME)
set(kopie ${ORDNER}/${name})
file(COPY_FILE ${TS} ${kopie})
separate_arguments(optionen UNIX_COMMAND "${OPTIONEN}")
execute_process(COMMAND ${LUPDATE} ${optionen} @${QUELLEN} -ts ${kopie}
  RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate scheiterte (${status}):\n${ausgabe}")
endif()
file(READ ${kopie} text)
# Was unfertig ist, zählt lrelease selbst, auch hinter Kommentaren; eine
# leere Übersetzung nähme es als fertig, zeigte aber die deutsche Vorlage.
execute_process(COMMAND ${LRELEASE} ${kopie} -qm ${ORDNER}/probe.qm
  RESULT_VARIABLE status OUTPUT_VARIABLE bericht ERROR_VARIABLE bericht)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease scheiterte (${status}):\n${bericht}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<[a-z]*comment>[^<]*</[a-z]*comment>[ \n]*)*<translation( type=\"unfinished\")?>[ \n]*</translation>" unfertig "${text}")
if(bericht MATCHES "Ignored [0-9]+ untranslated" OR NOT bericht MATCHES "and 0 unfinished")
  list(APPEND unfertig "lrelease: ${bericht}")
endif()
list(LENGTH unfertig anzahl)
if(anzahl GREATER 0)
  list(SUBLIST unfertig 0 20 beispiele)
  string(REPLACE ";" "\n" beispiele "${beispiele}")
  message(FATAL_ERROR "${anzahl} Texte ohne Übersetzung in ${name}, etwa:\n${beispiele}\n"
    "Abgleichen: cmake --build build --target update_translations")
endif()
file(READ ${TS} eingecheckt)
if(NOT text STREQUAL eingecheckt)
  message(FATAL_ERROR "${name} ist nicht auf dem Stand der Quelltexte (lupdate ändert sie):\n${ausgabe}\n"
    "Abgleichen: cmake --build build --target update_translations")
endif()
message(STATUS "${name} vollständig: ${ausgabe}")
