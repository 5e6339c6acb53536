// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/course/course_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "core/base/text.h"
#include "core/state/books.h"

namespace valtoria {

namespace {

using nlohmann::json;
using ordered_json = nlohmann::ordered_json;
using Category = CourseCategory;

// One entry for each category, in the order of the CourseCategory values: NameOf and
// CourseFileText use the category's number as the index, so a moved entry would give one category
// another's names. Entries of a group stand together because CourseFileText opens a new JSON
// object whenever the group changes; a split group would be written twice under the same key.
constexpr std::array<CourseCategoryName, kCourseCategories> kCategoryNames = {{
    {"cations", "single_charge", "the cations with a single charge", TYPE_CATION_SINGLE},
    {"cations", "harder", "the harder cations", TYPE_CATION_HARDER},
    {"cations", "several_charges", "the cations with several charges", TYPE_CATION_MULTI},
    {"cations", "non_metal", "the non-metal cations", TYPE_CATION_NONMETAL},
    {"anions", "simple", "the simple anions", TYPE_ANION_SIMPLE},
    {"anions", "harder", "the harder anions", TYPE_ANION_HARDER},
    {"anions", "non_metal", "the non-metal anions", TYPE_NOTDEFINED},
    {"acids", "common", "the common acids", TYPE_ACID_COMMON},
    {"acids", "harder", "the harder acids", TYPE_ACID_HARDER},
}};
// The objects a course file must contain. They have to match the group keys above, since
// ReadCategory looks a group up by those keys once only these have been checked.
constexpr std::array<const char*, 3> kGroups = {"cations", "anions", "acids"};
// The messages in ReadRow spell out this limit and the next one as 40 and 20, so they change
// together.
constexpr std::size_t kLongestName = 40;
constexpr std::size_t kLongestFormula = 20;
constexpr int kHeaviest = 2000000;  // thousandths: no ion of a course weighs 2 kg per mole

// A whole number as the schema has it: 2 or 2.0, not 2.5, "2" or 1e300.
std::optional<std::int64_t> WholeNumber(const json& v) {
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (!v.is_number_float()) return std::nullopt;
  const double d = v.get<double>();
  // 1e300 has no fraction and passes the first test; the bound refuses it before the cast, which
  // is undefined for a value the integer cannot hold.
  if (std::trunc(d) != d || std::abs(d) > 1e9) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

// IsCation and IsAcid compare positions, so the enumeration has to keep the cations first and the
// acids last. What is neither counts as an anion.
bool IsCation(Category c) {
  return c <= Category::kCationNonMetal;
}
bool IsAcid(Category c) {
  return c >= Category::kAcidCommon;
}

// A formula's elements and their counts, in order: "C2H3O2" -> C 2, H 3, O 2.
struct Atoms {
  std::string symbol;
  int count;
};

// The formula's parts, or what is wrong with it.
std::variant<std::vector<Atoms>, std::string> ParseFormula(const std::string& formula) {
  // Takes one element and its count at each turn. A small letter always joins the capital before
  // it, so "CO" is carbon and oxygen but "Co" is cobalt. An element that occurs twice gets two
  // entries: "HC2H3O2" gives H 1, C 2, H 3, O 2. Brackets and charge signs are refused, as each
  // part must begin with a capital.
  const ElementTable& e = Elements();
  std::vector<Atoms> atoms;
  std::size_t i = 0;
  while (i < formula.size()) {
    if (formula[i] < 'A' || formula[i] > 'Z') {
      return "\"" + formula + "\" is not a formula: an element's symbol begins with a capital";
    }
    std::string symbol(1, formula[i++]);
    if (i < formula.size() && formula[i] >= 'a' && formula[i] <= 'z') symbol += formula[i++];
    // Without this test a count of 0 would pass the digit loop and be stored as 1 by the std::max
    // below.
    if (i < formula.size() && formula[i] == '0') {
      return "\"" + formula + "\" is not a formula: a count begins with 1 to 9";
    }
    int count = 0;
    // Stopping at 100 keeps a long run of digits from overflowing the int: "C1234" stops at 123
    // and is refused.
    while (i < formula.size() && formula[i] >= '0' && formula[i] <= '9' && count < 100) {
      count = count * 10 + (formula[i++] - '0');
    }
    if (count >= 100) return "\"" + formula + "\" is not a formula: a count over 99";
    const bool known = std::any_of(e.begin() + 1, e.end(),
                                   [&](const ElementRecord& e) { return e.Symbol == symbol; });
    if (!known) return "\"" + formula + "\" has " + symbol + ", which is no element";
    // No digits leave the count at 0, which stands for one atom: the S of "SO4" is stored as S 1.
    atoms.push_back({symbol, std::max(count, 1)});
  }
  if (atoms.empty()) return std::string("there is no formula");
  return atoms;
}

// The sum is in thousandths of a gram per mole. A symbol missing from the table would add nothing,
// but ParseFormula has already refused such a formula.
int WeightOf(const std::vector<Atoms>& atoms) {
  const ElementTable& e = Elements();
  int weight = 0;
  for (const Atoms& a : atoms) {
    for (std::size_t z = 1; z < e.size(); ++z) {
      if (e[z].Symbol == a.symbol) weight += a.count * e[z].Weight;
    }
  }
  return weight;
}

// Repeats collapse, which lets CationOf tell Hg2, one element, from NH4, two.
std::set<std::string> ElementsOf(const std::vector<Atoms>& atoms) {
  std::set<std::string> elements;
  for (const Atoms& a : atoms) elements.insert(a.symbol);
  return elements;
}

// Repeats count, which AnionOf needs: O2 is one element but two atoms.
int AtomCount(const std::vector<Atoms>& atoms) {
  int n = 0;
  for (const Atoms& a : atoms) n += a.count;
  return n;
}

// Reading -------------------------------------------------------------------------------------

// The message for a fault of a row's field.
std::string RowFault(Category c, std::size_t index, const std::string& name,
                     const std::string& field, const std::string& what) {
  // The index counts from 0, the message from 1. Index 2, name "iron" and field "charge" give: Row
  // 3 of the cations with several charges ("iron"), its charge.
  std::string where = "Row " + std::to_string(index + 1) + " of " + NameOf(c).words;
  if (!name.empty()) where += " (\"" + name + "\")";
  return where + (field.empty() ? "" : ", its " + field) + ": " + what + ".";
}

// A name as a course teaches it: lower-case letters, with blanks and hyphens between words.
std::optional<std::string> NameText(const json& v) {
  if (!v.is_string()) return std::nullopt;
  std::string name = v.get<std::string>();
  if (name.empty() || name.size() > kLongestName) return std::nullopt;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char& ch = name[i];
    // Lowered before the tests, so "Iron" is kept as "iron". The next character may still be a
    // capital here, which IsAsciiLetter accepts too.
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // A blank or a hyphen only between two letters.
    const bool joins = (ch == ' ' || ch == '-') && i > 0 && i + 1 < name.size() &&
                       IsAsciiLetter(name[i - 1]) && IsAsciiLetter(name[i + 1]);
    if (!IsAsciiLetter(ch) && !joins) return std::nullopt;
  }
  return name;
}

using RowReading = std::variant<CourseRow, std::string>;

// Returns the row, or the message for the first fault met. Unknown keys are refused before the
// fields are checked, so a misspelt field is reported rather than ignored. AddedRowFault sends its
// row through here as well, so a rule changed here holds for files and for single added rows.
RowReading ReadRow(const json& v, Category c, std::size_t index) {
  if (!v.is_object()) return RowFault(c, index, "", "", "a row is written in braces, {...}");
  const auto name_field = v.find("name");
  // Read from the raw field, because a message needs a name to show even when NameText refuses it.
  const std::string shown =
      name_field != v.end() && name_field->is_string() ? name_field->get<std::string>() : "";
  const auto fault = [&](const std::string& field, const std::string& what) {
    return RowFault(c, index, shown.substr(0, kLongestName), field, what);
  };
  for (const auto& [key, value] : v.items()) {
    const bool known = key == "name" || key == "formula" || key == "weight" ||
                       (!IsAcid(c) && key == "charge") ||
                       (!IsAcid(c) && !IsCation(c) && key == "other_name");
    if (!known) return fault("", "\"" + key + "\" is not a field of such a row");
  }
  CourseRow row;
  if (name_field == v.end()) return fault("name", "it is missing");
  const std::optional<std::string> name = NameText(*name_field);
  if (!name) return fault("name", "a name is up to 40 letters a to z, with blanks or hyphens");
  row.name = *name;
  // " acid" has 5 characters, so 6 leaves at least one letter before it. AcidOf relies on this
  // when it cuts the last 5 off.
  if (IsAcid(c) && (row.name.size() < 6 || !row.name.ends_with(" acid"))) {
    return fault("name", "an acid's name ends with \"acid\"");
  }
  if (const auto other = v.find("other_name"); other != v.end()) {
    const std::optional<std::string> text = NameText(*other);
    if (!text) return fault("other_name", "a name is up to 40 letters a to z, with blanks");
    row.other_name = *text;
  }
  const auto formula = v.find("formula");
  if (formula == v.end()) return fault("formula", "it is missing");
  if (!formula->is_string() || formula->get<std::string>().size() > kLongestFormula) {
    return fault("formula", "a formula is text of up to 20 letters and digits, as \"SO4\"");
  }
  row.formula = formula->get<std::string>();
  const auto atoms = ParseFormula(row.formula);
  if (const auto* what = std::get_if<std::string>(&atoms)) return fault("formula", *what);
  if (IsAcid(c)) {
    const auto& parts = std::get<std::vector<Atoms>>(atoms);
    // AcidOf splits the formula after its first part, so that part must be hydrogen and another
    // element must follow. "H2" and "HH" are refused; hydrogen further on is allowed, as in
    // "HC2H3O2".
    if (parts.size() < 2 || parts[0].symbol != "H" || parts[1].symbol == "H") {
      return fault("formula", "an acid's formula is its hydrogen, then its anion, as \"H2SO4\"");
    }
  } else {
    const auto charge = v.find("charge");
    if (charge == v.end()) return fault("charge", "it is missing");
    // The limits follow the two constants, but the messages below spell them out, so a change of
    // either constant needs new wording.
    const int low = IsCation(c) ? 1 : -(kChargeColumns - 1);
    const int high = IsCation(c) ? kChargeRows - 1 : -1;
    const std::optional<std::int64_t> whole = WholeNumber(*charge);
    if (!whole || *whole < low || *whole > high) {
      return fault("charge", IsCation(c) ? "a cation's charge is a whole number, 1 to 7"
                                         : "an anion's charge is a whole number, -1 to -5");
    }
    row.charge = static_cast<int>(*whole);
  }
  if (const auto weight = v.find("weight"); weight != v.end()) {
    // A value that is not a number becomes -1 and fails the test for a positive weight.
    const double grams = weight->is_number() ? weight->get<double>() : -1;
    const double thousandths = std::round(grams * 1000);
    // A decimal may not be exact in binary, so the product is compared with its rounding within
    // 1e-6. 98.079 gives 98079; 98.0795 gives about 98079.5, half a unit off, and is refused.
    if (!(grams > 0) || thousandths > kHeaviest || std::abs(grams * 1000 - thousandths) > 1e-6) {
      return fault("weight", "a weight is grams per mole, above 0, to three decimals at most");
    }
    row.weight = static_cast<int>(thousandths);
  }
  return row;
}

using Reading = std::variant<Course, std::string>;

std::string TooMany(std::size_t count, Category c) {
  return "The course lists " + std::to_string(count) + " of " + NameOf(c).words +
         "; a category holds " + std::to_string(kTableRows) + " at most.";
}

// A category lists an ion once: the row read after `rows` is none of them.
std::optional<std::string> SameIon(const std::vector<CourseRow>& rows, const CourseRow& read,
                                   Category c) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    // Formula and charge together identify an ion: iron 2 and iron 3 may both be listed, and Hg2
    // differs from Hg at the same charge. Names are not compared, and other categories are not
    // searched, so fluoride may be both a simple and a non-metal anion.
    if (rows[j].formula == read.formula && rows[j].charge == read.charge) {
      return RowFault(c, rows.size(), read.name, "",
                      "the same ion as row " + std::to_string(j + 1) + " (" + read.formula +
                          (IsAcid(c) ? "" : ", charge " + std::to_string(read.charge)) + ")");
    }
  }
  return std::nullopt;
}

