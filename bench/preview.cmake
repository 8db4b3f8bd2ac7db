if(TARGET kestrova_report_ui)
    kestrova_add_bench(bench_preview SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_preview.cpp LIBS kestrova_report_ui)
    target_compile_definitions(bench_preview PRIVATE KESTROVA_LAYOUTS="${PROJECT_SOURCE_DIR}/report/layouts")
endif()
