# rcsid.cmake: expand the $Id$ keyword of a source file from its git history.
# SPDX-License-Identifier: MIT
#
#   cmake -DSRC=file -DOUT=copy [-DGIT=git] [-DFACTS=file] -P rcsid.cmake
#   cmake -DSRC=file -DWRITE_FACTS=file [-DGIT=git] -P rcsid.cmake
#
# OUT is SRC with "$Id$" (or a stale expansion) replaced by
# "$Id: NAME,v 1.N YYYY/MM/DD HH:MM:SS AUTHOR STATE $", where N counts the
# commits that touched SRC, the date is that of the last one (UTC), the
# author is the local part of its author's mail address and STATE is "Exp",
# or "Mod" when the work tree differs from it.  Without history the
# expansion is read from FACTS, which a release writes into its tree
# (WRITE_FACTS); without either the revision is "unknown".  OUT is
# rewritten only when it changes, so a build recompiles only after a new
# commit to SRC.

get_filename_component(name "${SRC}" NAME)
get_filename_component(dir "${SRC}" DIRECTORY)
set(id "")

function(git_out var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C
                          "${GIT}" -C "${dir}" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0)
    set(${var} "${out}" PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()

if(GIT)
  git_out(count rev-list --count HEAD -- "${name}")
  if(count MATCHES "^[1-9][0-9]*$")
    git_out(stamp log -1 "--format=%cd %al"
            "--date=format-local:%Y/%m/%d %H:%M:%S" -- "${name}")
    execute_process(COMMAND "${GIT}" -C "${dir}" diff --quiet HEAD -- "${name}"
                    RESULT_VARIABLE dirty OUTPUT_QUIET ERROR_QUIET)
    if(dirty EQUAL 0)
      set(state Exp)
    else()
      set(state Mod)
    endif()
    set(id "${name},v 1.${count} ${stamp} ${state}")
  endif()
endif()

if(DEFINED WRITE_FACTS)
  if(NOT id)
    message(FATAL_ERROR "rcsid: ${SRC} has no history to write the revision of")
  endif()
  file(WRITE "${WRITE_FACTS}" "${id}\n")
  return()
endif()

# A release's tree: the expansion that its history gave, if it is of
# this file.
if(NOT id AND FACTS AND EXISTS "${FACTS}")
  file(STRINGS "${FACTS}" facts LIMIT_COUNT 1)
  if(facts MATCHES "^${name},v 1\\.[0-9]+ [0-9/]+ [0-9:]+ [^ $]+ (Exp|Mod)$")
    set(id "${facts}")
  endif()
endif()
if(NOT id)
  set(id "${name},v unknown")
endif()

file(READ "${SRC}" text)
string(REGEX REPLACE "\\$Id(:[^$\n]*)?\\$" "$Id: ${id} $" text "${text}")
# Diagnostics and __FILE__ name the real source, not this copy.
file(WRITE "${OUT}.tmp" "#line 1 \"${SRC}\"\n${text}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
