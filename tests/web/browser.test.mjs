// The browser build played in headless chromium by touch, as a player on a phone would:
// `node --test` here, after scripts/web has built build-web/. Every press is a real touch on
// the page, and nothing else counts as the player's gesture (tests/web/player.mjs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, phone, Player, screens, sleep } from './player.mjs';

let run, player;

before(async () => {
  mkdirSync(screens, { recursive: true });
  run = await launch();
  player = await Player.open(run.browser);
});

after(() => run?.close());

const display = (id) => player.js(`getComputedStyle(document.getElementById('${id}')).display`);
const audioState = () => player.js('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');

test('the menu draws on a phone held sideways', async () => {
  await player.openGame(run.url);
  const count = await player.colours(join(screens, 'web-menu-844x390.png'));
  assert.ok(count > 200, `${count} colours on the menu`);
  assert.equal(await display('turn'), 'none');
  // The loading bar ran full and made way for the game.
  assert.equal(await player.js(`document.getElementById('progress').style.width`), '100%');
  assert.equal(await display('loading'), 'none');
});

test('held upright, the page asks to turn the device', async () => {
  const page = player.page;
  await page.setViewport({ ...phone, width: 390, height: 844 });
  await sleep(300);
  await page.screenshot({ path: join(screens, 'web-turn-390x844.png') });
  assert.equal(await display('turn'), 'flex');
  await page.setViewport({ ...phone, width: 1024, height: 768 });
  await sleep(500);
  await page.screenshot({ path: join(screens, 'web-menu-1024x768.png') });
  assert.equal(await display('turn'), 'none');
  await page.setViewport(phone);
  await sleep(500);
  // The canvas follows the page, pixel for pixel.
  assert.deepEqual(await player.js('[Module.canvas.width, Module.canvas.height]'), [844, 390]);
});

test('sound starts with the first tap, not before and not on the finger going down', async () => {
  // Nothing so far has counted as the player's gesture.
  assert.equal(await player.js('navigator.userActivation.hasBeenActive'), false);
  assert.equal(await audioState(), 'suspended');
  const play = await player.centreOf('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await player.page.touchscreen.touchStart(play.x, play.y);
  await sleep(300);
  assert.equal(await audioState(), 'suspended');
  // The page tried no sound before the gesture: the browser's one refusal is for the sound
  // being made at start.
  const refusals = player.browserLog.filter((e) => /AudioContext was not allowed/.test(e.text));
  assert.ok(refusals.length <= 1, `${refusals.length} refusals`);
  await player.page.touchscreen.touchEnd();
  await player.until('UIManager.Game_Panel_Main.active', 'true');
  await player.until('Time.timeScale', '0');
  await player.waitFor('Module.SDL2.audioContext.state === "running"', 5000);
  await player.skipTutorial();
});

test('a touch drag draws a bar that costs money', async () => {
  const budget = Number(await player.read('GameManager.CurrentBudget'));
  const x = Number(await player.read('@Level/Left_Side/LeftStart.position.x'));
  const y = Number(await player.read('@Level/Left_Side/LeftStart.position.y'));
  await player.drag(await player.seen(x, y), await player.seen(x + 2, y));
  await player.until('@Level/Bar_Parent.count', '1');
  const left = Number(await player.read('GameManager.CurrentBudget'));
  assert.ok(left < budget, `budget ${budget} became ${left}`);
  await player.page.screenshot({ path: join(screens, 'web-build-844x390.png') });
});

test('Play runs the train over the stored bridge on level 0 to its outcome', async () => {
  await player.openGame();
  await player.tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await player.until('UIManager.Game_Panel_Main.active', 'true');
  assert.equal(await player.read('LevelManager.Cur_Level'), '0');
  assert.equal(await player.read('Education.Education_Pan.active'), 'false');
  // The camera glides to the build view first.
  await sleep(2000);
  await player.drawStoredBridge('level0-road.scn');
  assert.equal(await player.read('@Level/Bar_Parent.count'), '2');
  assert.equal(await player.read('GameManager.CurrentBudget'), '400');
  await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await player.until('LevelManager.level_win', 'true', 30000);
  assert.equal(await player.read('LevelManager.level_loss'), 'false');
  assert.equal(await player.read('UIManager.WinPan.active'), 'true');
  assert.equal(await player.read('LevelManager.levellist[0].stars'), '3');
  await player.page.screenshot({ path: join(screens, 'web-win-844x390.png') });
  await player.savesSettled();
});

test('after a reload the chosen language and the progress are still there', async () => {
  await player.openGame();
  await player.tap('@Canvas/MainMenuBack_Pan/LanguageBtn');
  await player.until('LanguageManager.LangPan.active', 'true');
  await player.tap('@Canvas/LangPan/Card/Flag_Russian');
  await player.until('@Canvas/MainMenuBack_Pan/LanguageBtn/Flag.sprite', '"flag_russian"');
  await player.savesSettled();
  await player.openGame();
  assert.equal(await player.read('@Canvas/MainMenuBack_Pan/LanguageBtn/Flag.sprite'), '"flag_russian"');
  // The passed level and its stars are kept; the tutorial seen before does not open again.
  assert.equal(await player.read('LevelManager.Cur_Level'), '1');
  assert.equal(await player.read('LevelManager.levellist[0].stars'), '3');
  await player.tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
  await player.until('UIManager.Game_Panel_Main.active', 'true');
  assert.equal(await player.read('Education.Education_Pan.active'), 'false');
});

test('the console carries the game\'s log as plain lines, and no warning or error', () => {
  assert.ok(player.console.some((m) => m.type === 'log' && m.text === 'LOADED'), 'the game\'s log reached the console');
  assert.deepEqual(player.console.filter((m) => m.type !== 'log' && m.type !== 'debug'), []);
  assert.deepEqual(player.errors, []);
  // The browser saw no attempt to cancel a touch that cannot be cancelled.
  assert.deepEqual(player.browserLog.filter((e) => e.source === 'intervention' || /touch/i.test(e.text)), []);
});
