kestrova_add_fuzzer(fuzz_template SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_template.cpp LIBS kestrova_report)
kestrova_add_fuzzer(fuzz_script SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_script.cpp LIBS kestrova_reportfuncs)
kestrova_add_fuzzer(fuzz_page_archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_page_archive.cpp LIBS kestrova_report_render)
kestrova_add_fuzzer(fuzz_layout_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_layout_geometry.cpp LIBS kestrova_report_render)
