# add_component(NAME [USES target...])
#
# Makes a static library of every source in the current folder and below.
function(add_component name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE -fno-exceptions)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# add_shipped_library(NAME VERSION text DESCRIPTION text USES target...)
#
# Makes dist/NAME.dll (the target NAME_dll) of the current folder's sources and resources. It exports
# what the folder's exports.def lists, and nothing else.
function(add_shipped_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERSION;DESCRIPTION" "USES")
  string(REGEX MATCHALL "[0-9]+" version_numbers "${arg_VERSION}.0.0.0")
  list(SUBLIST version_numbers 0 4 version_numbers)
  list(JOIN version_numbers "," version_numbers)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in version.rc @ONLY)

  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.rc)
  add_library(${name}_dll MODULE ${sources} exports.def ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
  set_target_properties(${name}_dll PROPERTIES PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${DIST_DIR})
  target_compile_options(${name}_dll PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions>)
  target_compile_definitions(${name}_dll PRIVATE $<$<COMPILE_LANGUAGE:CXX>:LIBRARY_VERSION="${arg_VERSION}">)
  target_link_libraries(${name}_dll PRIVATE ${arg_USES})
  target_link_options(${name}_dll PRIVATE -s)

  add_test(NAME Shipping.${name}.ImportsOnlySystemLibraries
           COMMAND ${PROJECT_SOURCE_DIR}/tools/check-imports $<TARGET_FILE:${name}_dll>)
endfunction()

# Adds each folder here that has a CMakeLists.txt.
function(add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# add_panel_file(TARGET OUTPUT SOURCE...)
#
# Compiles panel sources into the panel file OUTPUT. Fonts and colours go to a font file beside it.
function(add_panel_file target output)
  cmake_path(ABSOLUTE_PATH output BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  cmake_path(GET output PARENT_PATH folder)
  cmake_path(GET output FILENAME name)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source)
    list(APPEND sources ${source})
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND env WORK_FOLDER=${folder} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:compile_panels> ${name} ${sources}
    DEPENDS compile_panels ${sources}
    COMMENT "Compiling panel file ${name}")
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

# add_copybook(PANEL_FILE_TARGET PANEL_FILE PANEL [TEMPLATE file])
#
# Runs the code generator's template (pld.cbx unless another is named) on PANEL of a panel file that
# add_panel_file makes, in the panel file's folder. The default template writes PANEL.cpy there.
function(add_copybook target panel_file panel)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "TEMPLATE" "")
  if(NOT arg_TEMPLATE)
    set(arg_TEMPLATE ${DIST_DIR}/pld.cbx)
  endif()
  cmake_path(ABSOLUTE_PATH panel_file BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  cmake_path(ABSOLUTE_PATH arg_TEMPLATE)
  cmake_path(GET panel_file PARENT_PATH folder)
  cmake_path(GET panel_file FILENAME name)
  add_custom_command(
    OUTPUT ${folder}/${panel}.cpy
    COMMAND env WORK_FOLDER=${folder} ${CMAKE_CROSSCOMPILING_EMULATOR}
            $<TARGET_FILE:generate_source> ${name} ${panel} ${arg_TEMPLATE}
    DEPENDS generate_source ${target} ${panel_file} ${arg_TEMPLATE}
    COMMENT "Generating the copybook of panel ${panel}")
endfunction()
