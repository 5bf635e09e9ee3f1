// What the page does itself in place of emscripten's own helpers.
mergeInto(LibraryManager.library, {
  // The canvas draws at most two pixels to each CSS pixel: at a phone's three the picture
  // looks much the same and costs over twice as much to fill. SDL sizes the canvas by this.
  emscripten_get_device_pixel_ratio: function () {
    return Math.min((typeof devicePixelRatio == 'number' && devicePixelRatio) || 1, 2);
  },
  // Emscripten's own tries once, on the first touchstart, which browsers do not count as a
  // gesture: the page starts the sound on the gestures that count (app/web/index.html).
  $autoResumeAudioContext: function () {}
});
