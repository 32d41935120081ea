# Which headers a target can include. Every header is included by its path from the project
# root ("model/loss.h", "ui/platform/twips.h"), but the root itself is on no include path:
# each folder's target offers its own folder, and a target reaches the headers of the
# folders whose targets it links, and no others. An include of a folder the target does
# not link stops the build with "No such file". (That the links themselves only run down
# the layers is checked by tests/layers.)
#
# The folder's include root is a folder of its own in the build tree that holds nothing
# but a symbolic link to the folder, under the folder's own path:
#   build/<preset>/include/ui.platform/ui/platform -> <source>/ui/platform
# so that "ui/platform/twips.h" is found there, and "ui/main/..." is not.

# The include root that offers <folder> (relative to the project root), made if need be.
function(vesparo_header_root folder out)
  string(REPLACE "/" "." name "${folder}")
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  if(NOT IS_DIRECTORY "${PROJECT_SOURCE_DIR}/${folder}")
    message(FATAL_ERROR "vesparo_header_root: no folder ${folder} in the project")
  endif()
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  # Made afresh at every configure: a build tree copied or moved keeps no stale link.
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# vesparo_folder_headers(<target> <PUBLIC|INTERFACE|PRIVATE> [<folder>])
# <target> offers the headers of <folder>, the folder of the CMakeLists.txt that calls it
# when none is given: PUBLIC or INTERFACE to itself and the targets that link it, PRIVATE
# to itself alone (a program or test that includes headers of its own folder by their
# full path, or compiles a source of another folder itself).
function(vesparo_folder_headers target scope)
  if(ARGC GREATER 2)
    set(folder "${ARGV2}")
  else()
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  vesparo_header_root("${folder}" root)
  target_include_directories(${target} ${scope} "${root}")
endfunction()
