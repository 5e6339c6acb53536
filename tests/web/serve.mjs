// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A static file server for the browser tests, with the headers the page is meant to be served
// with, so that a test sees what the page does under its content security policy.
// Also runs alone: node serve.mjs DIR [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

// No inline script or style, no eval but WebAssembly's compilation, nothing from elsewhere.
export const CSP = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self' data:",
  "connect-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join('; ');

export const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.gz': 'application/gzip',
  '.txt': 'text/plain; charset=utf-8',
};

export const COMMON_HEADERS = {
  'Content-Security-Policy': CSP,
  'X-Content-Type-Options': 'nosniff',
  'Cache-Control': 'no-cache',
};

// The file under root that a request path names, or null when it would leave root. Both the
// raw and the percent-decoded path are resolved, so "%2e%2e/" escapes no more than "../" does.
export function fileFor(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
}

async function answer(root, req, res) {
  const send = (status, type, body) => {
    res.writeHead(status, { ...COMMON_HEADERS, 'Content-Type': type });
    res.end(req.method === 'HEAD' ? undefined : body);
  };
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    return send(405, MIME_TYPES['.txt'], 'Method not allowed\n');
  }
  const file = fileFor(root, req.url ?? '/');
  if (file === null) return send(403, MIME_TYPES['.txt'], 'Forbidden\n');
  try {
    // A folder named without its slash is served its index too (no redirect to build).
    const path = (await stat(file)).isDirectory() ? join(file, 'index.html') : file;
    const type = MIME_TYPES[extname(path).toLowerCase()] ?? 'application/octet-stream';
    return send(200, type, await readFile(path));
  } catch {
    return send(404, MIME_TYPES['.txt'], 'Not found\n');
  }
}

// Serves rootDir on 127.0.0.1 (port 0: any free port); resolves to the server, its base URL, and
// for tests of a school's server being updated, setRoot(dir) to serve another folder from then on
// and failing, a set of request paths ("/valtoria.wasm") answered with an error; sent lists each
// response as it went, { path, bytes, at }, bytes being its body as sent (never compressed).
export async function serve(rootDir, port = 0) {
  let root = resolve(rootDir);
  const failing = new Set();
  const sent = [];
  const server = createServer((req, res) => {
    const end = res.end.bind(res);
    res.end = (body, ...rest) => {
      const bytes = typeof body === 'string' ? Buffer.byteLength(body) : body?.length ?? 0;
      sent.push({ path: (req.url ?? '/').split('?')[0], bytes,
        at: performance.now() });
      return end(body, ...rest);
    };
    if (failing.has((req.url ?? '/').split('?')[0])) {
      res.writeHead(503, { ...COMMON_HEADERS, 'Content-Type': MIME_TYPES['.txt'] });
      res.end('Unavailable\n');
      return;
    }
    answer(root, req, res).catch(() => res.destroy());
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  const setRoot = (dir) => { root = resolve(dir); };
  return { server, url: `http://127.0.0.1:${server.address().port}/`, setRoot, failing, sent };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const { url } = await serve(dir, Number(port ?? 0));
  console.log(url);
}
