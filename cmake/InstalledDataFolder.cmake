# The way from the installed program's folder (bindir) to the install's data
# folder (datadir), as the program follows it at run time: relative when both
# stay inside the prefix, so that the install can be moved or staged; the
# absolute data folder when datadir is absolute, or when the prefix is all
# that links the two (bindir absolute, or either folder climbing out of it).
#   quendal_installed_data_folder(<out> <bindir> <datadir> <full datadir>)
function(quendal_installed_data_folder out bindir datadir full_datadir)
  _quendal_climbs_out_of_prefix(bindir_out "${bindir}")
  _quendal_climbs_out_of_prefix(datadir_out "${datadir}")
  if(IS_ABSOLUTE "${datadir}")
    set(folder "${datadir}")
  elseif(IS_ABSOLUTE "${bindir}" OR bindir_out OR datadir_out)
    get_filename_component(folder "${full_datadir}" ABSOLUTE)
  else()
    # Any root does once neither folder leaves it: only the way between the
    # two counts.
    get_filename_component(from "/prefix/${bindir}" ABSOLUTE)
    get_filename_component(to "/prefix/${datadir}" ABSOLUTE)
    file(RELATIVE_PATH folder "${from}" "${to}")
    if(folder STREQUAL "")
      set(folder ".")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# True when a relative folder goes above the folder it is relative to at any
# step, as "../bin" or "a/../../share" do.
function(_quendal_climbs_out_of_prefix out folder)
  set(depth 0)
  set(climbs FALSE)
  if(NOT IS_ABSOLUTE "${folder}")
    string(REPLACE "/" ";" parts "${folder}")
    foreach(part IN LISTS parts)
      if(part STREQUAL "..")
        math(EXPR depth "${depth} - 1")
        if(depth LESS 0)
          set(climbs TRUE)
        endif()
      elseif(NOT part STREQUAL "" AND NOT part STREQUAL ".")
        math(EXPR depth "${depth} + 1")
      endif()
    endforeach()
  endif()
  set(${out} ${climbs} PARENT_SCOPE)
endfunction()
