// Serves a folder over HTTP with the types a browser wants for the web build (wasm streams
// only as application/wasm). Usage: node serve.mjs FOLDER [PORT] [HOST]; port 0 picks a free
// one. Prints "Serving FOLDER at http://HOST:PORT/" once it listens.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { networkInterfaces } from 'node:os';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = join(root, normalize(path === '/' ? '/index.html' : path));
    let size = -1;
    try { if (file.startsWith(root)) size = statSync(file).isFile() ? statSync(file).size : -1; } catch {}
    if (size < 0) {
      res.writeHead(404).end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                         'Content-Length': size, 'Cache-Control': 'no-cache' });
    createReadStream(file).pipe(res);
  });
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
