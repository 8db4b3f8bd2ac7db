if(TARGET kestrova_barcode)
    kestrova_add_bench(bench_barcode SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_barcode.cpp LIBS kestrova_barcode)
endif()
