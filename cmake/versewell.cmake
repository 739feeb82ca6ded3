# SPDX-License-Identifier: GPL-3.0-or-later
# Shared build helpers.

set(VERSEWELL_WARNINGS -Wall -Wextra -Wpedantic)

# versewell_layer(NAME SOURCES... [PUBLIC_LINK libs...] [PRIVATE_LINK libs...])
# A static library whose include root is src/, so headers are included as
# "engine/split_text.h".
function(versewell_layer name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC_LINK;PRIVATE_LINK" ${ARGN})
  add_library(versewell_${name} STATIC ${L_SOURCES})
  target_include_directories(versewell_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(versewell_${name} PRIVATE ${VERSEWELL_WARNINGS})
  target_link_libraries(versewell_${name} PUBLIC ${L_PUBLIC_LINK} PRIVATE ${L_PRIVATE_LINK})
  add_library(versewell::${name} ALIAS versewell_${name})
endfunction()

# versewell_test(NAME SOURCES... LINK libs... [LABELS ...] [ENVIRONMENT ...])
# One GoogleTest executable registered with CTest test by test.
function(versewell_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK;LABELS;ENVIRONMENT" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${VERSEWELL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${T_ENVIRONMENT}"
    DISCOVERY_TIMEOUT 60)
endfunction()
