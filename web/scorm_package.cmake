# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes a package of the built site for a learning platform: every file site-files.json names,
# the course as course.json, the naming drill as assignment.json (no passing share), and
# imsmanifest.xml listing them all, written by the core (valtoria_core_probe --scorm-manifest
# and --assignment), so that the build's packages and a teacher's have one writer. The
# manifest's identifier is the course text's, as the course maker's: the same course uploaded
# again replaces the same activity, and the students' records carry on.
# Usage: cmake -DSITE=DIR -DPROBE=valtoria_core_probe.js -DCOURSE=FILE -DVERSION=12|2004 -DZIP=FILE
#              -P scorm_package.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${SITE}/site-files.json listed)
string(JSON count LENGTH "${listed}")
math(EXPR last "${count} - 1")
set(files)
foreach(i RANGE ${last})
  string(JSON name GET "${listed}" ${i})
  list(APPEND files ${name})
endforeach()
execute_process(COMMAND node --no-experimental-fetch ${PROBE} --assignment naming
                OUTPUT_VARIABLE assignment RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The assignment of the ${VERSION} package was not written")
endif()
execute_process(COMMAND node --no-experimental-fetch ${PROBE} --scorm-manifest ${VERSION}
                        Valtoria ${files} course.json assignment.json
                INPUT_FILE ${COURSE} OUTPUT_VARIABLE manifest RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The manifest of the ${VERSION} package was not written")
endif()
set(stage ${ZIP}.files)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
foreach(name IN LISTS files)
  file(COPY ${SITE}/${name} DESTINATION ${stage})
endforeach()
configure_file(${COURSE} ${stage}/course.json COPYONLY)
file(WRITE ${stage}/assignment.json "${assignment}")
file(WRITE ${stage}/imsmanifest.xml "${manifest}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP}.new --format=zip .
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${ZIP} was not written")
endif()
file(RENAME ${ZIP}.new ${ZIP})
file(REMOVE_RECURSE ${stage})