// The list of one category.
std::optional<std::string> ReadCategory(const json& file, Category c, Course& course) {
  const CourseCategoryName& n = NameOf(c);
  // The const operator[] needs the key to exist; ReadCourseJson checks the group objects before it
  // calls this.
  const json& group = file[n.group];
  const auto list = group.find(n.key);
  if (list == group.end() || !list->is_array()) {
    return "The course has no list of " + std::string(n.words) + " (\"" + n.key + "\" in \"" +
           n.group + "\"), written [...].";
  }
  // A question is never the one before it: a category needs two to draw from.
  if (list->size() < 2) {
    return "The course lists " + std::string(list->empty() ? "none" : "only one") + " of " +
           n.words + "; a category needs two at least, so that one question differs from the next.";
  }
  if (list->size() > kTableRows) return TooMany(list->size(), c);
  std::vector<CourseRow>& rows = course.rows[static_cast<std::size_t>(c)];
  for (std::size_t i = 0; i < list->size(); ++i) {
    RowReading row = ReadRow((*list)[i], c, i);
    if (auto* what = std::get_if<std::string>(&row)) return std::move(*what);
    const CourseRow& read = std::get<CourseRow>(row);
    // Compared before it is added, so the row does not meet itself and rows.size() is still its
    // own index for the message.
    if (auto what = SameIon(rows, read, c)) return what;
    rows.push_back(read);
  }
  return std::nullopt;
}

