// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/course/scorm_manifest.h"

#include "core/base/text.h"

#include <cstdint>
#include <cstdio>

namespace valtoria {

namespace {

// Replaces the five characters XML reserves with their predefined entities, so the result fits
// both element text and a double-quoted attribute: A<B comes out as A&lt;B. It works byte by byte,
// and the bytes of a multi-byte UTF-8 character match no case and pass through unchanged. Text
// must go through it once only, as a second pass would escape the ampersands of the first.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// What differs between the two versions' manifests.
struct Form {
  // Goes into the manifest tag as it stands, without Escaped, so it must already be well-formed
  // attributes with their quotes.
  const char* manifest_attributes;
  const char* schema_version;
  // The two forms differ only in the case of one letter, which counts because XML names are
  // case-sensitive. Its adlcp prefix is declared in manifest_attributes of the same form, so the
  // two must change together.
  const char* sco_attribute;
};

constexpr Form kOlder = {
    R"(version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd")",
    "1.2", "adlcp:scormtype"};

constexpr Form kNewer = {
    R"(version="1"
          xmlns="http://www.imsglobal.org/xsd/imscp_v1p1"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_v1p3"
          xmlns:adlseq="http://www.adlnet.org/xsd/adlseq_v1p3"
          xmlns:adlnav="http://www.adlnet.org/xsd/adlnav_v1p3"
          xmlns:imsss="http://www.imsglobal.org/xsd/imsss"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsglobal.org/xsd/imscp_v1p1 imscp_v1p1.xsd http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd http://www.adlnet.org/xsd/adlseq_v1p3 adlseq_v1p3.xsd http://www.adlnet.org/xsd/adlnav_v1p3 adlnav_v1p3.xsd http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd")",
    "2004 4th Edition", "adlcp:scormType"};

}  // namespace

std::string PackageIdentifier(std::string_view course_text) {
  const std::uint64_t hash = Fnv1a(course_text);
  char text[32];
  // Padding to sixteen digits keeps the length fixed: a hash of 0xab gives fourteen zeros and then
  // ab. Nine characters of prefix, sixteen digits and the terminator take 26 of the 32 bytes.
  std::snprintf(text, sizeof text, "VALTORIA-%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string ScormManifest(ScormVersion version, std::string_view identifier, std::string_view title,
                          std::span<const std::string> files) {
  // Any version other than k12 gets the newer form.
  const Form& form = version == ScormVersion::k12 ? kOlder : kNewer;
  const std::string t = Escaped(title);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest identifier=\"" +
                    Escaped(identifier) + "\" " + form.manifest_attributes + ">\n";
  xml += "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>" +
         std::string(form.schema_version) + "</schemaversion>\n  </metadata>\n";
  xml +=
      "  <organizations default=\"ORGANIZATION\">\n"
      "    <organization identifier=\"ORGANIZATION\">\n      <title>" +
      t + "</title>\n      <item identifier=\"ITEM\" identifierref=\"RESOURCE\">\n" +
      "        <title>" + t + "</title>\n      </item>\n    </organization>\n" +
      "  </organizations>\n";
  // This identifier must equal the identifierref of the item above, or the item launches nothing.
  // The href is fixed, and whether index.html is among the files is not checked here.
  xml += "  <resources>\n    <resource identifier=\"RESOURCE\" type=\"webcontent\" " +
         std::string(form.sco_attribute) + "=\"sco\" href=\"index.html\">\n";
  // Paths keep the caller's order and are neither sorted nor checked for duplicates.
  for (const std::string& f : files) xml += "      <file href=\"" + Escaped(f) + "\"/>\n";
  xml += "    </resource>\n  </resources>\n</manifest>\n";
  return xml;
}

}  // namespace valtoria
