// The page's loader: the service worker, one tab at a time, the game's files with a progress bar, and
// the start of the game once they are in.
(function() {
  'use strict';
  const build = window.onestrokeBuild;  // {stamp, files: {name: bytes}}
  const status = document.getElementById('status');
  const fill = document.getElementById('fill');
  const loading = document.getElementById('loading');
  const canvas = document.getElementById('canvas');

  function message(text) {
    document.getElementById('bar').classList.add('gone');
    status.textContent = text;
    loading.classList.remove('gone');
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    message('This browser cannot run One Stroke: it has no WebAssembly. Open the page in a recent browser.');
    return;
  }

  // No pinch zoom, no double-tap zoom and no pull-to-refresh over the game.
  ['gesturestart', 'gesturechange', 'dblclick'].forEach(function(name) {
    document.addEventListener(name, function(e) { e.preventDefault(); }, {passive: false});
  });
  document.addEventListener('touchmove', function(e) { e.preventDefault(); }, {passive: false});

  // Browsers start sound only after a touch: the first one wakes the game's audio.
  function wakeSound() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function(name) {
    window.addEventListener(name, wakeSound, {capture: true, passive: true});
  });

  // A new version waiting from an earlier visit takes over now, before any file of this one is read.
  function readyWorker() {
    if (!('serviceWorker' in navigator)) return Promise.resolve();
    return navigator.serviceWorker.getRegistration().then(function(registration) {
      if (!registration || !registration.waiting || !navigator.serviceWorker.controller) return;
      return new Promise(function(resolve) {
        navigator.serviceWorker.addEventListener('controllerchange', function() { location.reload(); });
        registration.waiting.postMessage('activate');
        setTimeout(resolve, 3000);  // go on with this version if the new one does not come
      });
    }).catch(function(err) { console.warn('No offline copy: ' + err); });
  }

  // One tab plays at a time: a second one waits until the first goes, so neither overwrites the
  // other's progress.
  function oneTab(start) {
    if (!navigator.locks) return start();
    navigator.locks.request('onestroke-player', {ifAvailable: true}, function(lock) {
      if (lock) {
        start();
        return new Promise(function() {});
      }
      message('One Stroke is open in another tab. Close it to play here.');
      return navigator.locks.request('onestroke-player', function() {
        status.textContent = '';
        document.getElementById('bar').classList.remove('gone');
        start();
        return new Promise(function() {});
      });
    });
  }

  // The offline copy is made (or a new version looked for) once the game's files are in, so its
  // downloads find them in the browser's cache instead of fetching them a second time.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function(err) { console.warn('No offline copy: ' + err); });
  }

  function versioned(name) { return name + '?v=' + build.stamp; }

  // Fetches the game's files, counting their bytes for the bar.
  function download(names) {
    const total = names.reduce(function(sum, name) { return sum + build.files[name]; }, 0);
    let received = 0;
    function show() {
      const percent = Math.min(100, Math.floor(received * 100 / total));
      fill.style.width = percent + '%';
      status.textContent = percent + '%';
    }
    return Promise.all(names.map(function(name) {
      return fetch(versioned(name)).then(function(response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        if (!response.body || !response.body.getReader) {
          return response.arrayBuffer().then(function(b) { received += b.byteLength; show(); return b; });
        }
        const reader = response.body.getReader();
        const parts = [];
        function pump() {
          return reader.read().then(function(step) {
            if (step.done) return new Blob(parts).arrayBuffer();
            parts.push(step.value);
            received += step.value.byteLength;
            show();
            return pump();
          });
        }
        return pump();
      });
    }));
  }

  function startGame() {
    download(['onestroke.wasm', 'onestroke.data']).then(function(buffers) {
      window.Module = {
        canvas: canvas,
        wasmBinary: buffers[0],
        getPreloadedPackage: function() { return buffers[1]; },
        locateFile: function(name) { return versioned(name); },
        print: function(text) { console.log(text); },
        printErr: function(text) {
          if (/^\[error\]/.test(text)) console.error(text); else console.log(text);
        },
        onGameShown: function() {
          loading.classList.add('gone');
          window.onestroke.shownAt = performance.now();
        },
        showMessage: message,
        onAbort: function(what) { message('One Stroke stopped: ' + what); },
      };
      window.onestroke = window.onestroke || {};
      const script = document.createElement('script');
      script.src = versioned('onestroke.js');
      script.onerror = function() { message('The game could not be loaded. Check the connection and reload.'); };
      document.body.appendChild(script);
      keepOffline();
    }).catch(function(err) {
      message('The game could not be loaded (' + err.message + '). Check the connection and reload.');
    });
  }

  readyWorker().then(function() { oneTab(startGame); });
})();
