// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The build's two packages for a learning platform, unzipped and their manifests checked as a
// platform's import checks them: well-formed XML, every file of the zip listed and every listed
// file in it, identifiers valid XML names and unique, one launchable resource marked in its
// version's spelling and the organization's item pointing at it, no mastery score and no
// sequencing. The checks are first shown to catch damaged manifests.
// Usage: node scorm_packages.test.mjs BUILD_DIR   (holding valtoria-scorm12.zip and -2004.zip)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { unzipSync } from 'fflate';

const NAME = /^[A-Za-z_][\w.-]*(:[A-Za-z_][\w.-]*)?$/;
const NCNAME = /^[A-Za-z_][\w.-]*$/;
const ENTITY = /&(?!(amp|lt|gt|quot|apos|#\d+|#x[0-9a-fA-F]+);)/;

// A well-formed document as a tree of {name, attributes, children, text}; throws what is wrong.
function parseXml(text) {
  const root = { name: '', attributes: {}, children: [], text: '' };
  const open = [root];
  const token = /<\?[\s\S]*?\?>|<!--[\s\S]*?-->|<\/([^\s>]+)\s*>|<([^\s/>]+)((?:\s+[^\s=]+\s*=\s*(?:"[^"<]*"|'[^'<]*'))*)\s*(\/?)>|<|[^<]+/g;
  for (const m of text.matchAll(token)) {
    const top = open[open.length - 1];
    if (m[0] === '<') throw new Error(`a stray < at ${m.index}`);
    if (m[0].startsWith('<?') || m[0].startsWith('<!--')) continue;
    if (m[1] !== undefined) {
      if (top.name !== m[1]) throw new Error(`</${m[1]}> closes <${top.name || 'nothing'}>`);
      open.pop();
      continue;
    }
    if (m[2] !== undefined) {
      if (!NAME.test(m[2])) throw new Error(`<${m[2]}> is no element name`);
      if (open.length === 1 && root.children.length) throw new Error('a second root element');
      const element = { name: m[2], attributes: {}, children: [], text: '' };
      for (const a of m[3].matchAll(/([^\s=]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
        if (!NAME.test(a[1])) throw new Error(`${a[1]} is no attribute name`);
        if (a[1] in element.attributes) throw new Error(`${a[1]} twice on <${m[2]}>`);
        const value = a[3] ?? a[4];
        if (ENTITY.test(value)) throw new Error(`a bare & in ${a[1]}`);
        element.attributes[a[1]] = value;
      }
      top.children.push(element);
      if (m[4] !== '/') open.push(element);
      continue;
    }
    if (ENTITY.test(m[0])) throw new Error('a bare & in the text');
    if (open.length === 1 && m[0].trim()) throw new Error('text outside the root');
    top.text += m[0];
  }
  if (open.length !== 1) throw new Error(`<${open[open.length - 1].name}> is never closed`);
  if (root.children.length !== 1) throw new Error('no root element');
  return root.children[0];
}

function* elements(e) {
  yield e;
  for (const c of e.children) yield* elements(c);
}

const FORMS = {
  12: { namespace: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2', schema: '1.2',
    sco: 'adlcp:scormtype', other: 'adlcp:scormType' },
  2004: { namespace: 'http://www.imsglobal.org/xsd/imscp_v1p1', schema: '2004 4th Edition',
    sco: 'adlcp:scormType', other: 'adlcp:scormtype' },
};

// What a platform would refuse in the manifest of a package of the files.
function manifestFaults(version, xml, files) {
  const form = FORMS[version];
  const manifest = parseXml(xml);
  const all = [...elements(manifest)];
  const faults = [];
  const fault = (ok, what) => { if (!ok) faults.push(what); };
  fault(manifest.name === 'manifest', 'the root is no manifest');
  fault(manifest.attributes.xmlns === form.namespace, 'the wrong namespace');
  const versions = all.filter((e) => e.name === 'schemaversion').map((e) => e.text);
  fault(versions.join() === form.schema, `schema version ${versions}`);
  const ids = all.map((e) => e.attributes.identifier).filter((id) => id !== undefined);
  fault(ids.every((id) => NCNAME.test(id)), `identifiers not valid names: ${ids}`);
  fault(new Set(ids).size === ids.length, `identifiers twice: ${ids}`);
  const resources = all.filter((e) => e.name === 'resource');
  const scos = resources.filter((e) => e.attributes[form.sco] === 'sco');
  fault(scos.length === 1 && resources.length === 1, `${scos.length} SCO of ${resources.length}`);
  fault(all.every((e) => !(form.other in e.attributes)), `${form.other} is the other version's`);
  const sco = scos[0]?.attributes ?? {};
  fault(sco.href === 'index.html' && files.includes('index.html'), 'the page launched is missing');
  const organizations = all.find((e) => e.name === 'organizations');
  const organization = all.find((e) => e.name === 'organization');
  fault(organization && organizations.attributes.default === organization.attributes.identifier,
    'the default organization is not the one');
  const items = all.filter((e) => e.name === 'item');
  fault(items.length === 1 && items[0].attributes.identifierref === sco.identifier,
    'the item does not launch the SCO');
  const listed = all.filter((e) => e.name === 'file').map((e) => e.attributes.href);
  const inZip = files.filter((f) => f !== 'imsmanifest.xml');
  fault(inZip.every((f) => listed.includes(f)), `not listed: ${inZip.filter((f) => !listed.includes(f))}`);
  fault(listed.every((f) => inZip.includes(f)), `listed, not in the zip: ${listed.filter((f) => !inZip.includes(f))}`);
  fault(all.every((e) => e.name !== 'adlcp:masteryscore'), 'a mastery score');
  fault(all.every((e) => e.name !== 'imsss:sequencing'), 'sequencing rules');
  return faults;
}

const build = process.argv[2];
const packages = {};
for (const version of [12, 2004]) {
  const zip = unzipSync(readFileSync(join(build, `valtoria-scorm${version}.zip`)));
  const files = Object.keys(zip).map((f) => f.replace(/^\.\//, '')).filter((f) => !f.endsWith('/'));
  const entry = Object.keys(zip).find((f) => f.replace(/^\.\//, '') === 'imsmanifest.xml');
  assert.ok(entry, `valtoria-scorm${version}.zip has no imsmanifest.xml`);
  packages[version] = { xml: new TextDecoder().decode(zip[entry]), files };
}

// The checks catch what a platform would refuse.
const good = packages[2004];
const damaged = [
  ['an element never closed', good.xml.replace('</resources>', '')],
  ['a bare ampersand', good.xml.replace('<title>Valtoria', '<title>A & B')],
  ['a file not listed', good.xml.replace(/<file href="app.js"\/>/, '')],
  ['the other version\'s spelling', good.xml.replace('scormType=', 'scormtype=')],
  ['an identifier starting with a digit', good.xml.replace('identifier="ITEM"', 'identifier="1ITEM"')],
  ['a mastery score', good.xml.replace('</item>', '<adlcp:masteryscore>80</adlcp:masteryscore></item>')],
  ['sequencing', good.xml.replace('</item>', '</item><imsss:sequencing/>')],
];
for (const [what, xml] of damaged) {
  assert.notEqual(xml, good.xml, `the damage "${what}" changed nothing`);
  let faults;
  try {
    faults = manifestFaults(2004, xml, good.files);
  } catch (error) {
    faults = [error.message];
  }
  assert.ok(faults.length > 0, `the checks miss ${what}`);
}

for (const [version, { xml, files }] of Object.entries(packages)) {
  assert.deepEqual(manifestFaults(version, xml, files), [], `valtoria-scorm${version}.zip`);
  assert.ok(!files.includes('course.json'), 'a built-in package carries no course file');
  assert.ok(files.length > 20, `valtoria-scorm${version}.zip holds the whole site`);
}
console.log('both packages as a platform takes them');
