# The package's control fields: its name and version, and dependencies that name what its
# binaries link, as dpkg-shlibdeps names it on this machine (an empty or stale list would
# install a program that cannot start; the names differ between releases, such as Debian 13's
# libqt6core6t64 for Debian 12's libqt6core6), besides the font, the translation and the
# platform plugin it loads at start.
# -DDEB=<package> -DPACKAGE=<name> -DVERSION=<version> -DWORK_DIR=<scratch folder>
function(field name out)
  execute_process(COMMAND dpkg-deb --field "${DEB}" ${name}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read the control fields of ${DEB}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Depends depends)
field(Maintainer maintainer)
field(Section section)
set(problems "")
if(NOT package STREQUAL PACKAGE)
  string(APPEND problems "\n  Package is '${package}', not ${PACKAGE}")
endif()
if(NOT version STREQUAL VERSION)
  string(APPEND problems "\n  Version is '${version}', not ${VERSION}")
endif()
if(NOT WORK_DIR OR NOT IS_ABSOLUTE "${WORK_DIR}")
  message(FATAL_ERROR "WORK_DIR must name a scratch folder of the test's own, not '${WORK_DIR}'")
endif()
# What the packaged program links: unpack the package and ask dpkg-shlibdeps, which needs a
# debian/control of some source package to run in.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/debian")
file(WRITE "${WORK_DIR}/debian/control" "Source: vesparo-check\n\nPackage: vesparo-check\nArchitecture: any\n")
execute_process(COMMAND dpkg-deb -x "${DEB}" "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${WORK_DIR}/root/usr/bin/*")
if(binaries STREQUAL "")
  string(APPEND problems "\n  no program in /usr/bin of the package")
else()
  execute_process(COMMAND dpkg-shlibdeps -O ${binaries}
                  WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE shlibs ERROR_VARIABLE err
                  RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT shlibs MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps on ${binaries} failed (${rc}): ${err}")
  endif()
  string(REPLACE ", " ";" linked "${CMAKE_MATCH_1}")
  # Each library package with the version dpkg-shlibdeps asks for, as it names it.
  foreach(dependency ${linked} qt6-qpa-plugins fonts-liberation qt6-translations-l10n)
    string(REGEX REPLACE "([][+.*?^$()|])" "\\\\\\1" pattern "${dependency}")
    if(NOT depends MATCHES "(^|, )${pattern}(,|$)")
      string(APPEND problems "\n  Depends lacks '${dependency}': ${depends}")
    endif()
  endforeach()
  # The Qt libraries the program is made of must be among them, whatever their packages are
  # called: each libQt6*.so the program links belongs to a package that Depends names.
  foreach(module Core Gui Widgets PrintSupport)
    execute_process(COMMAND sh -c "dpkg-query -S '*/libQt6${module}.so.6' | head -n1 | cut -d: -f1"
                    OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(owner STREQUAL "" OR NOT depends MATCHES "(^|, )${owner}( |,|$)")
      string(APPEND problems "\n  Depends lacks the package of libQt6${module} ('${owner}'): ${depends}")
    endif()
  endforeach()
endif()
if(NOT maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
  string(APPEND problems "\n  Maintainer is not 'Name <address>': '${maintainer}'")
endif()
if(section STREQUAL "")
  string(APPEND problems "\n  no Section")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${DEB}:${problems}")
endif()
message(STATUS "${package} ${version}, Depends: ${depends}")
