// A shared bridge opened by its link (the page's address with #b=CODE) on a phone held sideways,
// on a first visit: the code's level opens in build mode, its bars are drawn once the tutorial
// has been tapped through, Play by touch runs them, and the win panel says the run matched the
// sender's. A damaged code in the link is refused with the message and leaves the progress as
// it was. The code comes from the desktop program, as a player on a computer would send it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, Player, root, screens } from './player.mjs';

const desktop = resolve(root, process.env.TRESTLE_DESKTOP || 'build/trestle');
const level = 5, bridge = 'three-stars';
let run, context, code, sent;

before(async () => {
  assert.ok(existsSync(desktop), `${desktop}: build the desktop program first (scripts/test)`);
  // The code on the first line, then the run the desktop's checker saw: "passed  stars 3  ...".
  [code, sent] = execFileSync(desktop, ['--bridge-code', String(level), bridge], { cwd: root, encoding: 'utf8' }).split('\n');
  mkdirSync(screens, { recursive: true });
  run = await launch();
  context = await run.browser.createBrowserContext();
});

after(() => run?.close());

// A new page of the one visitor, opened on a link.
async function openLink(fragment) {
  const player = await Player.open(context);
  await player.page.goto(`${run.url}#${fragment}`);
  await player.waitFor('window.Module && Module.calledRun', 60000);
  return player;
}

const bars = JSON.parse(readFileSync(join(root, `assets/solutions/level-${String(level).padStart(2, '0')}.json`), 'utf8'))[bridge];

test('a bridge link on a first visit plays by touch to the sender\'s result', async () => {
  assert.match(sent, /^passed  stars 3 /);
  const player = await openLink(`b=${code}`);
  await player.until('UIManager.Game_Pan.active', 'true', 30000);
  assert.equal(await player.read('LevelManager.Cur_Level'), String(level));
  await player.skipTutorial();
  await player.until('@Level/Bar_Parent.count', String(bars.length), 30000);
  await player.until('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn.interactable', 'true');
  await player.page.screenshot({ path: join(screens, 'web-link-build-844x390.png') });
  await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await player.until('LevelManager.level_win', 'true', 60000);
  await player.until('@Canvas/Game_Panel_Main/WinPan/Card/CodeMatch.activeInHierarchy', 'true');
  assert.equal(await player.read('@Canvas/Game_Panel_Main/WinPan/Card/CodeMatch/Text.text'), '"SAME RESULT AS THE SENDER\'S"');
  assert.ok(player.console.some((c) => c.text === 'Code: the run matched the sender\'s'));
  await player.page.screenshot({ path: join(screens, 'web-link-matched-844x390.png') });
  assert.deepEqual(player.errors, []);
  await player.savesSettled();
  await player.page.close();
});

// One letter changed (the check sum's catch) and the code cut short.
const damaged = {
  'a letter changed': (c) => c.slice(0, 40) + (c[40] === '0' ? '1' : '0') + c.slice(41),
  'cut short': (c) => c.slice(0, -1),
};

test('a damaged code in the link is refused with the message, and the progress stays as it was', async () => {
  for (const [name, damage] of Object.entries(damaged)) {
    const player = await openLink(`b=${damage(code)}`);
    await player.until('@Canvas/Note_Parent.child[0].child[0].text', '"THIS CODE IS DAMAGED"', 10000);
    if (name === 'a letter changed') await player.page.screenshot({ path: join(screens, 'web-link-refused-844x390.png') });
    assert.ok(player.console.some((c) => c.text === 'Code refused: the code is damaged'), name);
    assert.equal(await player.read('UIManager.MainMenuBack_Pan.active'), 'true', name);
    // The first visit's win, kept: level 5's three stars, too few yet to open level 6.
    assert.equal(await player.read(`LevelManager.levellist[${level}].stars`), '3', name);
    assert.equal(await player.read('LevelManager.Cur_Level'), String(level), name);
    assert.equal(await player.read('@Level/Bar_Parent.count'), '0', name);
    await player.page.close();
  }
});
