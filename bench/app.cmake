find_package(Qt6 REQUIRED COMPONENTS Widgets)
kestrova_add_bench(bench_app SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_app.cpp LIBS kestrova_app)
