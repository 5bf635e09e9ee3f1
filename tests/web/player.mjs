// A player of the browser build in headless chromium, under the browser's real gesture rules:
// the page counts as touched only once a touch (a CDP input event) has reached it. Reads go
// through Runtime.evaluate without a user gesture (puppeteer's own evaluate would grant one),
// and positions come from the running game through the web probe (engine/script/WebProbe.h).
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web/serve.mjs';

export const root = resolve(import.meta.dirname, '../..');
// SITE=folder plays another build, such as one from before a mend.
export const site = resolve(root, process.env.SITE || 'build-web');
// Pictures of what the player saw; SCREENS=docs/screens retakes the ones in the docs.
export const screens = resolve(root, process.env.SCREENS || 'build-web/screens');
export const phone = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A chromium of its own, with its own profile, and the build served on a free port.
export async function launch({ port = 0, args = [] } = {}) {
  const server = await serve(site, port);
  const profile = mkdtempSync(join(tmpdir(), 'trestle-chromium-'));
  const flags = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader',
                 '--autoplay-policy=document-user-activation-required', ...args];
  // Chromium's sandbox cannot start for root; any other user keeps it.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, userDataDir: profile, args: flags });
  return {
    server, browser, url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      if (server.listening) {
        server.closeAllConnections();
        server.close();
      }
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export class Player {
  // A new page of the browser (or of one of its contexts), seen as a phone held sideways.
  static async open(browser, { viewport = phone, before } = {}) {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    const player = new Player(page, cdp);
    page.on('pageerror', (e) => player.errors.push(e.message));
    // What the page's own code logs, apart from what the browser says of it.
    cdp.on('Runtime.consoleAPICalled', (e) => player.console.push({
      type: e.type, text: e.args.map((a) => a.value ?? a.description).join(' ') }));
    cdp.on('Log.entryAdded', ({ entry }) => player.browserLog.push(entry));
    await cdp.send('Runtime.enable');
    await cdp.send('Log.enable');
    await page.setViewport(viewport);
    if (before) await page.evaluateOnNewDocument(before);
    return player;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    this.console = [];
    this.browserLog = [];
  }

  // An expression's value in the page, evaluated without a user gesture.
  async js(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // A scenario path read in the running game (docs/scenarios.md), as text.
  read(path) {
    return this.js(`window.Module && Module.calledRun
      ? Module.ccall('trestle_read', 'string', ['string'], [${JSON.stringify(path)}]) : 'error: not running'`);
  }

  async until(path, expected, timeout = 20000) {
    const end = Date.now() + timeout;
    let got;
    while (Date.now() < end) {
      got = await this.read(path);
      if (got === expected) return;
      await sleep(100);
    }
    assert.equal(got, expected, `${path} after ${timeout} ms`);
  }

  async waitFor(expression, timeout = 20000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (await this.js(expression)) return;
      await sleep(100);
    }
    assert.fail(`${expression} still false after ${timeout} ms`);
  }

  async openGame(url) {
    await (url ? this.page.goto(url) : this.page.reload());
    await this.until('UIManager.MainMenuBack_Pan.active', 'true', 60000);
    await sleep(500);
  }

  // Game pixels (origin bottom-left) into page points.
  async pagePoint(x, y) {
    const { scale, height } = await this.js('({ scale: Module.canvas.width / Module.canvas.clientWidth, height: Module.canvas.height })');
    return { x: x / scale, y: (height - y) / scale };
  }

  // An element's rectangle in page points: left, top, width and height.
  async box(path) {
    const answer = await this.js(`Module.ccall('trestle_screen_rect', 'string', ['string'], [${JSON.stringify(path)}])`);
    const [x, y, w, h] = answer.split(' ').map(Number);
    assert.ok(w > 0 && h > 0, `${path} has a place on the screen: ${answer}`);
    const corner = await this.pagePoint(x, y + h);
    const far = await this.pagePoint(x + w, y);
    return { left: corner.x, top: corner.y, width: far.x - corner.x, height: far.y - corner.y };
  }

  async centreOf(path) {
    const b = await this.box(path);
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  }

  async seen(worldX, worldY) {
    const answer = await this.js(`Module.ccall('trestle_world_to_screen', 'string', ['number', 'number'], [${worldX}, ${worldY}])`);
    const [x, y] = answer.split(' ').map(Number);
    assert.ok(Number.isFinite(x) && Number.isFinite(y), answer);
    return this.pagePoint(x, y);
  }

  // The tutorial's pages tapped through (four on a first visit) until it has gone.
  async skipTutorial() {
    for (let i = 0; i < 4 && (await this.read('Education.Education_Pan.active')) === 'true'; ++i)
      await this.tap('@Canvas/Education_Pan/TapArea');
    await this.until('Education.Education_Pan.active', 'false');
  }

  // From the main menu's Play into build mode, past the tutorial.
  async enterBuildMode() {
    await this.tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
    await this.until('UIManager.Game_Panel_Main.active', 'true');
    await this.skipTutorial();
  }

  async tap(path) {
    const p = await this.centreOf(path);
    await this.page.touchscreen.tap(p.x, p.y);
    await sleep(250);
  }

  // One finger down on a, along to b in steps, and up: frames pass between the moves.
  async drag(a, b) {
    const touch = this.page.touchscreen;
    await touch.touchStart(a.x, a.y);
    await sleep(100);
    for (let i = 1; i <= 8; ++i) {
      await touch.touchMove(a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8);
      await sleep(50);
    }
    await touch.touchEnd();
    await sleep(250);
  }

  // A level-0 road that the run scenarios draw (tests/scenarios/bridges/), replayed by touch.
  async drawStoredBridge(file) {
    const lines = readFileSync(join(root, 'tests/scenarios/bridges', file), 'utf8').split('\n');
    const touch = this.page.touchscreen;
    for (const line of lines.map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))) {
      const [command, ...args] = line.split(/\s+/);
      const at = async () => Object.values(await this.seen(Number(args[0]), Number(args[1])));
      if (command === 'click') await this.tap(args[0]);
      else if (command === 'press') await touch.touchStart(...await at());
      else if (command === 'move') await touch.touchMove(...await at());
      else if (command === 'release') await touch.touchEnd();
      else assert.fail(`the stored bridge has a command the page cannot play: ${line}`);
      await sleep(100);
    }
    await sleep(250);
  }

  // A picture of the page into file, and the number of colours in it.
  async colours(file) {
    const png = await this.page.screenshot({ encoding: 'base64' });
    writeFileSync(file, Buffer.from(png, 'base64'));
    return this.js(`(async () => {
      const img = new Image();
      img.src = 'data:image/png;base64,${png}';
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
    })()`);
  }

  savesSettled() {
    return this.waitFor('Module.savesSettled()', 10000);
  }
}
