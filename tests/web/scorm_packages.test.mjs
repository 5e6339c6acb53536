// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The packages for a learning platform, the build's two and those the course maker downloads,
// unzipped and their manifests checked as a platform's import checks them: valid by ADL's and
// IMS's schemas (xmllint) where scripts/deps.sh unpacked them, and by the rules those schemas
// and the package format state: well-formed XML, the version's namespaces and schema files,
// every file of the zip listed and every listed file in it, identifiers valid XML names and
// unique, one launchable web page marked in its version's spelling and the organization's item
// pointing at it, no mastery score and no sequencing. The checks are first shown to catch
// damaged manifests. Each package carries its course and its assignment; the identifier is the
// course's, the same when the same course is downloaded again.
// Usage: node scorm_packages.test.mjs BUILD_WEB_DIR [SCHEMAS_DIR]   (BUILD_WEB_DIR holding
//        valtoria-scorm12.zip, -2004.zip and site/)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { unzipSync } from 'fflate';
import { serve } from './serve.mjs';
import { launch, downloadsTo, test, run } from './browser.mjs';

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

// Each version's namespaces, as the manifest declares them, with the schema file of each.
const FORMS = {
  12: { namespace: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2', schema: '1.2',
    sco: 'adlcp:scormtype', other: 'adlcp:scormType',
    schemas: {
      'http://www.imsproject.org/xsd/imscp_rootv1p1p2': 'imscp_rootv1p1p2.xsd',
      'http://www.imsglobal.org/xsd/imsmd_rootv1p2p1': 'imsmd_rootv1p2p1.xsd',
      'http://www.adlnet.org/xsd/adlcp_rootv1p2': 'adlcp_rootv1p2.xsd',
    },
    prefixes: { adlcp: 'http://www.adlnet.org/xsd/adlcp_rootv1p2' },
    folder: 'scorm12edition' },
  2004: { namespace: 'http://www.imsglobal.org/xsd/imscp_v1p1', schema: '2004 4th Edition',
    sco: 'adlcp:scormType', other: 'adlcp:scormtype',
    schemas: {
      'http://www.imsglobal.org/xsd/imscp_v1p1': 'imscp_v1p1.xsd',
      'http://www.adlnet.org/xsd/adlcp_v1p3': 'adlcp_v1p3.xsd',
      'http://www.adlnet.org/xsd/adlseq_v1p3': 'adlseq_v1p3.xsd',
      'http://www.adlnet.org/xsd/adlnav_v1p3': 'adlnav_v1p3.xsd',
      'http://www.imsglobal.org/xsd/imsss': 'imsss_v1p0.xsd',
    },
    prefixes: { adlcp: 'http://www.adlnet.org/xsd/adlcp_v1p3',
      adlseq: 'http://www.adlnet.org/xsd/adlseq_v1p3',
      adlnav: 'http://www.adlnet.org/xsd/adlnav_v1p3', imsss: 'http://www.imsglobal.org/xsd/imsss' },
    folder: 'scorm20044thedition' },
};
const XSI = 'http://www.w3.org/2001/XMLSchema-instance';

// The manifest's namespaces and schema files as the version has them.
function namespaceFaults(form, manifest) {
  const a = manifest.attributes;
  const faults = [];
  for (const [prefix, uri] of Object.entries({ ...form.prefixes, xsi: XSI })) {
    if (a[`xmlns:${prefix}`] !== uri) faults.push(`xmlns:${prefix} is ${a[`xmlns:${prefix}`]}`);
  }
  const pairs = (a['xsi:schemaLocation'] ?? '').trim().split(/\s+/);
  const located = Object.fromEntries(pairs.flatMap((p, i) => (i % 2 ? [] : [[p, pairs[i + 1]]])));
  if (pairs.length % 2) faults.push('xsi:schemaLocation is not in pairs');
  for (const [uri, file] of Object.entries(form.schemas)) {
    if (located[uri] !== file) faults.push(`${uri} is located at ${located[uri]}`);
  }
  return faults;
}

