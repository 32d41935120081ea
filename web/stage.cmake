# Puts the browser build's files in SITE (run by the web_site target), afresh each time so
# that nothing of an older build stays, and precompresses each: NAME.gz (gzip -9) and NAME.br
# (brotli, best), which a host serves in place of NAME to a browser that accepts them.
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program_name "${PROGRAM}" NAME_WE)

file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}/licenser/qt")
file(COPY "${PAGE}" "${START}" "${ICON}" DESTINATION "${SITE}")
file(COPY_FILE "${NOTE}" "${SITE}/licenser.txt")
foreach(f ${program_name}.js ${program_name}.wasm qtloader.js)
  file(COPY "${program_dir}/${f}" DESTINATION "${SITE}")
endforeach()

file(COPY_FILE "${LICENSE}" "${SITE}/licenser/Vesparo-MIT.txt")
foreach(f LGPL-3.0-only.txt GPL-3.0-only.txt)
  file(COPY_FILE "${QT_LICENSES}/${f}" "${SITE}/licenser/qt/${f}")
endforeach()
file(COPY_FILE "${QT_LICENSES}/debian-copyright" "${SITE}/licenser/qt/Ophavsret-og-licenser.txt")
# The font's licence, as Debian ships it beside the font.
file(GLOB font_copyright "/usr/share/doc/fonts-liberation2/copyright")
if(font_copyright)
  file(COPY_FILE "${font_copyright}" "${SITE}/licenser/Liberation-Sans.txt")
endif()

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
foreach(f index.html vesparo_start.js ${program_name}.js ${program_name}.wasm qtloader.js licenser.txt)
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${SITE}/${f}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${SITE}/${f}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
