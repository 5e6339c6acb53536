// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue a teacher makes a course from: every ion and acid of the two books and those
// general-chemistry courses commonly add, each in the category it is drilled in.
#pragma once

#include <span>
#include <string>

#include "core/course/course_file.h"

namespace valtoria {

struct CatalogueRow {
  CourseCategory category;
  const char* name;
  const char* other_name;  // "" for none
  const char* formula;
  int charge;        // 0 for an acid
  const char* note;  // what a teacher should know of the row, "" for nothing
};

std::span<const CatalogueRow> Catalogue();

// The row as a course file holds it.
CourseRow CourseRowOf(const CatalogueRow& row);

// A course of every row of the catalogue.
Course CatalogueCourse(std::string title);

}  // namespace valtoria
