# Precompiled standard headers. Most of the game's files include a few large
# standard headers (<functional>, <filesystem>, <algorithm>...), whose parsing
# took about half of a file's compile. They are compiled once instead, for
# each kind of object GCC can share one with: the libraries' (-fPIC), the
# programs' (-fPIE) and the test programs' (-fPIE, -Og, with
# GoogleTest). Every C++ target then reuses the one of its kind.
#
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON compiles each file on its own, as it
# stands (the clang-tidy run and the Debian package do). That is also the
# default under a compiler launcher (CMAKE_CXX_COMPILER_LAUNCHER): a compiler
# cache does not keep what is compiled with a precompiled header, and keeping
# every compile saves more.
if(CMAKE_CXX_COMPILER_LAUNCHER AND NOT DEFINED CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

set(wb_precompiled_std
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <functional> <map> <memory> <optional> <string> <string_view> <utility> <vector>)

# Targets that only hold a precompiled header for others to reuse: the header
# is compiled with the flags of the kind of target named. A target needs a
# source of its own; theirs is empty.
set(WB_PCH_SOURCE ${CMAKE_BINARY_DIR}/precompiled/empty.cpp)
file(CONFIGURE OUTPUT ${WB_PCH_SOURCE} CONTENT "// Only the precompiled header is built here.\n")
add_library(wbpch_library OBJECT ${WB_PCH_SOURCE})
target_precompile_headers(wbpch_library PRIVATE ${wb_precompiled_std})

add_library(wbpch_program OBJECT ${WB_PCH_SOURCE})
set_target_properties(wbpch_program PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(wbpch_program PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
target_precompile_headers(wbpch_program PRIVATE ${wb_precompiled_std})

# The test programs' (tests/CMakeLists.txt), GoogleTest's header too: their
# own files are optimised only as far as debugging allows (-Og).
find_package(GTest REQUIRED)
set(WB_TEST_COMPILE_OPTIONS -Og)
add_library(wbpch_test OBJECT ${WB_PCH_SOURCE})
set_target_properties(wbpch_test PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(wbpch_test PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${WB_TEST_COMPILE_OPTIONS})
target_link_libraries(wbpch_test PRIVATE GTest::gtest)
target_precompile_headers(wbpch_test PRIVATE ${wb_precompiled_std} <gtest/gtest.h>)

# wb_reuse_precompiled(<folder>): every C++ target made in <folder> and below
# reuses the precompiled header of its kind, unless it chose one (the test
# programs' files reuse wbpch_test).
function(wb_reuse_precompiled folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(chosen ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(target MATCHES "^wbpch_" OR chosen OR NOT sources)
      continue()
    elseif(type STREQUAL EXECUTABLE)
      target_precompile_headers(${target} REUSE_FROM wbpch_program)
    elseif(type MATCHES "^(STATIC|OBJECT|SHARED|MODULE)_LIBRARY$")
      target_precompile_headers(${target} REUSE_FROM wbpch_library)
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    wb_reuse_precompiled(${subfolder})
  endforeach()
endfunction()
