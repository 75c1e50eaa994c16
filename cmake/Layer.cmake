# Sources are found by folder, so a new class needs no entry in any list.

set(TREVANTO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDERS ... [EXCEPT regex] [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...])
#
# A layer is linked object by object rather than as an archive: component classes register
# themselves, and a linker would drop those that only content refers to.
function(add_layer name)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
  find_sources(sources ${arg_FOLDERS})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
  if(NOT sources)
    return()
  endif()
  add_library(${name}_objects OBJECT ${sources})
  target_link_libraries(${name}_objects PRIVATE ${arg_PUBLIC} ${arg_PRIVATE})
  target_precompile_headers(${name}_objects PRIVATE ${TREVANTO_COMMON_HEADERS} ${arg_PRECOMPILE})
  target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  foreach(library IN LISTS arg_PRIVATE)
    target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
endfunction()

# find_library_target(NAME module...) makes the pkg-config modules available as PkgConfig::NAME.
function(find_library_target name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()
