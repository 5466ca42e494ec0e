# Ob die Übersetzung vollständig und auf dem Stand der Quelltexte ist:
# lupdate gleicht eine Kopie im eigenen Testordner ab; danach darf kein
# Eintrag unfertig sein, und die Kopie muss der eingecheckten gleichen.
#   cmake -DLUPDATE=... -DTS=... -DQUELLEN=liste -DORDNER=... -DOPTIONEN=... -P dieses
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
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfertig "${text}")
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
