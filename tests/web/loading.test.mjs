// Getting the game onto a phone: every download on the loading bar by its bytes, a failed
// one named with a way to try again, the server's caching and compression, and the installed
// app starting with no network after one visit.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { get } from 'node:http';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, Player, site, sleep } from './player.mjs';

let run;
// What the server sent, headers and bodies, whoever asked (a page or its service worker).
const sockets = new Set();
const sent = () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);

before(async () => {
  run = await launch();
  run.server.on('connection', (socket) => sockets.add(socket));
});
after(() => run?.close());

// The game's files as the page names them (tools/web/publish.mjs).
const files = JSON.parse(/var files = (\{.*?\});/.exec(readFileSync(join(site, 'index.html'), 'utf8'))[1]);
const total = Object.values(files).reduce((sum, f) => sum + f.size, 0);

// A page in a context of its own whose requests for one file wait, or fail, until let go.
async function held(file, { fail = false, language } = {}) {
  const context = await run.browser.createBrowserContext();
  const player = await Player.open(context);
  if (language)
    await player.cdp.send('Emulation.setUserAgentOverride', { userAgent: await run.browser.userAgent(), acceptLanguage: language });
  let release;
  const released = new Promise((done) => { release = done; });
  let blocked = true;
  await player.page.setRequestInterception(true);
  player.page.on('request', async (request) => {
    if (!request.url().endsWith(`/${file.url}`) || !blocked) return request.continue();
    if (fail) return request.abort('internetdisconnected');
    await released;
    request.continue();
  });
  const letGo = () => { blocked = false; release(); };
  return { context, player, letGo };
}

const bar = (player) => player.js(`parseFloat(document.getElementById('progress').style.width)`);

test('the loading bar counts the bytes of every download', async () => {
  const { context, player, letGo } = await held(files.data);
  await player.page.goto(run.url);
  const others = (files.script.size + files.wasm.size) / total * 100;
  await player.waitFor(`parseFloat(document.getElementById('progress').style.width) >= ${others - 0.5}`, 30000);
  await sleep(300);
  assert.ok(Math.abs((await bar(player)) - others) < 0.5, `the bar at ${await bar(player)}% with the data file to come`);
  letGo();
  await player.until('UIManager.MainMenuBack_Pan.active', 'true', 60000);
  await context.close();
});

// Which file fails, and the browser's language: the words come in it.
const failures = [
  ['script', 'en-GB', 'Could not download'],
  ['wasm', 'ru-RU', 'Не удалось загрузить'],
  ['data', 'tr-TR', 'indirilemedi'],
];

for (const [which, language, words] of failures) {
  test(`a failed download of the ${which} is named, in ${language}, and a retry starts the game`, async () => {
    const { context, player, letGo } = await held(files[which], { fail: true, language });
    await player.page.goto(run.url);
    await player.waitFor(`getComputedStyle(document.getElementById('retry')).display !== 'none'`, 30000);
    const message = await player.js(`document.getElementById('message').textContent`);
    assert.ok(message.includes(files[which].url) && message.includes(words), message);
    assert.ok((await bar(player)) < 100);
    letGo();
    const retry = await player.js(`(() => { const r = document.getElementById('retry').getBoundingClientRect();
                                            return { x: r.x + r.width / 2, y: r.y + r.height / 2, h: r.height }; })()`);
    assert.ok(retry.h >= 44, `the retry button is ${retry.h} tall`);
    await player.page.touchscreen.tap(retry.x, retry.y);
    await player.until('UIManager.MainMenuBack_Pan.active', 'true', 60000);
    assert.deepEqual(player.errors, []);
    await context.close();
  });
}

// One request to the server as a browser would make it, headers and bytes.
function fetchRaw(path, headers = {}) {
  return new Promise((done, fail) => {
    get(new URL(path, run.url), { headers }, (res) => {
      const parts = [];
      res.on('data', (c) => parts.push(c));
      res.on('end', () => done({ status: res.statusCode, headers: res.headers, bytes: Buffer.concat(parts).length }));
    }).on('error', fail);
  });
}

test('the server compresses, validates, and lets hashed files be kept for good', async () => {
  const cases = [
    // path, whether kept for good
    ['/', false], ['/sw.js', false], [`/${files.script.url}`, true], [`/${files.wasm.url}`, true], [`/${files.data.url}`, true],
  ];
  for (const [path, kept] of cases) {
    const first = await fetchRaw(path, { 'accept-encoding': 'gzip, deflate, br' });
    assert.equal(first.status, 200, path);
    assert.equal(first.headers['content-encoding'], 'br', path);
    assert.equal(/immutable/.test(first.headers['cache-control']), kept, `${path}: ${first.headers['cache-control']}`);
    for (const validator of [{ 'if-none-match': first.headers.etag }, { 'if-modified-since': first.headers['last-modified'] }]) {
      const again = await fetchRaw(path, validator);
      assert.equal(again.status, 304, `${path} with ${JSON.stringify(validator)}`);
      assert.equal(again.bytes, 0);
    }
  }
  const plain = await fetchRaw(`/${files.wasm.url}`);
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(plain.bytes, files.wasm.size);
});

// A visit to the game, up to the menu, and the bytes it cost.
async function visit(player) {
  const before = sent();
  await player.openGame(run.url);
  await player.waitFor('navigator.serviceWorker.controller !== null', 20000);
  await sleep(500);
  return sent() - before;
}

test('after one visit the game installs, starts warm for a few hundred bytes, and starts offline', async () => {
  const first = await Player.open(run.browser);
  const cold = await visit(first);
  console.log(`a cold visit: ${cold} bytes`);
  assert.ok(cold > 1.5e6 && cold < 2.5e6, `a cold visit took ${cold} bytes`);
  assert.deepEqual((await first.cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const manifest = JSON.parse((await first.cdp.send('Page.getAppManifest')).data);
  assert.equal(manifest.orientation, 'landscape');
  await first.page.close();

  const second = await Player.open(run.browser);
  const warm = await visit(second);
  console.log(`a warm visit: ${warm} bytes`);
  assert.ok(warm > 0 && warm < 2000, `a warm visit took ${warm} bytes`);
  await second.page.close();

  run.server.closeAllConnections();
  await new Promise((done) => run.server.close(done));
  const offline = await Player.open(run.browser);
  await offline.openGame(run.url);
  await offline.tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await offline.until('UIManager.Game_Panel_Main.active', 'true');
});
