// The browser build played in headless chromium by touch, as a player on a phone would:
// `node --test` here, after scripts/web has built build-web/. Positions come from the running
// game through the web probe (engine/script/WebProbe.h); every press is a real touch on the page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web/serve.mjs';

const root = resolve(import.meta.dirname, '../..');
// Pictures of what the player saw; SCREENS=docs/screens retakes the ones in the docs.
const screens = resolve(root, process.env.SCREENS || 'build-web/screens');
const phone = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
let server, browser, page, profile, url;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A scenario path read in the running game (docs/scenarios.md), as text.
const read = (path) => page.evaluate((p) => Module.ccall('trestle_read', 'string', ['string'], [p]), path);

async function until(path, expected, timeout = 20000) {
  const end = Date.now() + timeout;
  let got;
  while (Date.now() < end) {
    got = await page.evaluate((p) => window.Module && Module.calledRun
      ? Module.ccall('trestle_read', 'string', ['string'], [p]) : 'error: not running', path);
    if (got === expected) return;
    await sleep(100);
  }
  assert.equal(got, expected, `${path} after ${timeout} ms`);
}

// Game pixels (origin bottom-left) into page points.
async function pagePoint(x, y) {
  const { scale, height } = await page.evaluate(() => ({
    scale: Module.canvas.width / Module.canvas.clientWidth, height: Module.canvas.height }));
  return { x: x / scale, y: (height - y) / scale };
}

async function centreOf(path) {
  const answer = await page.evaluate((p) => Module.ccall('trestle_screen_rect', 'string', ['string'], [p]), path);
  const [x, y, w, h] = answer.split(' ').map(Number);
  assert.ok(w > 0 && h > 0, `${path} has a place on the screen: ${answer}`);
  return pagePoint(x + w / 2, y + h / 2);
}

async function seen(worldX, worldY) {
  const answer = await page.evaluate((x, y) => Module.ccall('trestle_world_to_screen', 'string',
    ['number', 'number'], [x, y]), worldX, worldY);
  const [x, y] = answer.split(' ').map(Number);
  assert.ok(Number.isFinite(x) && Number.isFinite(y), answer);
  return pagePoint(x, y);
}

async function tap(path) {
  const p = await centreOf(path);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(250);
}

// One finger down on a, along to b in steps, and up: frames pass between the moves.
async function drag(a, b) {
  await page.touchscreen.touchStart(a.x, a.y);
  await sleep(100);
  for (let i = 1; i <= 8; ++i) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8);
    await sleep(50);
  }
  await page.touchscreen.touchEnd();
  await sleep(250);
}

async function colours(file) {
  const png = await page.screenshot({ encoding: 'base64' });
  writeFileSync(file, Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const set = new Set();
    for (let i = 0; i < px.length; i += 4) set.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return set.size;
  }, png);
}

async function openGame(again = false) {
  await (again ? page.reload() : page.goto(url));
  await until('UIManager.MainMenuBack_Pan.active', 'true', 60000);
  await sleep(500);
}

before(async () => {
  mkdirSync(screens, { recursive: true });
  server = await serve(join(root, 'build-web'), 0);
  url = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), 'trestle-chromium-'));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot start for root; any other user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                     headless: true, userDataDir: profile, args });
  page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.setViewport(phone);
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

test('the menu draws on a phone held sideways', async () => {
  await openGame();
  const count = await colours(join(screens, 'web-menu-844x390.png'));
  assert.ok(count > 200, `${count} colours on the menu`);
  const turn = await page.$eval('#turn', (e) => getComputedStyle(e).display);
  assert.equal(turn, 'none');
  // The loading bar ran full and made way for the game.
  assert.equal(await page.$eval('#progress', (e) => e.style.width), '100%');
  assert.equal(await page.$eval('#loading', (e) => getComputedStyle(e).display), 'none');
});

test('held upright, the page asks to turn the device', async () => {
  await page.setViewport({ ...phone, width: 390, height: 844 });
  await sleep(300);
  await page.screenshot({ path: join(screens, 'web-turn-390x844.png') });
  assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'flex');
  await page.setViewport({ ...phone, width: 1024, height: 768 });
  await sleep(500);
  await page.screenshot({ path: join(screens, 'web-menu-1024x768.png') });
  assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'none');
  await page.setViewport(phone);
  await sleep(500);
  // The canvas follows the page, pixel for pixel.
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [844, 390]);
});

