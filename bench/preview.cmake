if(TARGET kestrova_report_ui AND TARGET kestrova_labels)
    kestrova_add_bench(bench_preview SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_preview.cpp LIBS kestrova_report_ui kestrova_labels)
    target_compile_definitions(bench_preview PRIVATE KESTROVA_LAYOUTS="${PROJECT_SOURCE_DIR}/report/layouts")
    # The preview services double of the tests answers for the operator, so nothing modal blocks the benchmark.
    target_include_directories(bench_preview PRIVATE ${PROJECT_SOURCE_DIR}/tests/report_ui)
endif()
