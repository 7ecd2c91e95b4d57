# Install-time script: writes the setup log "ST6UNST.LOG" into the install
# folder, listing every file this install step put below the prefix and then
# the log itself, so that st6unst can remove exactly those files again. The
# closing line comes last: st6unst refuses a log without it as cut short. The
# format is described in src/uninstall/setup_log.h.
#
# Runs as the last install rule, where CMAKE_INSTALL_MANIFEST_FILES holds
# every installed file (with DESTDIR in front when staging). Can also be run
# with cmake -DCMAKE_INSTALL_PREFIX=... -DCMAKE_INSTALL_MANIFEST_FILES=... -P.

set(_setup_log_name "ST6UNST.LOG")
set(_install_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(_setup_log "${_install_folder}/${_setup_log_name}")

set(_logged_files "")
foreach(_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(RELATIVE_PATH _relative "${_install_folder}" "${_file}")
  if(_relative MATCHES "^\\.\\./|^\\.\\.$" OR IS_ABSOLUTE "${_relative}")
    message(WARNING "Not in the setup log, as it lies outside ${_install_folder}: ${_file}")
  elseif(_relative MATCHES "\n|\r")
    message(FATAL_ERROR "A file name with a line break cannot be kept in the setup log: ${_file}")
  elseif(NOT _relative STREQUAL _setup_log_name AND NOT _relative STREQUAL "")
    list(APPEND _logged_files "${_relative}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _logged_files)
list(APPEND _logged_files "${_setup_log_name}")

set(_setup_log_text "ST6UNST-LOG 1\n# Files installed with Parvelonix 2008, relative to this folder.\n")
foreach(_relative IN LISTS _logged_files)
  string(APPEND _setup_log_text "File=${_relative}\n")
endforeach()
string(APPEND _setup_log_text "ST6UNST-END\n")

# Written beside and renamed over, so an interrupted install never leaves half a log.
message(STATUS "Installing: ${_setup_log}")
file(WRITE "${_setup_log}.part" "${_setup_log_text}")
file(RENAME "${_setup_log}.part" "${_setup_log}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_setup_log}")
