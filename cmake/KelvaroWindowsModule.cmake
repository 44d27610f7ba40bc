# kelvaro_add_windows_module(NAME <name> LIBS <targets...> SOURCES <files...> RESOURCE_DESCRIPTION <file>)
# A Windows plug-in module as the host loads it, in the folder of the programs and DLLs:
#   <name>.dpm       the DLL; the module-definition file among SOURCES gives its exports
#   <name>.dpm.rsr   its resource file, written by kelvaro-rsr from the description
function(kelvaro_add_windows_module)
  cmake_parse_arguments(ARG "" "NAME;RESOURCE_DESCRIPTION" "LIBS;SOURCES" ${ARGN})
  add_library(${ARG_NAME} SHARED ${ARG_SOURCES})
  kelvaro_warnings(${ARG_NAME})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  set_target_properties(${ARG_NAME} PROPERTIES PREFIX "" SUFFIX ".dpm")

  set(resource_file ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ARG_NAME}.dpm.rsr)
  add_custom_command(OUTPUT ${resource_file}
    COMMAND kelvaro-rsr ${ARG_RESOURCE_DESCRIPTION} ${resource_file}
    DEPENDS ${ARG_RESOURCE_DESCRIPTION} kelvaro-rsr
    COMMENT "Writing ${ARG_NAME}.dpm.rsr" VERBATIM)
  add_custom_target(${ARG_NAME}_resource_file DEPENDS ${resource_file})
  add_dependencies(${ARG_NAME} ${ARG_NAME}_resource_file)
  set_target_properties(${ARG_NAME} PROPERTIES KELVARO_RESOURCE_FILE ${resource_file})
endfunction()
