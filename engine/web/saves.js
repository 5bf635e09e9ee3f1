// The browser keeps the program's saves, the files under /saves, in IndexedDB: one record a
// file, as emscripten's IDBFS lays them out (database "/saves", store FILE_DATA), so saves
// made by earlier builds still load. Before the program starts, /saves is filled from there
// (the preferences are read only after that). Every save writes the whole folder back in one
// transaction begun at once, so a tab closed right after a win keeps it; the browser commits
// transactions in the order they began, so saves need no queue. The page writes again when
// it is hidden or left.
// Where storage is missing, refused or failing, the game plays on from memory and the page
// tells the player once (Module.savesRefused, from the page) that progress will not be kept.
var saves = { db: null, pending: 0, refused: false };

function savesRefused(why) {
  if (saves.refused) return;
  saves.refused = true;
  saves.db = null;
  console.log('Saves stay in this page only: ' + why);
  if (Module['savesRefused']) Module['savesRefused']();
}

function savesFiles(folder, out) {
  FS.readdir(folder).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    var stat = FS.stat(path);
    out.push([path, { timestamp: stat.mtime, mode: stat.mode }]);
    if (FS.isDir(stat.mode)) savesFiles(path, out);
    else out[out.length - 1][1].contents = FS.readFile(path);
  });
  return out;
}

function savesFill(records) {
  records.sort(function (a, b) { return a[0] < b[0] ? -1 : 1; });  // folders before their files
  records.forEach(function (r) {
    var path = r[0], entry = r[1];
    if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
    else FS.writeFile(path, entry.contents, { canOwn: true });
    FS.chmod(path, entry.mode);
    FS.utime(path, entry.timestamp, entry.timestamp);
  });
}

function savesOpen(done) {
  var request = indexedDB.open('/saves', 21);
  request.onupgradeneeded = function () {
    var store = request.result.objectStoreNames.contains('FILE_DATA')
      ? request.transaction.objectStore('FILE_DATA') : request.result.createObjectStore('FILE_DATA');
    if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
  };
  request.onsuccess = function () { done(null, request.result); };
  request.onerror = function (e) {
    e.preventDefault();
    done(request.error || 'the storage refused');
  };
}

function savesRead(db, done) {
  var records = [];
  var cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
  cursor.onsuccess = function () {
    var c = cursor.result;
    if (!c) return done(null, records);
    records.push([String(c.primaryKey), c.value]);
    c.continue();
  };
  cursor.onerror = function (e) {
    e.preventDefault();
    done(cursor.error || 'the saves could not be read');
  };
}

Module['preRun'] = [].concat(Module['preRun'] || [], function loadSaves() {
  FS.mkdir('/saves');
  addRunDependency('saves');
  var started = false;
  var start = function (why) {
    if (started) return;
    started = true;
    if (why) savesRefused(why);
    removeRunDependency('saves');
  };
  // A storage that never answers must not hold the game.
  setTimeout(function () { start('the storage did not answer'); }, 5000);
  try {
    if (typeof indexedDB === 'undefined' || !indexedDB) return start('this browser has no IndexedDB');
    savesOpen(function (error, db) {
      if (error) return start(error);
      savesRead(db, function (error, records) {
        if (error) return start(error);
        if (started) return;  // too late: this page already plays from memory
        try {
          savesFill(records);
        } catch (e) {
          return start(e);
        }
        saves.db = db;
        // Browsers clear a site's storage after some days without a visit, unless asked not to.
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
        start();
      });
    });
  } catch (e) {
    start(e);
  }
});

// Called after every save, and by the page when it is hidden or left.
Module['flushSaves'] = function flushSaves() {
  if (!saves.db) return;
  try {
    var transaction = saves.db.transaction(['FILE_DATA'], 'readwrite');
    var store = transaction.objectStore('FILE_DATA');
    store.clear();
    savesFiles('/saves', []).forEach(function (r) { store.put(r[1], r[0]); });
    ++saves.pending;
    var settle = function (e) {
      --saves.pending;
      if (e) {
        e.preventDefault();
        savesRefused(transaction.error || 'the storage refused a save');
      }
    };
    transaction.oncomplete = function () { settle(); };
    transaction.onabort = settle;
    if (transaction.commit) transaction.commit();
  } catch (e) {
    savesRefused(e);
  }
};

// True when every save so far has reached IndexedDB, or can never reach it.
Module['savesSettled'] = function savesSettled() {
  return saves.pending === 0;
};
