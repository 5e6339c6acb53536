// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The manifest of a package for a learning platform: the same identifier for the same course,
// the title as written, the page to launch and every file, in each version's form. The package
// test (tests/scorm_packages_test.mjs) checks the built packages' manifests as a platform would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/course/scorm_manifest.h"

namespace valtoria {
namespace {

const std::vector<std::string> kFiles = {"index.html", "app.js", "fonts/A&B.woff2"};

TEST(ScormManifestTest, TheIdentifierIsTheCoursesAndAValidName) {
  const std::string id = PackageIdentifier("Chemistry 101");
  EXPECT_EQ(id, PackageIdentifier("Chemistry 101"));
  EXPECT_NE(id, PackageIdentifier("Chemistry 102"));
  EXPECT_TRUE(id.starts_with("VALTORIA-")) << id;
  EXPECT_EQ(id.size(), 25u);
}

struct FormCase {
  ScormVersion version;
  const char* has;
  const char* lacks;
};

class ScormManifestFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(ScormManifestFormTest, EachVersionInItsOwnForm) {
  const std::string xml =
      ScormManifest(GetParam().version, "VALTORIA-1", "Salts <&> \"acids\"", kFiles);
  EXPECT_NE(xml.find(GetParam().has), std::string::npos) << xml;
  EXPECT_EQ(xml.find(GetParam().lacks), std::string::npos) << xml;
  EXPECT_NE(xml.find("<title>Salts &lt;&amp;&gt; &quot;acids&quot;</title>"), std::string::npos);
  EXPECT_NE(xml.find("href=\"index.html\">"), std::string::npos) << "the page launched";
  EXPECT_NE(xml.find("<file href=\"fonts/A&amp;B.woff2\"/>"), std::string::npos);
  EXPECT_EQ(xml.find("masteryscore"), std::string::npos);
  EXPECT_EQ(xml.find("<imsss:sequencing"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ScormManifestFormTest,
    ::testing::Values(FormCase{ScormVersion::k12, "adlcp:scormtype=\"sco\"", "scormType"},
                      FormCase{ScormVersion::k2004,
                               "<schemaversion>2004 4th Edition</schemaversion>", "scormtype"}));

}  // namespace
}  // namespace valtoria
