// Start-up in the browser: the page's first paint and the game's first frame, on a first
// visit (nothing kept) and on the next (the service worker's cache), on localhost and under
// an emulated slow line (150 ms each way, 1.6 Mbit/s down, 750 kbit/s up), with the bytes the
// server sent for each visit. Usage, after scripts/web and npm ci in tests/web:
//   node bench/web/startup.mjs          (SITE=other/build-web for another build)
import { launch, Player } from '../../tests/web/player.mjs';

// The time of the first animation frame the running game asks for, before the page's scripts.
function markFirstFrame() {
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((t) => {
    if (window.firstFrame === undefined && window.Module && Module.calledRun) window.firstFrame = performance.now();
    callback(t);
  });
}

const lines = {
  localhost: null,
  'slow line': { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
};

const run = await launch();
const sockets = new Set();
run.server.on('connection', (socket) => sockets.add(socket));
const sent = () => [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
try {
  for (const [line, conditions] of Object.entries(lines)) {
    const context = await run.browser.createBrowserContext();
    for (const visit of ['cold', 'warm']) {
      const player = await Player.open(context, { before: markFirstFrame });
      if (conditions) {
        await player.cdp.send('Network.enable');
        await player.cdp.send('Network.emulateNetworkConditions', conditions);
      }
      const before = sent();
      await player.openGame(run.url);
      await player.waitFor('window.firstFrame !== undefined && navigator.serviceWorker.controller !== null', 30000);
      const t = await player.js(`({ paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
                                    frame: window.firstFrame })`);
      console.log(`${line.padEnd(10)} ${visit}: first paint ${t.paint.toFixed(0)} ms, first game frame ` +
                  `${t.frame.toFixed(0)} ms, ${sent() - before} bytes sent`);
      await player.page.close();
    }
    await context.close();
  }
} finally {
  await run.close();
}
