// The player's progress in the browser's storage: kept when the tab closes right after a win,
// and, where the storage is missing or refuses, a game that plays on and says once that
// progress will not be kept. Each case plays in a fresh browser context of its own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, Player, sleep } from './player.mjs';

let run;

before(async () => { run = await launch(); });
after(() => run?.close());

async function fresh(before) {
  const context = await run.browser.createBrowserContext();
  return { context, player: await Player.open(context, { before }) };
}

const refusal = 'This browser will not keep your progress.';

test('a win is kept when the tab closes at once, and the page asks to keep its storage', async () => {
  const { context, player } = await fresh(() => {
    window.persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { ++window.persistAsked; return persist(); };
  });
  await player.openGame(run.url);
  const asked = await player.js('window.persistAsked');
  await player.enterBuildMode();
  await sleep(2000);
  await player.drawStoredBridge('level0-road.scn');
  await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await player.until('LevelManager.level_win', 'true', 30000);
  await player.page.close();
  const again = await Player.open(context);
  await again.openGame(run.url);
  assert.equal(await again.read('LevelManager.levellist[0].stars'), '3');
  assert.equal(await again.read('LevelManager.Cur_Level'), '1');
  assert.equal(asked, 1);
  await context.close();
});

// How a browser may refuse: no IndexedDB at all, an open that throws, an open that fails
// later, and writes over the quota.
const refusals = {
  'no IndexedDB': () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
  'an open that throws': () => {
    IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission', 'SecurityError'); };
  },
  'an open that fails later': () => {
    IDBFactory.prototype.open = function () {
      const request = { error: new DOMException('Storage is blocked', 'UnknownError') };
      setTimeout(() => request.onerror && request.onerror({ preventDefault() {}, target: request }), 50);
      return request;
    };
  },
  'writes over the quota': () => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded', 'QuotaExceededError'); };
  },
};

for (const [how, fault] of Object.entries(refusals)) {
  test(`with ${how} the game plays on and says once that progress will not be kept`, async () => {
    const { context, player } = await fresh(fault);
    await player.openGame(run.url);
    await player.tap('@Canvas/MainMenuBack_Pan/StartPan/PlayBtn');
    await player.until('UIManager.Game_Panel_Main.active', 'true');
    await player.waitFor(`document.getElementById('notice').textContent === ${JSON.stringify(refusal)}`, 5000);
    // Later saves do not say it again.
    await player.tap('@Canvas/Game_Panel_Main/Game_Pan/Restart');
    await sleep(1000);
    const told = player.console.filter((m) => m.text.startsWith('Saves stay in this page only'));
    assert.equal(told.length, 1, JSON.stringify(told));
    assert.deepEqual(player.errors, []);
    await context.close();
  });
}
