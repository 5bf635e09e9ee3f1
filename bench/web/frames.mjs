// Frames in the browser: frames per second of the game and its own time per frame (the
// animation-frame callback the game runs in: logic, drawing calls, the interface) on the
// menu, in build mode over the stored level-0 bridge, and during the run, in headless
// chromium with software WebGL, as the browser tests run it.
// Usage, after scripts/web and npm ci in tests/web:
//   node bench/web/frames.mjs [WIDTHxHEIGHT@RATIO ...]     (default 844x390@3 390x844@3 1024x768@1)
//   SITE=other/build-web node bench/web/frames.mjs ...      (another build, such as an older one)
import { launch, Player, sleep } from '../../tests/web/player.mjs';

const sizes = process.argv.slice(2).length ? process.argv.slice(2) : ['844x390@3', '390x844@3', '1024x768@1'];
const seconds = Number(process.env.SECONDS_EACH || 4);

// Every animation frame's callback timed, before the page's own scripts run.
function timeFrames() {
  window.frameMs = [];
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((t) => {
    const start = performance.now();
    callback(t);
    window.frameMs.push(performance.now() - start);
  });
}

async function sample(player, what) {
  const got = await player.js(`(async () => {
    const frames = () => Number(Module.ccall('trestle_read', 'string', ['string'], ['Time.frameCount']));
    window.frameMs = [];
    const f0 = frames(), t0 = performance.now();
    await new Promise((done) => setTimeout(done, ${seconds * 1000}));
    const ms = window.frameMs.slice().sort((a, b) => a - b);
    const at = (q) => ms.length ? ms[Math.min(ms.length - 1, Math.floor(q * ms.length))] : 0;
    return { fps: (frames() - f0) / ((performance.now() - t0) / 1000), median: at(0.5), p90: at(0.9),
             canvas: Module.canvas.width + 'x' + Module.canvas.height };
  })()`);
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
    await sample(player, 'menu');
    if (width < height) {
      await player.page.close();
      continue;  // behind the turn cover the game rests
    }
    await player.enterBuildMode();
    await sleep(2000);
    await player.drawStoredBridge('level0-road.scn');
    await sample(player, 'build');
    await player.tap('@Canvas/Game_Panel_Main/Game_Pan/PlayBtn');
    await sleep(500);
    await sample(player, 'run');
    await player.page.close();
  }
} finally {
  await run.close();
}