test('a tap on play enters build mode, and sound runs after the touch', async () => {
  await tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await until('UIManager.Game_Panel_Main.active', 'true');
  await until('Time.timeScale', '0');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
  // The tutorial takes four taps on its first visit.
  for (let i = 0; i < 4 && (await read('Education.Education_Pan.active')) === 'true'; ++i)
    await tap('@Canvas/Education_Pan/TapArea');
  await until('Education.Education_Pan.active', 'false');
});

test('a touch drag draws a bar that costs money', async () => {
  const budget = Number(await read('GameManager.CurrentBudget'));
  const x = Number(await read('@Level/Left_Side/LeftStart.position.x'));
  const y = Number(await read('@Level/Left_Side/LeftStart.position.y'));
  await drag(await seen(x, y), await seen(x + 2, y));
  await until('@Level/Bar_Parent.count', '1');
  const left = Number(await read('GameManager.CurrentBudget'));
  assert.ok(left < budget, `budget ${budget} became ${left}`);
  await page.screenshot({ path: join(screens, 'web-build-844x390.png') });
});

// The level-0 road that the run scenarios draw (tests/scenarios/bridges/), replayed by touch.
async function drawStoredBridge(file) {
  const lines = readFileSync(join(root, 'tests/scenarios/bridges', file), 'utf8').split('\n');
  for (const line of lines.map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))) {
    const [command, ...args] = line.split(/\s+/);
    const at = () => seen(Number(args[0]), Number(args[1]));
    if (command === 'click') await tap(args[0]);
    else if (command === 'press') await page.touchscreen.touchStart(...Object.values(await at()));
    else if (command === 'move') await page.touchscreen.touchMove(...Object.values(await at()));
    else if (command === 'release') await page.touchscreen.touchEnd();
    else assert.fail(`the stored bridge has a command the page cannot play: ${line}`);
    await sleep(100);
  }
  await sleep(250);
}

test('Play runs the train over the stored bridge on level 0 to its outcome', async () => {
  await openGame(true);
  await tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await until('UIManager.Game_Panel_Main.active', 'true');
  assert.equal(await read('LevelManager.Cur_Level'), '0');
  assert.equal(await read('Education.Education_Pan.active'), 'false');
  // The camera glides to the build view first.
  await sleep(2000);
  await drawStoredBridge('level0-road.scn');
  assert.equal(await read('@Level/Bar_Parent.count'), '2');
  assert.equal(await read('GameManager.CurrentBudget'), '400');
  await tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await until('LevelManager.level_win', 'true', 30000);
  assert.equal(await read('LevelManager.level_loss'), 'false');
  assert.equal(await read('UIManager.WinPan.active'), 'true');
  assert.equal(await read('LevelManager.levellist[0].stars'), '3');
  await page.screenshot({ path: join(screens, 'web-win-844x390.png') });
  await page.waitForFunction(() => Module.savesSettled(), { timeout: 10000 });
});

test('after a reload the chosen language and the progress are still there', async () => {
  await openGame(true);
  await tap('@Canvas/MainMenuBack_Pan/LanguageBtn');
  await until('LanguageManager.LangPan.active', 'true');
  await tap('@Canvas/LangPan/Card/Flag_Russian');
  await until('@Canvas/MainMenuBack_Pan/LanguageBtn/Flag.sprite', '"flag_russian"');
  await page.waitForFunction(() => Module.savesSettled(), { timeout: 10000 });
  await openGame(true);
  assert.equal(await read('@Canvas/MainMenuBack_Pan/LanguageBtn/Flag.sprite'), '"flag_russian"');
  // The passed level and its stars are kept; the tutorial seen before does not open again.
  assert.equal(await read('LevelManager.Cur_Level'), '1');
  assert.equal(await read('LevelManager.levellist[0].stars'), '3');
  await tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await until('UIManager.Game_Panel_Main.active', 'true');
  assert.equal(await read('Education.Education_Pan.active'), 'false');
});
