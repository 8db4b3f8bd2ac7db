if(TARGET kestrova_report_ui)
    kestrova_add_bench(bench_designer SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_designer.cpp LIBS kestrova_report_ui)
    # The designer's dialogs double of the tests answers for the operator, so nothing modal blocks the benchmark.
    target_include_directories(bench_designer PRIVATE ${PROJECT_SOURCE_DIR}/tests/report_ui)
endif()
