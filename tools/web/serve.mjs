// Serves a folder over HTTP as the web build wants it served: wasm as application/wasm (it
// streams only so), compressed (brotli or gzip, as the browser accepts), with an ETag and
// Last-Modified so that a file the browser has costs a 304 and no body, and kept for a year
// by files whose names carry their content's hash (tools/web/publish.mjs); the rest is asked
// again on every visit. Usage: node serve.mjs FOLDER [PORT] [HOST]; port 0 picks a free one.
// Prints "Serving FOLDER at http://HOST:PORT/" once it listens.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { networkInterfaces } from 'node:os';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};
const packed = new Set(['.png']);  // compressed already
const hashed = /\.[0-9a-f]{10}\.[a-z]+$/;

// Each file as last read, with its validators and compressed forms, while it stays unchanged.
const files = new Map();

function load(file, stat) {
  const known = files.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known;
  const body = readFileSync(file);
  const entry = { mtimeMs: stat.mtimeMs, size: stat.size, body, forms: {},
                  etag: `"${createHash('sha1').update(body).digest('hex').slice(0, 20)}"`,
                  modified: new Date(Math.floor(stat.mtimeMs / 1000) * 1000) };
  files.set(file, entry);
  return entry;
}

function form(entry, encoding) {
  if (!entry.forms[encoding])
    entry.forms[encoding] = encoding === 'br'
      ? brotliCompressSync(entry.body, { params: { [constants.BROTLI_PARAM_QUALITY]: 9,
                                                   [constants.BROTLI_PARAM_SIZE_HINT]: entry.body.length } })
      : gzipSync(entry.body, { level: 9 });
  return entry.forms[encoding];
}

function fresh(req, entry) {
  const tags = req.headers['if-none-match'];
  if (tags) return tags.split(',').some((t) => t.trim().replace(/^W\//, '') === entry.etag);
  const since = Date.parse(req.headers['if-modified-since'] || '');
  return Number.isFinite(since) && entry.modified.getTime() <= since;
}

function answer(req, res, root) {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const file = join(root, normalize(path === '/' ? '/index.html' : path));
  let stat = null;
  try { if (file.startsWith(root)) stat = statSync(file); } catch {}
  if (!stat || !stat.isFile()) {
    res.writeHead(404).end('not found');
    return;
  }
  const entry = load(file, stat);
  const ext = extname(file);
  const headers = {
    'Content-Type': types[ext] || 'application/octet-stream', 'ETag': entry.etag,
    'Last-Modified': entry.modified.toUTCString(), 'Vary': 'Accept-Encoding',
    'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
  };
  if (fresh(req, entry)) {
    res.writeHead(304, headers).end();
    return;
  }
  const accepts = req.headers['accept-encoding'] || '';
  const encoding = packed.has(ext) ? '' : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : '';
  const body = encoding ? form(entry, encoding) : entry.body;
  if (encoding) headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer((req, res) => answer(req, res, root));
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder = '.', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  const server = await serve(folder, Number(port), host);
  const at = server.address().port;
  console.log(`Serving ${folder} at http://${host}:${at}/`);
  if (host === '0.0.0.0')
    for (const list of Object.values(networkInterfaces()))
      for (const a of list) if (a.family === 'IPv4' && !a.internal) console.log(`  on this network: http://${a.address}:${at}/`);
}
