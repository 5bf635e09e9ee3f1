// Frames in the browser: frames per second of the game and its own time per frame (the
// animation-frame callback the game runs in: logic, drawing calls, the interface) on the
// menu, in build mode over the stored level-0 bridge, and during the run, in headless
// chromium with software WebGL, as the browser tests run it.
// Usage, after scripts/web and npm ci in tests/web:
//   node bench/web/frames.mjs [WIDTHxHEIGHT@RATIO ...]     (default 844x390@3 390x844@3 1024x768@1)
//   SITE=other/build-web node bench/web/frames.mjs ...      (another build, such as an older one)
import { launch, Player, sleep } from '../../tests/web/player.mjs';
import { sample, timeFrames } from './sampler.mjs';

const sizes = process.argv.slice(2).length ? process.argv.slice(2) : ['844x390@3', '390x844@3', '1024x768@1'];
const seconds = Number(process.env.SECONDS_EACH || 4);

async function report(player, what) {
  const got = await sample(player, seconds);
  console.log(`${what.padEnd(7)} ${got.canvas.padEnd(10)} ${got.fps.toFixed(1).padStart(5)} fps   ` +
              `own time per frame: median ${got.median.toFixed(1)} ms, 90% ${got.p90.toFixed(1)} ms`);
}

const run = await launch();
try {
  for (const size of sizes) {
    const [, width, height, ratio] = /^(\d+)x(\d+)@([\d.]+)$/.exec(size).map(Number);
    console.log(`-- ${width}x${height} at ${ratio} pixels to the point`);
    const viewport = { width, height, deviceScaleFactor: ratio, hasTouch: true, isMobile: true };
    const player = await Player.open(run.browser, { viewport: { ...viewport, width: 844, height: 390 }, before: timeFrames });
    await player.openGame(run.url);
    await player.page.setViewport(viewport);
    await sleep(1000);
    await report(player, 'menu');
    if (width < height) {
      await player.page.close();
      continue;  // behind the turn cover the game rests
    }
    await player.enterBuildMode();
    await sleep(2000);
    await player.drawStoredBridge('level0-road.scn');
    await report(player, 'build');
    await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
    await sleep(500);
    await report(player, 'run');
    await player.page.close();
  }
} finally {
  await run.close();
}
