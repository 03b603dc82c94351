# One library per layer of the game, each with its own include surface.
#
# Sources are included as "engine/stage.h", "platform/store/values.h" and so
# on, from the source root. A layer's library does not publish the whole root:
# it publishes a folder of the build tree that holds only a link to its own
# folder (build/layers/<target>/<folder>). A file therefore finds the headers
# of its own layer and of the layers it links, and nothing else: an include
# against the direction of the layers fails to compile.

# wb_layer(<target> <folder> <STATIC|OBJECT|SHARED|INTERFACE> [RECURSE])
# Builds every .cpp directly in <folder> (and below it with RECURSE), so a new
# file in an existing folder needs no change here; an INTERFACE layer is
# headers only.
function(wb_layer target folder type)
  cmake_parse_arguments(PARSE_ARGV 3 layer "RECURSE" "" "")
  set(pattern ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(layer_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
  endif()
  add_library(${target} ${type} ${sources})

  set(surface ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${surface}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${surface}/${folder} SYMBOLIC)
  if(type STREQUAL INTERFACE)
    target_include_directories(${target} INTERFACE ${surface})
  else()
    target_include_directories(${target} PUBLIC ${surface})
  endif()
endfunction()
