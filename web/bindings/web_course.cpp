// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The course maker's core: the catalogue, the course file written from the rows a teacher
// ticked and read back with the reader's own checks, the compounds a row will make, and what a
// package for a learning platform carries beside the course: the assignment and the manifest.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/base/sstextout.h"
#include "core/course/catalogue.h"
#include "core/course/course_file.h"
#include "core/course/scorm_manifest.h"
#include "core/engine/compound_sweep.h"
#include "core/progress/assignment_file.h"
#include "web/bindings/web_drawings.h"

using emscripten::val;

namespace valtoria {
namespace {

val CategoriesValue() {
  val all = val::array();
  for (std::size_t c = 0; c < kCourseCategories; ++c) {
    const CourseCategoryName& n = NameOf(static_cast<CourseCategory>(c));
    val v = val::object();
    v.set("group", std::string(n.group));
    v.set("key", std::string(n.key));
    v.set("words", std::string(n.words));
    all.call<void>("push", v);
  }
  return all;
}

// An ion as chemists write it (SO4 2-, the 4 lowered and the 2- raised): [{text, script}].
val IonRuns(const std::string& formula, int charge) {
  return RunsValue(Mark_Ion(formula, charge), SS_CLIPPED);
}

val CatalogueValue() {
  return ArrayOf(Catalogue(), [](const CatalogueRow& r) {
    val v = val::object();
    v.set("category", static_cast<int>(r.category));
    v.set("name", std::string(r.name));
    v.set("otherName", std::string(r.other_name));
    v.set("formula", std::string(r.formula));
    v.set("charge", r.charge);
    v.set("note", std::string(r.note));
    v.set("runs", IonRuns(r.formula, r.charge));
    return v;
  });
}

// A row the page hands over: {category, name, otherName, formula, charge}.
std::pair<CourseCategory, CourseRow> RowOfValue(const val& v) {
  const int category = v["category"].as<int>();
  CourseRow row{v["name"].as<std::string>(), v["otherName"].as<std::string>(),
                v["formula"].as<std::string>(), v["charge"].as<int>(), std::nullopt};
  return {static_cast<CourseCategory>(category), std::move(row)};
}

// The course of the title and the rows the page hands over, in their order.
Course CourseOfRows(const std::string& title, const val& rows) {
  Course course;
  course.title = title;
  const auto length = rows["length"].as<unsigned>();
  for (unsigned i = 0; i < length; ++i) {
    auto [category, row] = RowOfValue(rows[i]);
    const auto c = static_cast<std::size_t>(category);
    if (c < kCourseCategories) course.rows[c].push_back(std::move(row));
  }
  return course;
}

// {text, fault}: the course file of the title and rows, and what the reader says is wrong with
// it (the row and the field), or null when it reads as a course.
val MakeCourse(const std::string& title, const val& rows) {
  const std::string text = CourseFileText(CourseOfRows(title, rows));
  const auto read = ReadCourse(text);
  val v = val::object();
  v.set("text", text);
  if (const auto* what = std::get_if<std::string>(&read)) {
    v.set("fault", *what);
  } else {
    v.set("fault", val::null());
  }
  return v;
}

// What the reader says of the row added after the rows (its row and field), or null when it
// reads; the course need not read yet.
val AddedRow(const val& rows, const val& row_value) {
  const auto [category, row] = RowOfValue(row_value);
  if (static_cast<std::size_t>(category) >= kCourseCategories) return val::null();
  const auto fault = AddedRowFault(CourseOfRows("", rows), category, row);
  return fault ? val(*fault) : val::null();
}

// The compounds the row takes part in, in a course of the text: [{name, formula, runs}], or null
// when the text is no course.
val RowCompounds(const std::string& text, const val& row_value) {
  const auto read = ReadCourse(text);
  const auto* course = std::get_if<Course>(&read);
  if (course == nullptr) return val::null();
  const auto [category, row] = RowOfValue(row_value);
  return ArrayOf(CompoundsOfRow(*course, category, row), [](const Compound& c) {
    val v = val::object();
    v.set("name", c.csProgramChemicalName);
    v.set("formula", c.csProgramChemicalFormula);
    v.set("runs", RunsValue(Mark_Subscripts(c.csProgramChemicalFormula), SS_CLIPPED));
    return v;
  });
}

// {text, fault}: assignment.json of the part's word and the passing share in percent (null for
// none, NaN for a field that holds no number), or what is wrong with the choice.
val AssignmentFile(const std::string& part, const val& percent) {
  const AssignmentRead read =
      AssignmentOfForm(part, percent.isNull() ? std::nullopt : std::optional(percent.as<double>()));
  val v = val::object();
  v.set("text", read.fault.empty() ? val(AssignmentFileText(read.choice)) : val::null());
  v.set("fault", read.fault.empty() ? val::null() : val(read.fault));
  return v;
}

// imsmanifest.xml of a package (version 12 or 2004) of the files, its identifier the course
// text's, so that the same course uploaded again replaces the same activity.
std::string PackageManifest(int version, const std::string& title, const std::string& course_text,
                            const val& files) {
  const auto names = emscripten::vecFromJSArray<std::string>(files);
  return ScormManifest(version == 12 ? ScormVersion::k12 : ScormVersion::k2004,
                       PackageIdentifier(course_text), title, names);
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(course) {
  using namespace valtoria;
  emscripten::function("courseCategories", &CategoriesValue);
  emscripten::function("catalogue", &CatalogueValue);
  emscripten::function("makeCourse", &MakeCourse);
  emscripten::function("rowCompounds", &RowCompounds);
  emscripten::function("ionRuns", &IonRuns);
  emscripten::function("chargeText", &ChargeText);
  emscripten::function("addedRowFault", &AddedRow);
  emscripten::function("assignmentFile", &AssignmentFile);
  emscripten::function("scormManifest", &PackageManifest);
}
