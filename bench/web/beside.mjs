// The browser build's frames beside the desktop's, on the same driver (Mesa's llvmpipe: chromium
// draws WebGL through ANGLE on the machine's EGL) and at the same canvas sizes, round after
// round, the two builds taking turns so that both see the same load: the menu, build mode on
// level 31 with its three-star bridge (opened by its #b= link), and the run of that bridge.
// Each scene gives the game's own time per frame (the browser's animation-frame callback; the
// desktop program's own thread, in processor time) and the whole frame (the browser's frame
// interval, 1000 / frames per second; the desktop frame until its picture is finished).
// Usage, after scripts/web, npm ci in tests/web and the Release build of docs/performance.md:
//   LP_NUM_THREADS=1 node bench/web/beside.mjs      (RUNS=5 rounds, SECONDS_EACH=4 a scene)
import { execFileSync } from 'node:child_process';
import { loadavg } from 'node:os';
import { resolve } from 'node:path';
import { launch, Player, root, sleep } from '../../tests/web/player.mjs';
import { sample, timeFrames } from './sampler.mjs';

const runs = Number(process.env.RUNS || 5);
const seconds = Number(process.env.SECONDS_EACH || 4);
const release = resolve(root, process.env.RELEASE || 'build-rel');
const bench = resolve(release, 'bench/drawn_scenes_bench');
// Page sizes in points with their pixels to the point, and the canvas each gives the game.
const sizes = [
  { width: 1280, height: 720, ratio: 1, canvas: [1280, 720] },
  { width: 844, height: 390, ratio: 3, canvas: [1688, 780] },
];
const scenes = ['menu', 'build', 'run'];
const llvmpipe = ['--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist', '--enable-gpu'];
const code = execFileSync(resolve(release, 'trestle'), ['--bridge-code', '31', 'three-stars'],
                          { cwd: root, encoding: 'utf8' }).split('\n')[0];

async function browserRound(run, size) {
  const viewport = { width: size.width, height: size.height, deviceScaleFactor: size.ratio, hasTouch: true, isMobile: true };
  const context = await run.browser.createBrowserContext();
  const got = {};
  const menu = await Player.open(context, { viewport, before: timeFrames });
  await menu.openGame(run.url);
  got.menu = await sample(menu, seconds);
  await menu.page.close();
  // A first visit by the link: the tutorial, then the bridge drawn a touch a frame.
  const level = await Player.open(context, { viewport, before: timeFrames });
  await level.page.goto(`${run.url}#b=${code}`);
  await level.until('UIManager.Game_Pan.active', 'true', 60000);
  await level.skipTutorial();
  await level.until('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn.interactable', 'true', 60000);
  got.build = await sample(level, seconds);
  await level.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
  await sleep(500);
  got.run = await sample(level, seconds);
  if (await level.read('LevelManager.level_win') === 'true') throw new Error('the run ended while it was timed');
  await context.close();
  for (const scene of scenes) {
    if (got[scene].canvas !== size.canvas.join('x')) throw new Error(`a canvas of ${got[scene].canvas}`);
    got[scene] = { own: got[scene].median, frame: 1000 / got[scene].fps };
  }
  return got;
}

function desktopRound(size) {
  const [w, h] = size.canvas;
  const out = execFileSync(bench, [`--benchmark_filter=DrawnScene/scene:[0-9]/w:${w}/h:${h}/`, '--benchmark_format=json'],
                           { encoding: 'utf8', maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'ignore'],
                             env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  const got = {};
  for (const b of JSON.parse(out).benchmarks) {
    const scene = scenes[Number(/scene:(\d)/.exec(b.name)[1])];
    got[scene] = { own: b['own ms'], frame: b['frame ms'] };
  }
  return got;
}

const spread = (v) => {
  const s = v.slice().sort((a, b) => a - b);
  return `${s[0].toFixed(1)} / ${s[Math.floor(s.length / 2)].toFixed(1)} / ${s[s.length - 1].toFixed(1)}`;
};

const figures = {};  // canvas, scene, build, figure: one value a round
const keep = (size, build, got) => {
  for (const scene of scenes)
    for (const figure of ['own', 'frame'])
      ((figures[`${size.canvas.join('x')} ${scene}`] ??= {})[`${build} ${figure}`] ??= []).push(got[scene][figure]);
};

const run = await launch({ args: llvmpipe });
try {
  const renderer = await (async () => {
    const p = await run.browser.newPage();
    const name = await p.evaluate(() => {
      const g = document.createElement('canvas').getContext('webgl2');
      return g.getParameter(g.getExtension('WEBGL_debug_renderer_info').UNMASKED_RENDERER_WEBGL);
    });
    await p.close();
    return name;
  })();
  console.log(`browser WebGL: ${renderer}; LP_NUM_THREADS=${process.env.LP_NUM_THREADS ?? '(all)'}; load ${loadavg()[0].toFixed(1)}`);
  for (let round = 0; round < runs; ++round) {
    for (const size of sizes) {
      // The builds take turns going first.
      const order = round % 2 ? ['desktop', 'browser'] : ['browser', 'desktop'];
      for (const build of order) {
        const got = build === 'browser' ? await browserRound(run, size) : desktopRound(size);
        keep(size, build, got);
        console.log(`round ${round + 1} ${size.canvas.join('x')} ${build.padEnd(7)} load ${loadavg()[0].toFixed(0).padStart(2)}  ` +
                    scenes.map((s) => `${s} ${got[s].own.toFixed(1)} / ${got[s].frame.toFixed(1)} ms`).join(', '));
      }
    }
  }
} finally {
  await run.close();
}

console.log('\nmin / median / max of the rounds, in ms: own time per frame, then the whole frame');
console.log('| canvas | scene | browser own | desktop own | browser frame | desktop frame |');
console.log('| --- | --- | ---: | ---: | ---: | ---: |');
for (const [key, f] of Object.entries(figures)) {
  const [canvas, scene] = key.split(' ');
  console.log(`| ${canvas} | ${scene} | ${spread(f['browser own'])} | ${spread(f['desktop own'])} | ` +
              `${spread(f['browser frame'])} | ${spread(f['desktop frame'])} |`);
}
