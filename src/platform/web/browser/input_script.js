// A page asked to replay an input script (?input=ADDRESS, see index.html) fetches it before main
// runs and writes it where the command line's --input looks (Module.inputScript: {url, file},
// read by quoted names, which the minifier keeps). A script that cannot be fetched is left out:
// the program then says it cannot read the file.
(function() {
  function fetchScript() {
    var wanted = Module['inputScript'];
    if (!wanted) return;
    addRunDependency('inputScript');
    fetch(wanted['url'])
      .then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.text();
      })
      .then(function(text) { FS.writeFile(wanted['file'], text); },
            function(error) { err('tilerunner: cannot fetch the input script ' + wanted['url'] + ': ' + error); })
      .finally(function() { removeRunDependency('inputScript'); });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [fetchScript]);
})();
