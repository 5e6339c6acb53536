// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view (class.html): the files a teacher opened handed to the core's model, and what
// it says of the class handed back as plain values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/progress/class_model.h"
#include "core/progress/mastery.h"
#include "core/progress/progress_words.h"
#include "web/bindings/web_drawings.h"

using emscripten::val;

namespace valtoria {
namespace {

template <typename List>
val TextList(const List& texts) {
  return ArrayOf(texts, [](const auto& t) { return val(std::string(t)); });
}

// [{name, text, unread}]: unread is why the page could not read the file, or null.
void Open(ClassModel& model, const val& files) {
  std::vector<HandedInFile> read;
  const auto length = files["length"].as<unsigned>();
  for (unsigned i = 0; i < length; ++i) {
    const val f = files[i];
    HandedInFile file{f["name"].as<std::string>(), f["text"].as<std::string>(), std::nullopt};
    if (!f["unread"].isNull() && !f["unread"].isUndefined()) {
      file.unread = f["unread"].as<std::string>();
    }
    read.push_back(std::move(file));
  }
  model.Open(read);
}

void ChooseCourse(ClassModel& model, unsigned index) {
  model.ChooseCourse(index);
}

val ItemValue(const ClassItemRow& r) {
  val v = val::object();
  v.set("label", r.label);
  v.set("category", r.category);
  v.set("students", ArrayOf(r.students));
  v.set("fault", r.fault);
  return v;
}

val StudentValue(const ClassStudentRow& r) {
  val v = val::object();
  v.set("student", r.student);
  v.set("known", r.known);
  v.set("days", r.days);
  return v;
}

val CategoryValue(const ClassCategoryCounts& c) {
  val v = val::object();
  v.set("category", std::string(CategoryWord(c.category)));
  v.set("counts", ArrayOf(c.counts));
  return v;
}

// Each course the files are of: {key, name}, the name as a teacher reads it.
val CourseValue(const std::string& key) {
  val v = val::object();
  v.set("key", key);
  v.set("name", std::string(progress_words::CourseName(key)));
  return v;
}

val ViewOf(const ClassModel& model) {
  const ClassView& view = model.View();
  val v = val::object();
  v.set("course", view.course);
  v.set("courses", ArrayOf(view.courses, &CourseValue));
  v.set("title", view.title);
  v.set("items", ArrayOf(view.items, &ItemValue));
  v.set("students", ArrayOf(view.students, &StudentValue));
  v.set("categories", ArrayOf(view.categories, &CategoryValue));
  v.set("chartSentences", TextList(view.chart_sentences));
  v.set("leftOut", TextList(view.left_out));
  return v;
}

val PrintLines(const ClassModel& model) {
  return TextList(model.PrintLines());
}

// The standings in their order, as the counts are: "known", "learning", "not met".
val StandingWords() {
  val list = val::array();
  for (int s = 0; s < kItemStandings; ++s) {
    list.call<void>("push", std::string(StandingWord(static_cast<ItemStanding>(s))));
  }
  return list;
}

val ClassWords() {
  val v = val::object();
  v.set("itemHeadings", TextList(kClassItemHeadings));
  v.set("studentHeadings", TextList(kClassStudentHeadings));
  v.set("standings", StandingWords());
  v.set("exportName", std::string(kClassExportName));
  v.set("maxExportBytes", static_cast<double>(kMaxExportBytes));
  return v;
}

}  // namespace
}  // namespace valtoria

EMSCRIPTEN_BINDINGS(valtoria_class) {
  using namespace emscripten;
  using namespace valtoria;
  function("classWords", &ClassWords);
  class_<ClassModel>("ClassModel")
      .constructor<>()
      .function("open", &Open)
      .function("chooseCourse", &ChooseCourse)
      .function("clear", &ClassModel::Clear)
      .function("view", &ViewOf)
      .function("prompt", &ClassModel::Prompt)
      .function("printLines", &PrintLines)
      .function("tableCsv", &ClassModel::TableCsv);
}
