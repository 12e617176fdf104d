# The way from the installed program's folder (bindir) to the install's data
# folder (datadir), as the program follows it at run time: relative when both
# are relative to the prefix, so that the install can be moved or staged;
# the absolute data folder when datadir is absolute, or when bindir is and
# the prefix is all that links the two.
#   quendal_installed_data_folder(<out> <bindir> <datadir> <full datadir>)
function(quendal_installed_data_folder out bindir datadir full_datadir)
  if(IS_ABSOLUTE "${datadir}")
    set(folder "${datadir}")
  elseif(IS_ABSOLUTE "${bindir}")
    set(folder "${full_datadir}")
  else()
    # Any root does: only the way between the two counts.
    get_filename_component(from "/prefix/${bindir}" ABSOLUTE)
    get_filename_component(to "/prefix/${datadir}" ABSOLUTE)
    file(RELATIVE_PATH folder "${from}" "${to}")
    if(folder STREQUAL "")
      set(folder ".")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()
