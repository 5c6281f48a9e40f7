# Part of the install: writes the desktop entry with the installed program's full file name and
# installs it. Run inside the install script, so CMAKE_INSTALL_PREFIX is the prefix of this
# install (also one given by `cmake --install --prefix`), and file(INSTALL) puts DESTDIR in
# front of the destination while the entry names the program where it will run.
#
# Set by the caller: VEMKO_DESKTOP_TEMPLATE (the entry with @VEMKO_EXEC@ for the program),
# VEMKO_DESKTOP_STAGED (where the filled-in entry is written before it is installed),
# VEMKO_PROGRAM_NAME, VEMKO_BINDIR and VEMKO_APPLICATIONS_DIR (install folders, absolute or
# relative to the prefix).

# The install script sets no policies; include() keeps these to this file.
cmake_policy(VERSION 3.25)

function(vemko_install_path out folder)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# One argument of an Exec key, as the association of the start window writes it: quoted only
# when it holds a character that the key reserves (xdg-open without a desktop environment runs
# the key's first word as it stands), with the characters that stay special inside the quotes
# escaped by a backslash; then written as a desktop entry string (each backslash doubled), with
# '%' doubled as the field codes require.
function(vemko_exec_argument out argument)
  if(argument MATCHES "[\r\n]")
    message(FATAL_ERROR "The program's file name cannot go into a desktop entry: ${argument}")
  endif()
  set(quoted "${argument}")
  if(argument STREQUAL "" OR argument MATCHES "[ \t\"'\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\`" quoted "${quoted}")
    string(REPLACE "$" "\\$" quoted "${quoted}")
    set(quoted "\"${quoted}\"")
  endif()
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

vemko_install_path(bindir "${VEMKO_BINDIR}")
vemko_install_path(applications_dir "${VEMKO_APPLICATIONS_DIR}")
vemko_exec_argument(VEMKO_EXEC "${bindir}/${VEMKO_PROGRAM_NAME}")
configure_file("${VEMKO_DESKTOP_TEMPLATE}" "${VEMKO_DESKTOP_STAGED}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${VEMKO_DESKTOP_STAGED}")
