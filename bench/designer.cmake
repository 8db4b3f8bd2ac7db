if(TARGET kestrova_report_ui)
    kestrova_add_bench(bench_designer SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_designer.cpp LIBS kestrova_report_ui)
endif()
