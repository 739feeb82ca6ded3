# SPDX-License-Identifier: GPL-3.0-or-later
# Each layer under src/ sees only the headers of the layers below it:
#
#   app                                           6
#   practice_panels                               5
#   progress                                      4
#   interaction, collection, settings_panels,
#   export, part, recite                          3  (none sees another;
#                                                     recite: QtCore and
#                                                     Qt Multimedia only)
#   widgets, settings, drill                      2  (none sees another)
#   storage                                       1
#   engine                                        0
#
# Every layer's include root is src/, so the compiler alone would let a file
# in engine/ include "app/main_window.h"; this check refuses it. It scans every
# #include "<layer>/..." of every file under src/<layer>/ and fails on an
# include of the same rank or above (other than the file's own layer) and on
# a folder under src/ that the table above does not name.
#
# Included from the top-level CMakeLists.txt, it runs at every configure.
# Run on its own (the test build.Layering does so at test time):
#   cmake -DVERSEWELL_SOURCE_DIR=<checkout> -P cmake/layering.cmake

set(VERSEWELL_LAYER_RANKS
  engine 0
  storage 1
  widgets 2 settings 2 drill 2
  interaction 3 collection 3 settings_panels 3 export 3 part 3 recite 3
  progress 4
  practice_panels 5
  app 6)

function(versewell_layer_rank layer out)
  list(FIND VERSEWELL_LAYER_RANKS ${layer} at)
  if(at EQUAL -1)
    set(${out} "" PARENT_SCOPE)
  else()
    math(EXPR at "${at} + 1")
    list(GET VERSEWELL_LAYER_RANKS ${at} rank)
    set(${out} ${rank} PARENT_SCOPE)
  endif()
endfunction()

function(versewell_check_layering root)
  set(problems "")
  file(GLOB layers LIST_DIRECTORIES true RELATIVE ${root}/src ${root}/src/*)
  foreach(layer IN LISTS layers)
    if(NOT IS_DIRECTORY ${root}/src/${layer})
      continue()
    endif()
    versewell_layer_rank(${layer} rank)
    if(rank STREQUAL "")
      string(APPEND problems "\n  src/${layer}/ is not a known layer: give it a rank in cmake/layering.cmake")
      continue()
    endif()
    file(GLOB_RECURSE files RELATIVE ${root}
      ${root}/src/${layer}/*.h ${root}/src/${layer}/*.hpp ${root}/src/${layer}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${root}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*$" "\\1" used "${line}")
        if(used STREQUAL layer)
          continue()
        endif()
        versewell_layer_rank(${used} usedRank)
        if(usedRank STREQUAL "")
          continue()  # not a layer (a header beside the file, a generated one)
        endif()
        if(NOT usedRank LESS rank)
          string(STRIP "${line}" line)
          string(APPEND problems "\n  ${file}: ${line} (${layer} may only include layers below it)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Includes that break the layering:${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT VERSEWELL_SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DVERSEWELL_SOURCE_DIR=<checkout> -P cmake/layering.cmake")
  endif()
  versewell_check_layering(${VERSEWELL_SOURCE_DIR})
else()
  versewell_check_layering(${PROJECT_SOURCE_DIR})
endif()
