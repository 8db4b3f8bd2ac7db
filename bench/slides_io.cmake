kestrova_add_bench(bench_slides_io SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_slides_io.cpp LIBS kestrova_slides)
