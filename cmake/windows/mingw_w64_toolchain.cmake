# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, in its POSIX-threads flavour
# (std::thread and the static Qt need it). Used for the static Qt itself
# (scripts/build_windows_qt) and for the program (preset "windows").
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(vesparo_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${vesparo_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vesparo_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${vesparo_mingw}-windres)
set(CMAKE_AR ${vesparo_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${vesparo_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW tree and the cross-built Qt only; programs that
# run during the build (moc, rcc, uic) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${vesparo_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No DLL of the compiler beside the program: libgcc, libstdc++ and winpthread are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The program's build: the static Qt's folder (VESPARO_WINDOWS_QT, set by the preset from
# the environment that `make windows` gives it) is searched like the MinGW tree.
if(VESPARO_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${VESPARO_WINDOWS_QT}")
  list(APPEND CMAKE_PREFIX_PATH "${VESPARO_WINDOWS_QT}")
endif()
