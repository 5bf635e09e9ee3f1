// The browser keeps the program's saves under /saves, an IndexedDB mount. Before the program
// starts, the mount is filled from the browser's storage (so the preferences are read only
// after that first sync); after every save, Module.flushSaves copies it back, one sync at a
// time, and once more if a save came in while one ran. Each file reaches IndexedDB whole.
Module['preRun'] = [].concat(Module['preRun'] || [], function mountSaves() {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Saved progress could not be read:', error);
    removeRunDependency('saves');
  });
});

var savesSyncing = false;
var savesAgain = false;

Module['flushSaves'] = function flushSaves() {
  if (savesSyncing) {
    savesAgain = true;
    return;
  }
  savesSyncing = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('Progress could not be saved:', error);
    savesSyncing = false;
    if (savesAgain) {
      savesAgain = false;
      flushSaves();
    }
  });
};

// True when every save so far has reached IndexedDB.
Module['savesSettled'] = function savesSettled() {
  return !savesSyncing && !savesAgain;
};
