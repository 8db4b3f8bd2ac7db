kestrova_add_bench(bench_slides SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_slides.cpp LIBS kestrova_slides)
