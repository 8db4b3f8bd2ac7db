kestrova_add_fuzzer(fuzz_id_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_id_file.cpp LIBS kestrova_slides)
kestrova_add_fuzzer(fuzz_csv_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_csv_file.cpp LIBS kestrova_slides)
