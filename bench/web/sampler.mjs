// The browser build's frames as a page runs them: every animation frame's callback timed (the
// game's own time per frame: logic, drawing calls and the interface), and the frames per
// second of the game over a stretch of seconds.

// Installed before the page's own scripts run (Player.open's `before`).
export function timeFrames() {
  window.frameMs = [];
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => ask((t) => {
    const start = performance.now();
    callback(t);
    window.frameMs.push(performance.now() - start);
  });
}

// Frames per second, the callback's median and 90th percentile in ms, and the canvas's size.
export function sample(player, seconds) {
  return player.js(`(async () => {
    const frames = () => Number(Module.ccall('trestle_read', 'string', ['string'], ['Time.frameCount']));
    window.frameMs = [];
    const f0 = frames(), t0 = performance.now();
    await new Promise((done) => setTimeout(done, ${seconds * 1000}));
    const ms = window.frameMs.slice().sort((a, b) => a - b);
    const at = (q) => ms.length ? ms[Math.min(ms.length - 1, Math.floor(q * ms.length))] : 0;
    return { fps: (frames() - f0) / ((performance.now() - t0) / 1000), median: at(0.5), p90: at(0.9),
             canvas: Module.canvas.width + 'x' + Module.canvas.height };
  })()`);
}
