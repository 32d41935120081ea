# Stages what the installer and the zip hold, in STAGE:
#   Vesparo.exe             the program, stripped of its symbols
#   Licenser.txt            the note on licences and sources (licenser.txt.in), in Danish,
#                           UTF-8 with a byte order mark so that NSIS and Notepad read it so
#   licenser/               the licence texts it names
# Called by CMakeLists.txt with EXE, STRIP, STAGE, QT (the static Qt's folder), QT_VERSION,
# NOTE, VERSION, MAKER, HOMEPAGE and LICENSE.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/licenser/qt)
execute_process(COMMAND ${STRIP} -o ${STAGE}/Vesparo.exe ${EXE} COMMAND_ERROR_IS_FATAL ANY)

# Texts for Windows: lines end in CR LF.
function(windows_text source target)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${target} "${text}")
endfunction()

# Qt's licences, its source package's record of every copyright holder and licence in it
# (Qt's own code and the bundled zlib, libpng, FreeType, HarfBuzz, PCRE2 and the rest), and
# Debian's version of that source, which the note names.
file(GLOB qt_licences ${QT}/LICENSES/*.txt)
foreach(f ${qt_licences})
  get_filename_component(name ${f} NAME)
  windows_text(${f} ${STAGE}/licenser/qt/${name})
endforeach()
windows_text(${QT}/LICENSES/debian-copyright ${STAGE}/licenser/qt/Ophavsret-og-licenser.txt)
file(GLOB dsc ${QT}/source/*.dsc)
get_filename_component(dsc_name "${dsc}" NAME)
string(REGEX REPLACE "^qt6-base_(.*)\\.dsc$" "\\1" QT_DEBIAN_VERSION "${dsc_name}")

windows_text(${LICENSE} ${STAGE}/licenser/Vesparo-MIT.txt)
windows_text(/usr/share/doc/fonts-liberation2/copyright ${STAGE}/licenser/Liberation-Sans.txt)
windows_text(/usr/share/doc/mingw-w64-x86-64-dev/copyright ${STAGE}/licenser/MinGW-w64.txt)
windows_text(/usr/share/doc/gcc-mingw-w64-base/copyright ${STAGE}/licenser/GCC-runtime.txt)

configure_file(${NOTE} ${STAGE}/Licenser.txt.lf @ONLY)
windows_text(${STAGE}/Licenser.txt.lf ${STAGE}/Licenser.txt)
file(REMOVE ${STAGE}/Licenser.txt.lf)
