// The page's user data folder ($XDG_DATA_HOME, where the preferences file lives) is kept in the
// browser's IndexedDB: mounted and filled from it before main runs, and copied back to it after
// every save (Module.persistUserData, which plat::persistWrittenFiles calls). One copy runs at a
// time; a save during a copy is copied when that one ends. Without IndexedDB (a private window
// that refuses it, say) the game runs with what it saves kept for as long as the page is open.
(function() {
  var folder = '/userdata';
  // What the page and its tests can read: copies made, copies that failed, one running now. The
  // names are quoted, as everything the page reads is, so that the minifier keeps them.
  var state = {'saved': 0, 'failed': 0, 'copying': false, 'again': false};

  function persist() {
    if (state['copying']) {
      state['again'] = true;
      return;
    }
    state['copying'] = true;
    FS.syncfs(false, function(error) {
      state['copying'] = false;
      if (error) {
        state['failed']++;
        err('tilerunner: cannot keep the saved data in this browser: ' + error);
      } else {
        state['saved']++;
      }
      if (state['again']) {
        state['again'] = false;
        persist();
      }
    });
  }

  function mount() {
    ENV['XDG_DATA_HOME'] = folder;
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('userdata');
    FS.syncfs(true, function(error) {
      if (error) err('tilerunner: no saved data in this browser (' + error + ')');
      removeRunDependency('userdata');
    });
  }

  Module['persistUserData'] = persist;
  Module['userData'] = state;
  Module['preRun'] = [].concat(Module['preRun'] || [], [mount]);
})();
