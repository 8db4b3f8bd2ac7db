kestrova_add_bench(bench_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_script.cpp LIBS kestrova_script)