// The pairs the course leaves out: each of a cation and an anion the course lists.
std::optional<std::string> ReadLeftOut(const json& file, Course& course) {
  const auto list = file.find("leave_out");
  if (list == file.end()) return std::nullopt;
  if (!list->is_array()) return std::string("The course's \"leave_out\" is a list, written [...].");
  // Searches a run of categories for a formula. Charge 0 matches whatever charge a row has; the
  // anion search passes it because a pair names its anion by formula alone.
  const auto lists = [&course](Category first, Category last, const std::string& formula,
                               int charge) {
    for (auto c = static_cast<std::size_t>(first); c <= static_cast<std::size_t>(last); ++c) {
      for (const CourseRow& row : course.rows[c]) {
        if (row.formula == formula && (charge == 0 || row.charge == charge)) return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& v = (*list)[i];
    const std::string where = "Pair " + std::to_string(i + 1) + " to leave out";
    const auto text = [&v](const char* key) {
      const auto it = v.find(key);
      return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto charge = v.is_object() ? v.find("charge") : v.end();
    // The order matters: is_object comes first so that the later tests can look up keys, and
    // charge is compared with end before it is read. Three fields in all, with the three names
    // present, leave no room for an unknown one.
    if (!v.is_object() || v.size() != 3 || text("cation").empty() || text("anion").empty() ||
        charge == v.end() || !WholeNumber(*charge) || std::abs(*WholeNumber(*charge)) > 9) {
      return where + ": a pair is written {\"cation\": \"NH4\", \"charge\": 1, \"anion\": \"H\"}.";
    }
    const LeftOutPair pair{text("cation"), static_cast<int>(*WholeNumber(*charge)), text("anion")};
    if (!lists(Category::kCationSingle, Category::kCationNonMetal, pair.cation, pair.charge)) {
      return where + ": the course lists no cation " + pair.cation + " of charge " +
             std::to_string(pair.charge) + ".";
    }
    if (!lists(Category::kAnionSimple, Category::kAnionNonMetal, pair.anion, 0)) {
      return where + ": the course lists no anion " + pair.anion + ".";
    }
    course.leave_out.push_back(pair);
  }
  return std::nullopt;
}

// Works from the outside in: version, top-level keys, title, groups, categories, pairs. The first
// fault ends the reading with its message, so a half-filled Course is never returned.
Reading ReadCourseJson(const json& file) {
  const char* not_course = "This is not a Valtoria course file: it has no \"valtoria_course\".";
  if (!file.is_object()) return std::string(not_course);
  const auto version = file.find("valtoria_course");
  if (version == file.end()) return std::string(not_course);
  const std::optional<std::int64_t> number = WholeNumber(*version);
  if (!number || *number < 1) {
    return std::string("The course file's \"valtoria_course\" is not a version number.");
  }
  // Tested before the unknown keys, so a file of a later version gets this message and not a
  // complaint about a part this version does not know.
  if (*number > kCourseVersion) {
    return "This course file is of a newer version of Valtoria (course file version " +
           std::to_string(*number) + "); this one reads version " + std::to_string(kCourseVersion) +
           ".";
  }
  for (const auto& [key, value] : file.items()) {
    const bool known = key == "valtoria_course" || key == "title" || key == "leave_out" ||
                       std::find(kGroups.begin(), kGroups.end(), key) != kGroups.end();
    if (!known) return "\"" + key + "\" is not a part of a course file.";
  }
  Course course;
  const auto title = file.find("title");
  if (title == file.end() || !title->is_string() || title->get<std::string>().empty() ||
      title->get<std::string>().size() > 80) {
    return std::string("The course's \"title\" is missing; it is text of up to 80 characters.");
  }
  course.title = title->get<std::string>();
  for (const char* group : kGroups) {
    const auto g = file.find(group);
    if (g == file.end() || !g->is_object()) {
      return "The course has no \"" + std::string(group) + "\", written {...}.";
    }
    for (auto it = g->begin(); it != g->end(); ++it) {
      const std::string& key = it.key();
      // The group is compared as well as the key, because "harder" is a list in all three groups
      // and "non_metal" in two.
      const bool known = std::any_of(kCategoryNames.begin(), kCategoryNames.end(),
                                     [&](const CourseCategoryName& n) {
                                       return n.group == std::string_view(group) && n.key == key;
                                     });
      if (!known) return "\"" + key + "\" is not a list of \"" + group + "\".";
    }
  }
  for (std::size_t c = 0; c < kCourseCategories; ++c) {
    if (auto what = ReadCategory(file, static_cast<Category>(c), course)) {
      return std::move(*what);
    }
  }
  // Comes after the categories, since each pair is looked up in the rows they filled.
  if (auto what = ReadLeftOut(file, course)) return std::move(*what);
  return course;
}

// Loading -------------------------------------------------------------------------------------

CationRecord CationOf(const CourseRow& row, Category c) {
  // std::get throws when the formula does not parse, so a row must satisfy ReadRow's rules before
  // it gets here. The same holds in AnionOf and AcidOf.
  const auto atoms = std::get<std::vector<Atoms>>(ParseFormula(row.formula));
  // A cation of one element is named as the element, whatever its atoms (mercury (I), Hg2).
  const int poly = ElementsOf(atoms).size() > 1 ? MARK_YES : MARK_NO;
  // Marked by category and not by counting charges: nickel in that list is marked even if it has
  // only its row of charge 2.
  const int multi = c == Category::kCationMulti ? MARK_YES : MARK_NO;
  return CationRecord{row.name, row.formula, row.charge,
                      multi,    poly,        row.weight.value_or(WeightOf(atoms))};
}

AnionRecord AnionOf(const CourseRow& row) {
  const auto atoms = std::get<std::vector<Atoms>>(ParseFormula(row.formula));
  AnionRecord a;
  a.Name = row.name;
  // Name and flag are set together; RowOfAnion reads the other name back only when the flag is
  // set.
  if (!row.other_name.empty()) {
    a.OtherName = row.other_name;
    a.OtherNameFlg = 1;
  }
  a.Symbol = row.formula;
  a.Charge = row.charge;
  // An anion of several atoms has a name of its own (peroxide, O2).
  a.PolyAtomic = AtomCount(atoms) > 1 ? MARK_YES : MARK_NO;
  a.Weight = row.weight.value_or(WeightOf(atoms));
  return a;
}

AcidRecord AcidOf(const CourseRow& row) {
  const auto atoms = std::get<std::vector<Atoms>>(ParseFormula(row.formula));
  // The hydrogen and its count, then the anion (read: it begins with another element).
  const std::size_t h_end = row.formula.find_first_not_of("0123456789", 1);
  // "sulfuric acid" is stored as "sulfuric" and "acid", which RowOfAcid joins again. For "H2SO4"
  // h_end is 2, so the anion is "SO4" and the hydrogen count is 2.
  return AcidRecord{row.name.substr(0, row.name.size() - 5),
                    "acid",
                    row.formula,
                    row.formula.substr(h_end),
                    "H",
                    atoms.front().count,
                    row.weight.value_or(WeightOf(atoms))};
}

template <typename Row>
void Fill(Table<Row>& table, int& last, const std::vector<CourseRow>& rows, auto make) {
  // Overwrites the table from the front and does not touch entries past the new rows, so a reader
  // must stop at last, as RowsFrom does; last is -1 when there are no rows. The count is not
  // checked here: ReadCategory holds it to kTableRows.
  for (std::size_t i = 0; i < rows.size(); ++i) table[i] = make(rows[i]);
  last = static_cast<int>(rows.size()) - 1;
}

// Where each category's rows live in the program state.
template <typename Row>
struct Place {
  Category category;
  // Pointers to members, not to one state, so the same lists serve LoadCourse, which writes a
  // state, and CourseOfTables, which reads one.
  Table<Row> ProgramState::*table;
  int ProgramState::*last;
};
constexpr std::array<Place<CationRecord>, 4> kCationPlaces = {{
    {Category::kCationSingle, &ProgramState::sCationSingle, &ProgramState::iMaxCationSingle},
    {Category::kCationHarder, &ProgramState::sCationHarder, &ProgramState::iMaxCationHarder},
    {Category::kCationMulti, &ProgramState::sCationMulti, &ProgramState::iMaxCationMulti},
    {Category::kCationNonMetal, &ProgramState::sCationNonMetal, &ProgramState::iMaxCationNonMetal},
}};
constexpr std::array<Place<AnionRecord>, 3> kAnionPlaces = {{
    {Category::kAnionSimple, &ProgramState::sAnionSimple, &ProgramState::iMaxAnionSimple},
    {Category::kAnionHarder, &ProgramState::sAnionHarder, &ProgramState::iMaxAnionHarder},
    {Category::kAnionNonMetal, &ProgramState::sAnionNonMetal, &ProgramState::iMaxAnionNonMetal},
}};
constexpr std::array<Place<AcidRecord>, 2> kAcidPlaces = {{
    {Category::kAcidCommon, &ProgramState::sAcidCommon, &ProgramState::iMaxAcidCommon},
    {Category::kAcidHarder, &ProgramState::sAcidHarder, &ProgramState::iMaxAcidHarder},
}};

const std::vector<CourseRow>& RowsOf(const Course& course, Category c) {
  return course.rows[static_cast<std::size_t>(c)];
}

// A weight as the file writes it: only where it is not the one the elements give.
std::optional<int> OwnWeight(const std::string& formula, int weight) {
  const auto atoms = ParseFormula(formula);
  const auto* parts = std::get_if<std::vector<Atoms>>(&atoms);
  // A weight equal to the computed one is dropped, and loading computes it again. A formula that
  // does not parse keeps its weight, as there is nothing to compare it with.
  if (parts != nullptr && WeightOf(*parts) == weight) return std::nullopt;
  return weight;
}

template <typename Row>
std::vector<CourseRow> RowsFrom(const Table<Row>& table, int last, auto row_of) {
  std::vector<CourseRow> rows;
  // last is an index, so the loop includes it, and -1 gives an empty list.
  for (int i = 0; i <= last; ++i) rows.push_back(row_of(table[static_cast<std::size_t>(i)]));
  return rows;
}

CourseRow RowOfCation(const CationRecord& c) {
  return {c.Name, "", c.Symbol, c.Charge, OwnWeight(c.Symbol, c.Weight)};
}

CourseRow RowOfAnion(const AnionRecord& a) {
  return {a.Name, a.OtherNameFlg != 0 ? a.OtherName : "", a.Symbol, a.Charge,
          OwnWeight(a.Symbol, a.Weight)};
}

CourseRow RowOfAcid(const AcidRecord& a) {
  return {a.Name + " " + a.Acid, "", a.Formula, 0, OwnWeight(a.Formula, a.Weight)};
}

// The fields appear in the file in the order they are set here, which ordered_json keeps. An acid
// gets no charge, because ReadRow would refuse the field.
ordered_json RowJson(const CourseRow& row, Category c) {
  ordered_json v;
  v["name"] = row.name;
  if (!row.other_name.empty()) v["other_name"] = row.other_name;
  v["formula"] = row.formula;
  if (!IsAcid(c)) v["charge"] = row.charge;
  // Thousandths back to grams per mole: 98079 is written as 98.079. An integer division would lose
  // the fraction.
  if (row.weight) v["weight"] = *row.weight / 1000.0;
  return v;
}

}  // namespace

const CourseCategoryName& NameOf(CourseCategory category) {
  return kCategoryNames[static_cast<std::size_t>(category)];
}

// Size and encoding are tested before the parser runs, each with its own message. Formulas are
// checked against the element table, so that has to be built before a course is read.
std::variant<Course, std::string> ReadCourse(std::string_view text) {
  if (text.size() > kCourseFileLimit) {
    return std::string("This file is too large for a course file (over 1 MB).");
  }
  if (!IsUtf8(text)) return std::string("This is not a course file: its text is not UTF-8.");
  // Without exceptions a syntax error gives a discarded value, which the next line tests for.
  const json file = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (file.is_discarded()) return std::string("This is not a course file: it is not JSON.");
  return ReadCourseJson(file);
}

// Nothing is validated here. A formula that does not parse throws partway, when the title and
// perhaps some tables have already been replaced.
void LoadCourse(const Course& course, ProgramState& s) {
  s.csBook = course.title;
  s.sLeftOutPairs = course.leave_out;
  for (const auto& p : kCationPlaces) {
    Fill(s.*p.table, s.*p.last, RowsOf(course, p.category),
         [&p](const CourseRow& row) { return CationOf(row, p.category); });
  }
  for (const auto& p : kAnionPlaces)
    Fill(s.*p.table, s.*p.last, RowsOf(course, p.category), AnionOf);
  for (const auto& p : kAcidPlaces) Fill(s.*p.table, s.*p.last, RowsOf(course, p.category), AcidOf);
}

// The number stands before the sign and a 1 is kept: 2 gives "2+", -1 gives "1-". A charge of 0,
// as acids have, gives no text.
std::string ChargeText(int charge) {
  if (charge == 0) return {};
  return std::to_string(std::abs(charge)) + (charge > 0 ? "+" : "-");
}

std::optional<int> FormulaWeight(const std::string& formula) {
  const auto atoms = ParseFormula(formula);
  const auto* parts = std::get_if<std::vector<Atoms>>(&atoms);
  if (parts == nullptr) return std::nullopt;
  return WeightOf(*parts);
}

void LoadCourseTables(const Course& course) {
  // The tables are cleared first because Fill overwrites only as many rows as the course has. The
  // elements come next, since LoadCourse looks up symbols and weights in them.
  ClearChemicalTables();
  BuildElementTable();
  LoadCourse(course, State());
}

// The reverse of LoadCourse, over the same lists of places, so a category added to those lists is
// both loaded and saved.
Course CourseOfTables(const ProgramState& s) {
  Course course;
  course.title = s.csBook;
  course.leave_out = s.sLeftOutPairs;
  const auto put = [&course, &s](const auto& places, auto row_of) {
    for (const auto& p : places) {
      course.rows[static_cast<std::size_t>(p.category)] = RowsFrom(s.*p.table, s.*p.last, row_of);
    }
  };
  put(kCationPlaces, RowOfCation);
  put(kAnionPlaces, RowOfAnion);
  put(kAcidPlaces, RowOfAcid);
  return course;
}

std::optional<std::string> AddedRowFault(const Course& course, CourseCategory category,
                                         const CourseRow& row) {
  const std::vector<CourseRow>& rows = course.rows[static_cast<std::size_t>(category)];
  if (rows.size() >= kTableRows) return TooMany(rows.size() + 1, category);
  // The row is turned into JSON and read back, so it meets the rules of a row in a file, and
  // messages number it as the row it would become. Only the verdict is returned; nothing is added
  // to the course. The minimum of two rows is not tested, so a category can be filled from empty.
  RowReading read = ReadRow(json(RowJson(row, category)), category, rows.size());
  if (auto* what = std::get_if<std::string>(&read)) return std::move(*what);
  return SameIon(rows, std::get<CourseRow>(read), category);
}

std::string CourseFileText(const Course& course) {
  // Text that is not UTF-8 (typed in a page, where a string may hold half a character) is
  // written with U+FFFD in its place, never refused.
  const auto dump = [](const ordered_json& v) {
    // -1 means no indentation, which keeps a value on one line; false leaves characters outside
    // ASCII unescaped.
    return v.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  };
  // A row a line, as a teacher reads and edits it.
  const auto row_line = [&dump](const ordered_json& row) {
    std::string line = "{";
    for (const auto& [key, value] : row.items()) {
      // Before the first field the line holds only the brace, so a length over 1 means a comma is
      // due. Sodium gives {"name": "sodium", "formula": "Na", "charge": 1}.
      line += (line.size() > 1 ? ", " : "") + dump(ordered_json(key)) + ": " + dump(value);
    }
    return line + "}";
  };
  std::string text = "{\n  \"valtoria_course\": " + std::to_string(kCourseVersion) +
                     ",\n  \"title\": " + dump(ordered_json(course.title));
  const char* group = "";
  for (std::size_t c = 0; c < kCourseCategories; ++c) {
    const CourseCategoryName& n = kCategoryNames[c];
    // A change of group closes the object before it and opens the next; within a group a comma is
    // enough. At the first category group is still empty, so no brace is closed.
    if (std::string_view(group) != n.group) {
      text += std::string(*group != 0 ? "\n  }" : "") + ",\n  \"" + n.group + "\": {";
      group = n.group;
    } else {
      text += ",";
    }
    text += "\n    \"" + std::string(n.key) + "\": [";
    for (std::size_t i = 0; i < course.rows[c].size(); ++i) {
      text += (i > 0 ? ",\n      " : "\n      ") +
              row_line(RowJson(course.rows[c][i], static_cast<Category>(c)));
    }
    text += course.rows[c].empty() ? "]" : "\n    ]";
  }
  // Closes the last group, which no further change of group will do.
  text += "\n  }";
  // ReadLeftOut accepts a file without this key, so a course with no pairs is written without it.
  if (!course.leave_out.empty()) {
    text += ",\n  \"leave_out\": [";
    for (std::size_t i = 0; i < course.leave_out.size(); ++i) {
      const LeftOutPair& p = course.leave_out[i];
      ordered_json pair;
      pair["cation"] = p.cation;
      pair["charge"] = p.charge;
      pair["anion"] = p.anion;
      text += (i > 0 ? ",\n    " : "\n    ") + row_line(pair);
    }
    text += "\n  ]";
  }
  return text + "\n}\n";
}

}  // namespace valtoria
