# Helpers that keep each module's sources discoverable without editing shared lists.

set(THANE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# thane_module(<target> DIRS <dir>... [DEPS <target>...])
# A static library of every .cpp below the given directories (an interface library while
# the directories hold no sources yet). Include root is the project's top directory, so
# headers are included as "engine/core/Clock.hpp".
function(thane_module target)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(${target} PRIVATE ${THANE_WARNINGS})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY THANE_MODULES ${target})
endfunction()
