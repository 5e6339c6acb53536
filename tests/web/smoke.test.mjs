// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows that the harness itself works, on a tiny site of its own: the server's types, headers and
// refusals, the page under the security policy in chromium, the axe check, and the runner.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { request } from 'node:http';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { axeCheck, launch, run, test } from './browser.mjs';
import { CSP, serve } from './serve.mjs';

// The smallest valid WebAssembly module: the magic number and version 1, no sections.
const EMPTY_WASM = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);

const site = {
  'index.html': `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Harness check</title>
<link rel="stylesheet" href="style.css">
<script src="app.js" defer></script>
</head>
<body>
<main>
<h1>Harness check</h1>
<button type="button">Start</button>
</main>
</body>
</html>
`,
  // The page is ready once the module is compiled: so WebAssembly runs under the policy.
  'app.js': `WebAssembly.instantiateStreaming(fetch('empty.wasm')).then(() => {
  document.body.dataset.ready = '1';
});
`,
  'style.css': 'body { font-family: sans-serif; }\n',
  'empty.wasm': EMPTY_WASM,
  'data.json': '{}\n',
  'app.webmanifest': '{}\n',
  'note.txt': 'text\n',
  'sub/index.html': '<!doctype html><title>sub</title>\n',
  // Fails axe: a picture without alternative text and a button with no name.
  'bad.html': `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Bad</title></head>
<body><main><h1>Bad</h1><img src="none.png"><button type="button"></button></main></body>
</html>
`,
};

const dir = await mkdtemp(join(tmpdir(), 'valtoria-web-smoke-'));
// A file beside the served folder, which no request may reach.
await writeFile(join(dir, 'secret.txt'), 'secret\n');
const root = join(dir, 'site');
for (const [name, body] of Object.entries(site)) {
  await mkdir(join(root, name, '..'), { recursive: true });
  await writeFile(join(root, name), body);
}
const { server, url } = await serve(root);
const { port } = server.address();

// A raw request: fetch would tidy "/../" away before sending it.
function get(path) {
  return new Promise((done, fail) => {
    request({ host: '127.0.0.1', port, path }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => done({ status: res.statusCode, headers: res.headers,
                                 body: Buffer.concat(chunks).toString() }));
    }).on('error', fail).end();
  });
}

test('the server gives each kind of file its type, and every answer the headers', async () => {
  const cases = [
    ['/', 200, 'text/html; charset=utf-8'],
    ['/index.html', 200, 'text/html; charset=utf-8'],
    ['/app.js?v=1', 200, 'text/javascript; charset=utf-8'],
    ['/style.css', 200, 'text/css; charset=utf-8'],
    ['/empty.wasm', 200, 'application/wasm'],
    ['/data.json', 200, 'application/json; charset=utf-8'],
    ['/app.webmanifest', 200, 'application/manifest+json'],
    ['/note.txt', 200, 'text/plain; charset=utf-8'],
    ['/sub', 200, 'text/html; charset=utf-8'],
    ['/missing.png', 404, 'text/plain; charset=utf-8'],
  ];
  for (const [path, status, type] of cases) {
    const res = await get(path);
    assert.equal(res.status, status, path);
    assert.equal(res.headers['content-type'], type, path);
    assert.equal(res.headers['content-security-policy'], CSP, path);
    assert.equal(res.headers['x-content-type-options'], 'nosniff', path);
    assert.equal(res.headers['cache-control'], 'no-cache', path);
  }
  assert.deepEqual(Buffer.from((await get('/empty.wasm')).body, 'latin1'), Buffer.from(EMPTY_WASM));
});

test('the server refuses paths that leave its folder', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/sub/..%2f..%2fsecret.txt',
                      '/..%5csecret.txt', '/%00', '/%E0%A4%A']) {
    const res = await get(path);
    assert.ok(res.status === 403 || res.status === 404, `${path}: ${res.status}`);
    assert.doesNotMatch(res.body, /secret/, path);
  }
});

test('in chromium the page runs its own script and WebAssembly but no inline script', async () => {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === '1', { timeout: 5000 });

    // The violation is reported after the script was refused; none in 2 s means none at all.
    const blocked = await page.evaluate(() => new Promise((done) => {
      const report = (directive) => done({ directive, ran: 'ran' in window });
      document.addEventListener('securitypolicyviolation', (e) => report(e.effectiveDirective));
      setTimeout(() => report(null), 2000);
      const script = document.createElement('script');
      script.textContent = 'window.ran = true;';
      document.body.append(script);
    }));
    assert.deepEqual(blocked, { directive: 'script-src-elem', ran: false });
    assert.deepEqual(errors, []);

    assert.deepEqual(await axeCheck(page, 'smoke'), []);
    if (process.env.WEB_SHOTS) {
      await mkdir(process.env.WEB_SHOTS, { recursive: true });
      await page.screenshot({ path: join(process.env.WEB_SHOTS, 'smoke.png') });
    }
  } finally {
    await browser.close();
  }
});

test('the axe check names what fails, with rule, impact, element and help', async () => {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(new URL('bad.html', url).href, { waitUntil: 'load' });
    const found = await axeCheck(page, 'bad');
    assert.equal(found.length, 2, found.join('\n'));
    assert.match(found.join('\n'), /^bad: image-alt \(critical\) at img: Images must have/m);
    assert.match(found.join('\n'), /^bad: button-name \(critical\) at button: Buttons must have/m);
  } finally {
    await browser.close();
  }
});

test('the runner reports a failing test and fails the process', () => {
  const browserModule = fileURLToPath(new URL('./browser.mjs', import.meta.url));
  const script = `import { test, run } from ${JSON.stringify(browserModule)};
test('passes', () => {});
test('fails', () => { throw new Error('boom'); });
await run();`;
  const child = spawnSync(process.execPath, ['--input-type=module', '-e', script],
                          { encoding: 'utf8' });
  assert.equal(child.status, 1, child.stderr);
  assert.match(child.stdout, /^ok - passes\nnot ok - fails\n {2}# Error: boom\n/);
  assert.match(child.stdout, /^1 passed, 1 failed$/m);
});

try {
  await run();
} finally {
  server.close();
  await rm(dir, { recursive: true, force: true });
}
