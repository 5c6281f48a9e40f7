# The install into a scratch folder, as a user or a packager does it:
#   `cmake --install BUILD --prefix PREFIX` (a prefix with characters that the desktop entry
#   must quote or escape),
#   `DESTDIR=STAGE cmake --install BUILD --prefix /opt/vemko` (a package's files, staged).
# Each must put exactly the two programs, the desktop entry and the icons in their folders
# (never vemko-probe nor a test program), and the entry must start the installed vemko with
# the file, where it will run: under the prefix, not under the staging folder. The entry is
# checked by desktop-file-validate when that is installed.
#
# Given with -D: BUILD_DIR, WORK (a scratch folder, emptied first), BINDIR and DATADIR (the
# install folders relative to the prefix).

cmake_minimum_required(VERSION 3.25)

function(check condition_text)
  if(NOT ${ARGN})
    message(FATAL_ERROR "${condition_text}")
  endif()
endfunction()

function(run_install)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The install failed (${status}):\n${out}")
  endif()
endfunction()

function(check_entry_line entry_file entry line)
  string(FIND "\n${entry}" "\n${line}\n" at)
  check("The desktop entry ${entry_file} lacks the line: ${line}\n${entry}" at GREATER -1)
endfunction()

# root: where the files landed; program: the installed vemko where it will run, as the Exec key
# writes it.
function(check_installed root program)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
  list(SORT found)
  set(expected
      "${BINDIR}/vemko"
      "${BINDIR}/vemkovn"
      "${DATADIR}/applications/vemko.desktop"
      "${DATADIR}/icons/hicolor/48x48/apps/vemko.png"
      "${DATADIR}/icons/hicolor/scalable/apps/vemko.svg")
  list(SORT expected)
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " found_lines "${found}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "Installed into ${root}:\n  ${found_lines}\nexpected:\n  ${expected_lines}")
  endif()
  foreach(program vemko vemkovn)
    execute_process(COMMAND test -x "${root}/${BINDIR}/${program}" RESULT_VARIABLE not_executable)
    check("${program} is not executable" not_executable EQUAL 0)
  endforeach()

  set(entry_file "${root}/${DATADIR}/applications/vemko.desktop")
  file(READ "${entry_file}" entry)
  # The types are SubRip and the frame-based (MicroDVD) files that the editor opens.
  check_entry_line("${entry_file}" "${entry}" "[Desktop Entry]")
  check_entry_line("${entry_file}" "${entry}" "Type=Application")
  check_entry_line("${entry_file}" "${entry}" "Name=Vemko")
  check_entry_line("${entry_file}" "${entry}" "Exec=${program} %f")
  check_entry_line("${entry_file}" "${entry}" "Icon=vemko")
  check_entry_line("${entry_file}" "${entry}" "MimeType=application/x-subrip;text/x-microdvd;")
  foreach(key IN ITEMS "GenericName[hu]=Feliratszerkeszt" "Comment[hu]=")
    string(FIND "\n${entry}" "\n${key}" at)
    check("The desktop entry lacks its Hungarian ${key}" at GREATER -1)
  endforeach()

  find_program(validate desktop-file-validate)
  if(validate)
    execute_process(COMMAND "${validate}" "${entry_file}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    check("desktop-file-validate refuses the entry:\n${out}" status EQUAL 0)
  else()
    message(STATUS "desktop-file-validate is not installed: the entry is not validated")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")

# A blank, a dollar and a percent sign: the Exec key quotes the path for the first, escapes the
# second and doubles the third.
set(prefix "${WORK}/pre fix $1 100%")
run_install("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
check_installed("${prefix}" "\"${WORK}/pre fix \\\\$1 100%%/${BINDIR}/vemko\"")

# A plain path stands unquoted.
set(stage "${WORK}/stage")
run_install("${CMAKE_COMMAND}" -E env "DESTDIR=${stage}" "${CMAKE_COMMAND}" --install "${BUILD_DIR}"
            --prefix /opt/vemko)
check_installed("${stage}/opt/vemko" "/opt/vemko/${BINDIR}/vemko")
# Nothing was put beside the prefix in the staging folder.
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
foreach(file IN LISTS staged)
  check("Staged outside the prefix: ${file}" file MATCHES "^opt/vemko/")
endforeach()

file(REMOVE_RECURSE "${WORK}")
