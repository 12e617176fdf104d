# The way from the installed program's folder to the data folder, for the
# install folders a distribution may set. Run with cmake -P.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/InstalledDataFolder.cmake)

# bindir | datadir | full datadir (the prefix applied) | expected
set(rows
  "bin|share|/usr/local/share|../share"
  "lib/quendal/bin|share/pkg|/usr/share/pkg|../../../share/pkg"
  "bin|/opt/data|/opt/data|/opt/data"
  "/usr/bin|share|/usr/local/share|/usr/local/share"
  "bin/|./share/|/usr/share|../share"
  "bin|bin|/usr/bin|."
  # A folder that climbs out of the prefix leaves only the absolute way.
  "../bin|share|/opt/prefix/share|/opt/prefix/share"
  "bin|../../share|/opt/quendal/../../share|/share"
  "lib/../../bin|share|/usr/share|/usr/share"
)
set(failed 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 bindir)
  list(GET fields 1 datadir)
  list(GET fields 2 full_datadir)
  list(GET fields 3 expected)
  quendal_installed_data_folder(folder "${bindir}" "${datadir}" "${full_datadir}")
  if(NOT folder STREQUAL expected)
    message("bindir ${bindir}, datadir ${datadir}: got \"${folder}\", expected \"${expected}\"")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the data folder is not found from the program's folder")
endif()
