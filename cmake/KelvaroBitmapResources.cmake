# kelvaro_add_bitmap_resources(<target> FOLDER <dir> NUMBERS <n>...)
# Embeds <dir>/bmpNNNNN.png as bitmap resource NNNNN of a Windows program or library, the way
# the GDI back end of the toolkit finds numbered bitmaps.
function(kelvaro_add_bitmap_resources target)
  cmake_parse_arguments(ARG "" "FOLDER" "NUMBERS" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-bitmaps)
  set(script "")
  set(bitmaps "")
  foreach(number ${ARG_NUMBERS})
    string(LENGTH "${number}" digits)
    math(EXPR padding "5 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    set(name bmp${zeros}${number})
    add_custom_command(OUTPUT ${folder}/${name}.bmp
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND kelvaro-bitmap-resource ${ARG_FOLDER}/${name}.png ${folder}/${name}.bmp
      DEPENDS ${ARG_FOLDER}/${name}.png kelvaro-bitmap-resource
      VERBATIM)
    string(APPEND script "${number} BITMAP \"${folder}/${name}.bmp\"\n")
    list(APPEND bitmaps ${folder}/${name}.bmp)
  endforeach()
  file(GENERATE OUTPUT ${folder}/bitmaps.rc CONTENT "${script}")
  set_source_files_properties(${folder}/bitmaps.rc PROPERTIES OBJECT_DEPENDS "${bitmaps}")
  target_sources(${target} PRIVATE ${folder}/bitmaps.rc)
endfunction()
