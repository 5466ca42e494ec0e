# Benchmark des Wirbelgitters: eine vollständige Rechnung im Prozess.
add_executable(wirbelgitter_bench ${CMAKE_CURRENT_LIST_DIR}/wirbelgitter_bench.cpp)
target_link_libraries(wirbelgitter_bench PRIVATE kern benchmark::benchmark)
target_compile_definitions(wirbelgitter_bench PRIVATE QUELLVERZEICHNIS="${PROJECT_SOURCE_DIR}")
list(APPEND SCHWERPUNKT_BENCH_BEFEHLE COMMAND $<TARGET_FILE:wirbelgitter_bench>)
list(APPEND SCHWERPUNKT_BENCH_ZIELE wirbelgitter_bench)
# Der ganze Prozess der Kommandozeile mit --vlm neben dem ohne.
list(APPEND SCHWERPUNKT_BENCH_BEFEHLE
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/wirbelgitter_cli.sh $<TARGET_FILE:schwerpunkt-cli>
          ${PROJECT_SOURCE_DIR}/beispiele/SEGLER5.GEO)
