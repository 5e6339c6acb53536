# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the site's service worker from its template, listing every file of the built site with
# the SHA-256 of its contents, and naming its cache by a hash of them all and of the template, so
# that any change of the build is a new cache and the list is never written by hand. Writes first
# site-files.json, the names of every file of the site (the course maker zips them), itself and
# sw.js among them. Files a student's first visit does not fetch (the course maker's, the class
# view's, the WebAssembly unpacked) are listed apart: the worker keeps each the first time it is
# fetched.
# Usage: cmake -DSITE=DIR -DTEMPLATE=sw.js.in -P service_worker.cmake   (writes DIR/sw.js)
cmake_minimum_required(VERSION 3.25)
set(on_use valtoria.wasm valtoria_teacher.js valtoria_teacher.wasm maker.html maker.js maker.css class.html class.js class.css fflate.js
  fflate-LICENSE.txt)
get_filename_component(SITE "${SITE}" ABSOLUTE)
file(GLOB names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
# A course beside a copy of the site is the teacher's, not the build's.
list(REMOVE_ITEM names sw.js site-files.json course.json)
set(listed ${names} site-files.json sw.js)
list(SORT listed)
list(JOIN listed "\",\n  \"" listed)
file(WRITE ${SITE}/site-files.json "[\n  \"${listed}\"\n]\n")
list(APPEND names site-files.json)
list(SORT names)
file(READ ${TEMPLATE} template)
set(whole "${template}")
set(entries)
set(on_use_entries)
foreach(name IN LISTS names)
  if(IS_DIRECTORY ${SITE}/${name})
    continue()
  endif()
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND whole "\n${name} ${hash}")
  if(name IN_LIST on_use)
    list(APPEND on_use_entries "['${name}', '${hash}']")
    continue()
  endif()
  # The site's own address is its page, fetched by that address first (as the browser did).
  if(name STREQUAL "index.html")
    list(APPEND entries "['./', '${hash}']")
  endif()
  list(APPEND entries "['${name}', '${hash}']")
endforeach()
if(NOT "index.html" IN_LIST names)
  message(FATAL_ERROR "${SITE} holds no built site")
endif()
string(SHA256 CACHE "${whole}")
string(SUBSTRING ${CACHE} 0 16 CACHE)
list(JOIN entries ",\n  " FILES)
set(FILES "[\n  ${FILES},\n]")
list(JOIN on_use_entries ",\n  " ON_USE)
set(ON_USE "[\n  ${ON_USE}\n]")
string(CONFIGURE "${template}" worker @ONLY)
file(WRITE ${SITE}/sw.js.new "${worker}")
file(RENAME ${SITE}/sw.js.new ${SITE}/sw.js)