// What a platform would refuse in the manifest of a package of the files.
function manifestFaults(version, xml, files) {
  const form = FORMS[version];
  const manifest = parseXml(xml);
  const all = [...elements(manifest)];
  const faults = namespaceFaults(form, manifest);
  const fault = (ok, what) => { if (!ok) faults.push(what); };
  fault(manifest.name === 'manifest', 'the root is no manifest');
  fault(manifest.attributes.xmlns === form.namespace, 'the wrong namespace');
  fault(manifest.children.map((c) => c.name).join() === 'metadata,organizations,resources',
    'the manifest\'s parts are not metadata, organizations, resources in that order');
  const schemas = all.filter((e) => e.name === 'schema').map((e) => e.text);
  fault(schemas.join() === 'ADL SCORM', `schema ${schemas}`);
  const versions = all.filter((e) => e.name === 'schemaversion').map((e) => e.text);
  fault(versions.join() === form.schema, `schema version ${versions}`);
  for (const name of ['manifest', 'organization', 'item', 'resource']) {
    fault(all.filter((e) => e.name === name).every((e) => e.attributes.identifier),
      `a ${name} without an identifier`);
  }
  const ids = all.map((e) => e.attributes.identifier).filter((id) => id !== undefined);
  fault(ids.every((id) => NCNAME.test(id)), `identifiers not valid names: ${ids}`);
  fault(new Set(ids).size === ids.length, `identifiers twice: ${ids}`);
  const resources = all.filter((e) => e.name === 'resource');
  const scos = resources.filter((e) => e.attributes[form.sco] === 'sco');
  fault(scos.length === 1 && resources.length === 1, `${scos.length} SCO of ${resources.length}`);
  fault(all.every((e) => !(form.other in e.attributes)), `${form.other} is the other version's`);
  const sco = scos[0]?.attributes ?? {};
  fault(sco.type === 'webcontent', `the resource's type is ${sco.type}`);
  fault(sco.href === 'index.html' && files.includes('index.html'), 'the page launched is missing');
  const organizations = all.find((e) => e.name === 'organizations');
  const organization = all.find((e) => e.name === 'organization');
  fault(organization && organizations.attributes.default === organization.attributes.identifier,
    'the default organization is not the one');
  const items = all.filter((e) => e.name === 'item');
  fault(items.length === 1 && items[0].attributes.identifierref === sco.identifier,
    'the item does not launch the SCO');
  fault([organization, ...items].every((e) => e?.children.some((c) => c.name === 'title' &&
    c.text.trim())), 'an organization or item without a title');
  const listed = all.filter((e) => e.name === 'file').map((e) => e.attributes.href);
  const inZip = files.filter((f) => f !== 'imsmanifest.xml');
  fault(inZip.every((f) => listed.includes(f)), `not listed: ${inZip.filter((f) => !listed.includes(f))}`);
  fault(listed.every((f) => inZip.includes(f)), `listed, not in the zip: ${listed.filter((f) => !inZip.includes(f))}`);
  fault(all.every((e) => e.name !== 'adlcp:masteryscore'), 'a mastery score');
  fault(all.every((e) => e.name !== 'imsss:sequencing'), 'sequencing rules');
  return faults;
}

// What xmllint says against the version's schemas, imported side by side by a schema of none;
// nothing when it finds the manifest valid.
const schemasDir = process.argv[3];
function schemaFaults(version, xml) {
  const form = FORMS[version];
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-manifest-'));
  const imports = Object.entries(form.schemas).map(([uri, file]) =>
    `<xsd:import namespace="${uri}" schemaLocation="${join(schemasDir, form.folder, file)}"/>`);
  writeFileSync(join(dir, 'all.xsd'),
    `<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema">${imports.join('')}</xsd:schema>`);
  writeFileSync(join(dir, 'imsmanifest.xml'), xml);
  const linted = spawnSync('xmllint', ['--noout', '--nonet', '--schema', join(dir, 'all.xsd'),
    join(dir, 'imsmanifest.xml')], { encoding: 'utf8' });
  rmSync(dir, { recursive: true });
  if (linted.error) return [`xmllint: ${linted.error.message}`];
  return linted.status === 0 ? [] : linted.stderr.split('\n').filter((l) => /error/i.test(l));
}

