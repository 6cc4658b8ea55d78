# COBOL programs: translated to C by the host's GnuCOBOL, then cross-compiled like everything else.

find_program(COBC cobc REQUIRED)
set(COBOL_RUNTIME "" CACHE PATH "Where tools/build-cobol-runtime put the COBOL run-time library")
if(NOT EXISTS ${COBOL_RUNTIME}/include/libcob.h)
  message(FATAL_ERROR "The COBOL run-time library is missing. Configure with tools/build.")
endif()

# add_cobol_program(NAME SOURCE [STDCALL] [COPYBOOKS file...])
#
# Makes NAME.exe. COPY finds the copybooks beside the source and in examples/copybooks/, and those listed
# as COPYBOOKS, which may be made by the build.
#
# STDCALL is for a program whose every CALL has that convention. The host's translator warns of it
# and leaves it out, so it is put into the C text afterwards.
function(add_cobol_program name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "STDCALL" "" "COPYBOOKS")
  if(arg_STDCALL)
    set(allow_stdcall -Wno-additional)
    set(restore_stdcall COMMAND sed -i "/call_.*[.]func/s/(\\*)(/(__stdcall *)(/" ${name}.c)
  endif()
  cmake_path(ABSOLUTE_PATH source)
  cmake_path(GET source PARENT_PATH folder)
  set(shared_copybooks ${PROJECT_SOURCE_DIR}/examples/copybooks)
  file(GLOB copybooks CONFIGURE_DEPENDS ${folder}/*.cpy ${shared_copybooks}/*.cpy)
  set(made_folders)
  foreach(made IN LISTS arg_COPYBOOKS)
    cmake_path(ABSOLUTE_PATH made BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    cmake_path(GET made PARENT_PATH made_folder)
    list(APPEND made_folders -I ${made_folder})
    list(APPEND copybooks ${made})
  endforeach()
  add_custom_command(
    OUTPUT ${name}.c
    COMMAND ${COBC} -x -C -Wall -Werror ${allow_stdcall} -I ${folder} -I ${shared_copybooks} ${made_folders}
            -o ${name}.c ${source}
    ${restore_stdcall}
    VERBATIM
    DEPENDS ${source} ${copybooks}
    COMMENT "Translating COBOL program ${name}")
  add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/${name}.c)
  target_compile_definitions(${name} PRIVATE COB_EXPIMP=extern)
  target_compile_options(${name} PRIVATE -w)
  target_include_directories(${name} PRIVATE ${COBOL_RUNTIME}/include)
  target_link_libraries(${name} PRIVATE ${COBOL_RUNTIME}/lib/libcob.a ${COBOL_RUNTIME}/lib/libgmp.a)
endfunction()

# add_cobol_test(SOURCE [PRELOAD library] [STDCALL])
#
# A COBOL program that passes by ending with return code 0. CALL finds an entry that is named like
# its DLL by itself; for any other entry, name the DLL (without ".dll") as PRELOAD.
function(add_cobol_test source)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRELOAD" "")
  cmake_path(GET source STEM name)
  add_cobol_program(${name} ${source} ${arg_UNPARSED_ARGUMENTS})
  add_test(NAME Cobol.${name} COMMAND ${name})
  if(arg_PRELOAD)
    set_tests_properties(Cobol.${name} PROPERTIES ENVIRONMENT COB_PRE_LOAD=${arg_PRELOAD})
  endif()
endfunction()
