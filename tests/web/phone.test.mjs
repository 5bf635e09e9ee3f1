// The browser build on a phone held sideways with a notch and rounded corners (safe-area
// insets of 47 px left and right, 21 px below): every control a finger can reach, the screen
// it draws at, a lost GPU context, and the game resting while hidden or behind the cover.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, phone, Player, screens, sleep } from './player.mjs';

const insets = { top: 0, left: 47, right: 47, bottom: 21 };
let run, player;

before(async () => {
  mkdirSync(screens, { recursive: true });
  run = await launch();
  player = await Player.open(run.browser);
  await player.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await player.openGame(run.url);
});

after(() => run?.close());

const frames = async () => Number(await player.read('Time.frameCount'));
const audioState = () => player.js('Module.SDL2.audioContext.state');

test('a phone of three pixels to the point gets a canvas of two, without multisampling', async () => {
  const dense = await Player.open(run.browser, { viewport: { ...phone, deviceScaleFactor: 3 } });
  await dense.openGame(run.url);
  assert.deepEqual(await dense.js('[Module.canvas.width, Module.canvas.height]'), [1688, 780]);
  assert.equal(await dense.js('Module.canvas.getContext("webgl2").getContextAttributes().antialias'), false);
  await dense.page.screenshot({ path: join(screens, 'web-menu-844x390-ratio3.png') });
  await dense.page.close();
});

// Every button a tap can reach on the screen now, in page points.
async function buttons() {
  const lines = (await player.js('Module.ccall("trestle_buttons", "string", [], [])')).trim().split('\n');
  const scale = await player.js('Module.canvas.width / Module.canvas.clientWidth');
  return lines.map((line) => {
    const [path, x, y, w, h] = line.split(' ');
    const left = x / scale, width = w / scale, height = h / scale;
    return { path, left, width, height, bottom: y / scale, right: left + width };
  });
}

// At least 44 points each way, and inside the safe area, or a backdrop over the whole screen.
async function fingerSized(screen) {
  const all = await buttons();
  assert.ok(all.length > 0, `${screen} has buttons`);
  for (const b of all) {
    assert.ok(b.width >= 44 && b.height >= 44, `${screen}: ${b.path} is ${b.width.toFixed(1)} x ${b.height.toFixed(1)}`);
    const backdrop = b.width >= phone.width && b.height >= phone.height;
    const scrolled = b.path.includes('/Scroll/');
    if (backdrop || scrolled) continue;
    assert.ok(b.left >= insets.left - 0.5 && b.right <= phone.width - insets.right + 0.5 &&
              b.bottom >= insets.bottom - 0.5, `${screen}: ${b.path} reaches under the insets (${JSON.stringify(b)})`);
  }
}

test('on the menu and its panels every control takes a finger and keeps out of the notch', async () => {
  await player.page.screenshot({ path: join(screens, 'web-menu-844x390.png') });
  await fingerSized('menu');
  const panels = [
    ['ShopBtn', 'Shop_panel', '@Canvas/Shop_panel/Card/Close'],
    ['StartPan/LevelsBtn', 'Level_Pan', '@Canvas/Level_Pan/Close'],
    ['LanguageBtn', 'LangPan', '@Canvas/LangPan/Card/Close'],
  ];
  for (const [button, panel, close] of panels) {
    await player.tap(`@Canvas/MainMenuBack_Pan/${button}`);
    await player.until(`@Canvas/${panel}.active`, 'true');
    await sleep(500);
    await fingerSized(panel);
    await player.tap(close);
    await player.until(`@Canvas/${panel}.active`, 'false');
  }
});

test('in build mode every control takes a finger and keeps out of the notch', async () => {
  await player.enterBuildMode();
  await sleep(2000);
  await player.drawStoredBridge('level0-road.scn');
  assert.equal(await player.read('@Level/Bar_Parent.count'), '2');
  await player.page.screenshot({ path: join(screens, 'web-build-844x390.png') });
  await fingerSized('build mode');
});

test('a lost GPU context comes back with every picture, and the game goes on as it was', async () => {
  const before = { bars: await player.read('@Level/Bar_Parent.count'), budget: await player.read('GameManager.CurrentBudget') };
  await player.js('window.lose = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context"), lose.loseContext()');
  await sleep(500);
  assert.equal(await player.js('Module.canvas.getContext("webgl2").isContextLost()'), true);
  await player.js('lose.restoreContext()');
  await player.waitFor('!Module.canvas.getContext("webgl2").isContextLost()', 5000);
  await sleep(1000);
  const count = await player.colours(join(screens, 'web-restored-844x390.png'));
  assert.ok(count > 200, `${count} colours after the context came back`);
  assert.deepEqual({ bars: await player.read('@Level/Bar_Parent.count'), budget: await player.read('GameManager.CurrentBudget') }, before);
});

test('behind the turn cover the run stands still and silent, and goes on once turned back', async () => {
  await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await player.until('UIManager.Game_UI.active', 'true');
  await fingerSized('the run');
  assert.equal(await audioState(), 'running');
  await player.page.setViewport({ ...phone, width: 390, height: 844 });
  await sleep(300);
  const covered = await frames();
  await sleep(1500);
  assert.equal(await frames(), covered);
  assert.equal(await player.read('LevelManager.level_win'), 'false');
  assert.equal(await audioState(), 'suspended');
  await player.page.setViewport(phone);
  await player.waitFor('Module.SDL2.audioContext.state === "running"', 5000);
  await sleep(300);
  assert.ok((await frames()) > covered, 'frames go on');
  assert.equal(await player.read('Time.timeScale'), '1');
});

test('while the page is hidden the game stands still and silent', async () => {
  const other = await run.browser.newPage();
  await other.bringToFront();
  await player.waitFor('document.hidden', 5000);
  const hidden = await frames();
  await sleep(1000);
  assert.equal(await frames(), hidden);
  assert.equal(await audioState(), 'suspended');
  await other.close();
  await player.page.bringToFront();
  await player.waitFor('Module.SDL2.audioContext.state === "running"', 5000);
  await player.until('LevelManager.level_win', 'true', 30000);
  await fingerSized('the win panel');
  assert.ok((await frames()) > hidden);
});
