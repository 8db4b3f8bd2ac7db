if(TARGET kestrova_report_render)
    kestrova_add_bench(bench_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp LIBS kestrova_report_render kestrova_labels)
    target_compile_definitions(bench_render PRIVATE KESTROVA_LAYOUTS="${PROJECT_SOURCE_DIR}/report/layouts")
endif()
