# Fills in the installer script's ESTIMATED_KB: the staged files' size in KiB, which "Apps &
# features" shows as the program's size.
file(GLOB_RECURSE files ${STAGE}/*)
set(bytes 0)
foreach(f ${files})
  file(SIZE ${f} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR ESTIMATED_KB "(${bytes} + 1023) / 1024")
configure_file(${IN} ${OUT} @ONLY)
