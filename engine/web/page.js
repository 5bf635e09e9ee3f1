// What the page asks of the running program besides the probe: to rest, drawing and playing
// no frames, while it is hidden or held upright behind the cover; the game goes on from where
// it was when the page calls again.
Module['restFrames'] = function restFrames(on) {
  if (!Browser.mainLoop.func) return;
  if (on && Browser.mainLoop.scheduler) Browser.mainLoop.pause();
  else if (!on && !Browser.mainLoop.scheduler) Browser.mainLoop.resume();
};
