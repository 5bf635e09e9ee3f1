// Lays out the site the browser loads from the web build's folder: the game's files under
// names that carry their content's hash (so a browser may keep them for good), the page that
// names them with their sizes, the service worker that keeps them for offline play, and the
// web app manifest with its icons, cut from the game's own.
// Usage: node publish.mjs BUILD_DIR PAGE_DIR APP_ICON_PNG
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, unlinkSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync, inflateSync } from 'node:zlib';

const [out, page, icon] = process.argv.slice(2);
const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);

const files = {};
for (const [key, name] of Object.entries({ script: 'trestle.js', wasm: 'trestle.wasm', data: 'trestle.data' })) {
  const bytes = readFileSync(join(out, name));
  const [stem, ext] = name.split('.');
  files[key] = { url: `${stem}.${hash(bytes)}.${ext}`, size: bytes.length };
  writeFileSync(join(out, files[key].url), bytes);
}
const current = new Set(Object.values(files).map((f) => f.url));
for (const name of readdirSync(out))
  if (/^trestle\.[0-9a-f]{10}\.(js|wasm|data)$/.test(name) && !current.has(name)) unlinkSync(join(out, name));

// PNG, 8-bit RGBA without interlacing, as the game's pictures are.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};

function readPng(bytes) {
  let at = 8, width = 0, height = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 6 || body[12] !== 0) throw new Error(`${icon}: not an 8-bit RGBA PNG without interlacing`);
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 4;
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= 4 ? px[y * stride + x - 4] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y > 0 ? px[(y - 1) * stride + x - 4] : 0;
      const p = a + b - c;
      const near = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, near][filter];
      px[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return { width, height, px };
}

function writePng({ width, height, px }) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) px.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// Each new pixel averages the old ones it covers, weighted by alpha so that clear pixels lend
// no colour to the edges.
function resize(from, size) {
  const px = Buffer.alloc(size * size * 4);
  const sx = from.width / size, sy = from.height / size;
  for (let y = 0; y < size; ++y)
    for (let x = 0; x < size; ++x) {
      const sum = [0, 0, 0, 0];
      let area = 0;
      for (let v = Math.floor(y * sy); v < Math.ceil((y + 1) * sy); ++v)
        for (let u = Math.floor(x * sx); u < Math.ceil((x + 1) * sx); ++u) {
          const w = (Math.min(u + 1, (x + 1) * sx) - Math.max(u, x * sx)) * (Math.min(v + 1, (y + 1) * sy) - Math.max(v, y * sy));
          const i = (v * from.width + u) * 4;
          const alpha = from.px[i + 3] / 255;
          for (let k = 0; k < 3; ++k) sum[k] += from.px[i + k] * alpha * w;
          sum[3] += alpha * w;
          area += w;
        }
      const o = (y * size + x) * 4;
      for (let k = 0; k < 3; ++k) px[o + k] = sum[3] > 0 ? Math.round(sum[k] / sum[3]) : 0;
      px[o + 3] = Math.round((255 * sum[3]) / area);
    }
  return { width: size, height: size, px };
}

const picture = readPng(readFileSync(icon));
const icons = { 'icon-192.png': 192, 'icon-512.png': 512, 'apple-touch-icon.png': 180 };
for (const [name, size] of Object.entries(icons)) writeFileSync(join(out, name), writePng(resize(picture, size)));

const html = readFileSync(join(page, 'index.html'), 'utf8').replace('/*FILES*/{}', JSON.stringify(files));
writeFileSync(join(out, 'index.html'), html);
const manifest = readFileSync(join(page, 'manifest.webmanifest'));
writeFileSync(join(out, 'manifest.webmanifest'), manifest);
const kept = ['./', 'manifest.webmanifest', ...Object.keys(icons), ...current];
const worker = readFileSync(join(page, 'sw.js'), 'utf8')
  .replace('/*VERSION*/', hash(Buffer.from(html + manifest + kept.join())))
  .replace('/*FILES*/[]', JSON.stringify(kept));
writeFileSync(join(out, 'sw.js'), worker);
