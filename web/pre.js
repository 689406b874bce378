// Start-up of the game inside its page, before main runs: the content is the packed folder, and the saves
// folder is filled from the page's IndexedDB first, then copied back after every change the store commits.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var notice = Module['notice'] || function (line) { console.warn(line); };
  ENV['ROADWRIGHT_CONTENT'] = '/content';
  ENV['XDG_DATA_HOME'] = '/saves';
  FS.mkdir('/saves');
  try {
    FS.mount(IDBFS, {}, '/saves');
  } catch (e) {
    notice('Progress cannot be kept in this browser (' + e + '); the game plays on without it.');
    return;
  }
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) notice('Saved progress cannot be read in this browser (' + err + '); the game plays on without it.');
    removeRunDependency('saves');
  });
});

// One copy to IndexedDB at a time; a change made while one runs is copied by the next. `savesPending`
// tells the page (and its tests) whether the last change has reached IndexedDB yet.
(function () {
  var copying = false, again = false, failed = false;
  Module['savesPending'] = false;
  Module['keepWrittenFiles'] = function () {
    Module['savesPending'] = true;
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err && !failed) {
        failed = true;  // one line, not one per change
        (Module['notice'] || console.warn)('Progress cannot be saved in this browser (' + err + '); the game plays on.');
      }
      if (again) { again = false; Module['keepWrittenFiles'](); return; }
      Module['savesPending'] = false;
    });
  };
})();

// Browsers let sound start only from a gesture that counts as the player's: a key, a click, or a touch as it
// ends (a touch as it starts does not). The runtime asks once, on the first key, click or touch start, which on
// a touch screen is too early and leaves the game silent; so every such gesture asks again until it sounds.
(function () {
  var gestures = ['keydown', 'mousedown', 'pointerup', 'touchend'];
  function resume() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    if (context.state === 'suspended') { context.resume(); return; }
    if (context.state === 'running')
      gestures.forEach(function (type) { window.removeEventListener(type, resume, true); });
  }
  gestures.forEach(function (type) { window.addEventListener(type, resume, true); });
})();