// Every fault of a package's manifest, the schemas' when they are there.
const allFaults = (version, xml, files) => [...manifestFaults(version, xml, files),
  ...(schemasDir ? schemaFaults(version, xml) : [])];

// A zip's files by name, without the "./" cmake's archives put before them.
function unzipped(bytes) {
  const zip = unzipSync(new Uint8Array(bytes));
  return Object.fromEntries(Object.entries(zip).filter(([name]) => !name.endsWith('/'))
    .map(([name, data]) => [name.replace(/^\.\//, ''), data]));
}
const text = (data) => new TextDecoder().decode(data);
const identifier = (xml) => parseXml(xml).attributes.identifier;

// What a package holds: its files, its manifest, its course and its assignment (null for a file
// missing).
function packageOf(bytes) {
  const zip = unzipped(bytes);
  const read = (name) => (zip[name] ? text(zip[name]) : null);
  return { files: Object.keys(zip).sort(), xml: read('imsmanifest.xml'), course: read('course.json'),
    assignment: JSON.parse(read('assignment.json') ?? 'null') };
}

// The package holds the site's files, its course and assignment and a manifest without a fault.
function assertSound(version, { files, xml }, listed) {
  assert.deepEqual(files, [...listed, 'course.json', 'assignment.json', 'imsmanifest.xml'].sort());
  assert.deepEqual(allFaults(version, xml, files), [], `the ${version} package`);
}

const build = process.argv[2];
const site = join(build, 'site');
const listed = JSON.parse(readFileSync(join(site, 'site-files.json'), 'utf8'));
const built = Object.fromEntries([12, 2004].map((v) =>
  [v, packageOf(readFileSync(join(build, `valtoria-scorm${v}.zip`)))]));

test('the checks catch what a platform would refuse', () => {
  const good = built[2004];
  const older = built[12];
  const damaged = [
    [2004, 'an element never closed', good.xml.replace('</resources>', '')],
    [2004, 'a bare ampersand', good.xml.replace('<title>Valtoria', '<title>A & B')],
    [2004, 'a file not listed', good.xml.replace(/<file href="app.js"\/>/, '')],
    [2004, 'the other version\'s spelling', good.xml.replace('scormType=', 'scormtype=')],
    [12, 'the other version\'s spelling', older.xml.replace('scormtype=', 'scormType=')],
    [2004, 'an identifier starting with a digit', good.xml.replace('identifier="ITEM"', 'identifier="1ITEM"')],
    [2004, 'a mastery score', good.xml.replace('</item>', '<adlcp:masteryscore>80</adlcp:masteryscore></item>')],
    [2004, 'sequencing', good.xml.replace('</item>', '</item><imsss:sequencing/>')],
    [2004, 'the older namespace', good.xml.replace('xmlns="http://www.imsglobal.org/xsd/imscp_v1p1"',
      'xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"')],
    [12, 'the newer extension namespace', older.xml.replace('adlcp_rootv1p2"', 'adlcp_v1p3"')],
    [2004, 'a schema file misnamed', good.xml.replace('imsss_v1p0.xsd', 'imsss.xsd')],
    [12, 'another schema version', older.xml.replace('>1.2<', '>1.3<')],
    [2004, 'another schema', good.xml.replace('ADL SCORM', 'IMS Content')],
    [2004, 'a resource of another type', good.xml.replace('type="webcontent"', 'type="webpage"')],
    [12, 'the resources before the organizations', older.xml.replace(/(<organizations[\s\S]*<\/organizations>\n)([\s\S]*<\/resources>\n)/, '$2$1')],
    [12, 'an item without a title', older.xml.replace(/(<item[^>]*>)\s*<title>[^<]*<\/title>/, '$1')],
  ];
  for (const [version, what, xml] of damaged) {
    const { xml: original, files } = built[version];
    assert.notEqual(xml, original, `the damage "${what}" changed nothing`);
    let faults;
    try {
      faults = manifestFaults(version, xml, files);
    } catch (error) {
      faults = [error.message];
    }
    assert.ok(faults.length > 0, `the checks miss ${what} (${version})`);
  }
  // The schemas alone catch what breaks their form.
  if (schemasDir) {
    for (const [version, xml] of [[12, older.xml.replace('scormtype=', 'scormType=')],
      [2004, good.xml.replace('<resources>', '<resources><resource/>')]]) {
      assert.ok(schemaFaults(version, xml).length > 0, `xmllint misses a fault (${version})`);
    }
  }
});

test('the build\'s packages hold the whole site, the college book as the course and the naming drill', () => {
  const book = readFileSync(new URL('../../courses/chem1045.json', import.meta.url), 'utf8');
  for (const [version, { course, assignment }] of Object.entries(built)) {
    assertSound(version, built[version], listed);
    assert.equal(course, book);
    assert.deepEqual(assignment, { valtoria_assignment: 1, part: 'naming' });
  }
  assert.equal(identifier(built[12].xml), identifier(built[2004].xml), 'the same course');
});

// The maker's packages: a course made by the mouse, the choice made, the package downloaded.
const { server, url } = await serve(site);
const browser = await launch();
const context = await browser.createBrowserContext();
const downloads = await downloadsTo(browser, context);
const page = await context.newPage();
page.errors = [];
page.on('pageerror', (e) => page.errors.push(e.message));
await page.goto(`${url}maker.html`);
await page.waitForSelector('body[data-ready]', { timeout: 15000 });
await page.type('#course-title', 'Chem 100');
await page.$$eval('fieldset.maker-category', (sets) => sets.forEach((s) => s
  .querySelectorAll('input[type="checkbox"]').forEach((b, i) => { if (i < 2) b.click(); })));

// The choice set on the form, the package downloaded, read and checked.
async function downloaded({ part, passing, version }) {
  await page.click(`input[name="part"][value="${part}"]`);
  await page.$eval('#passing', (field, p) => { field.value = p; }, passing);
  await page.click(`input[name="scorm"][value="${version}"]`);
  await page.$eval('#told', (t) => { t.textContent = ''; });
  await page.click('#save-package');
  const name = `Chem 100-scorm${version}.zip`;
  await page.waitForFunction((n) => document.getElementById('told').textContent === `Saved as ${n}, `
    + 'offered as a download: upload it to your learning platform as a SCORM package.', {}, name);
  const read = packageOf(await downloads.file(name));
  assertSound(version, read, listed);
  return read;
}

test('the maker\'s package holds the site, the course as saved and the assignment chosen', async () => {
  const chosen = await downloaded({ part: 'reactions', passing: '80', version: 2004 });
  assert.deepEqual(chosen.assignment, { valtoria_assignment: 1, part: 'reactions', passing: 0.8 });
  await page.click('#save-file');
  assert.equal(chosen.course, (await downloads.file('Chem 100.json')).toString('utf8'));
  assert.match(chosen.xml, /<title>Chem 100<\/title>/);
  assert.notEqual(identifier(chosen.xml), identifier(built[2004].xml), 'another course');

  const again = await downloaded({ part: 'both', passing: '', version: 12 });
  assert.deepEqual(again.assignment, { valtoria_assignment: 1, part: 'both' });
  assert.equal(identifier(again.xml), identifier(chosen.xml), 'the same course, the same activity');
  // Another course: a row more.
  await page.$eval('fieldset.maker-category input[type="checkbox"]:not(:checked)', (b) => b.click());
  const other = await downloaded({ part: 'naming', passing: '50', version: 12 });
  assert.notEqual(identifier(other.xml), identifier(chosen.xml), 'another course, another activity');
  assert.equal(other.assignment.passing, 0.5);
  assert.deepEqual(page.errors, []);
});

await run();
await context.close();
await browser.close();
server.close();
