kestrova_add_fuzzer(fuzz_settings_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_settings_file.cpp LIBS kestrova_common)
kestrova_add_fuzzer(fuzz_line_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_line_reader.cpp LIBS kestrova_common)
kestrova_add_fuzzer(fuzz_output_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_output_file.cpp LIBS kestrova_common)
