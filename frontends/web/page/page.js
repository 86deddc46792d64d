// The page around the game: the canvas, the sound, the keys and the key
// pad, the buttons, and the browser's storage that keeps every player.
// The game itself (korindel.js and korindel.wasm) calls in through
// window.korindelPage; tests look in through window.korindel.
'use strict';

(function () {
  const kDataDirectory = '/korindel';  // where the game finds the kept files and its help
  const kPlayerFile = 'korindel.dat';
  const kDatabase = 'korindel';
  const kStore = 'files';
  const kSittingLock = 'korindel-sitting';
  const startedMs = performance.now();
  // A parent turns carrying a chapter on off with ?carry-on=no in the address.
  const carryOn = new URLSearchParams(window.location.search).get('carry-on') !== 'no';

  const $ = (id) => document.getElementById(id);
  const canvas = $('screen');
  const context2d = canvas.getContext('2d', { alpha: false });

  let gameRunning = false;
  let pendingWake = null;
  let pendingTimer = 0;

  // ---- the page's own settings, in local storage where the browser allows it ----
  // A browser set to keep no site data throws at the first look: the
  // settings then last as long as the page.
  const settings = {
    get(name) {
      try { return window.localStorage.getItem(name); } catch (refused) { return null; }
    },
    set(name, value) {
      try {
        if (value === null) window.localStorage.removeItem(name);
        else window.localStorage.setItem(name, value);
      } catch (refused) { /* kept for this page only */ }
    },
  };

  // ---- messages ----
  function say(text) {
    const message = $('message');
    message.textContent = text;
    message.hidden = !text;
  }
  function notice(text, buttonText, action) {
    $('notice-text').textContent = text;
    const button = $('notice-button');
    button.textContent = buttonText;
    button.onclick = action;
    $('notice').hidden = false;
  }

  // ---- the picture: 4:3 as large as the page allows, pixels sharp ----
  function fitScreen() {
    const stage = $('stage');
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    const shownWidth = Math.max(1, Math.floor(Math.min(width, (height * 4) / 3)));
    const monitor = $('monitor');
    monitor.style.width = shownWidth + 'px';
    monitor.style.height = Math.floor((shownWidth * 3) / 4) + 'px';
  }
  // The stage changes with the page, and with a line of the page's shown or gone.
  if (window.ResizeObserver) new ResizeObserver(fitScreen).observe($('stage'));
  window.addEventListener('resize', () => layOut());

  let picture = null;
  function showPicture(rgba, width, height, x, y, changedWidth, changedHeight) {
    if (picture === null || picture.width !== width || picture.height !== height) {
      canvas.width = width;
      canvas.height = height;
      picture = new ImageData(width, height);
    }
    // Only the rows that changed are copied, and only their part is put.
    const from = y * width * 4;
    const to = (y + changedHeight) * width * 4;
    picture.data.set(rgba.subarray(from, to), from);
    context2d.putImageData(picture, 0, 0, x, y, changedWidth, changedHeight);
  }

  // The cursor: a mark over the canvas that the browser blinks by itself,
  // so a waiting game redraws nothing.
  function showCursor(shown, x, y, width, height, red, green, blue) {
    const cursor = $('cursor');
    cursor.hidden = !shown;
    if (!shown) return;
    const across = canvas.width;
    const down = canvas.height;
    cursor.style.left = (x / across) * 100 + '%';
    cursor.style.top = (y / down) * 100 + '%';
    cursor.style.width = (width / across) * 100 + '%';
    cursor.style.height = (height / down) * 100 + '%';
    cursor.style.background = `rgb(${red}, ${green}, ${blue})`;
  }

  // ---- the speaker: Web Audio, started by the first key or touch ----
  let audio = null;
  let gain = null;
  let nextSoundTime = 0;
  let muted = settings.get('korindel-muted') === '1';

  function showSoundButton() {
    $('sound').textContent = muted ? 'Sound: off' : 'Sound: on';
  }
  function startSound() {
    if (audio === null) {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return;
      audio = new AudioContextType();
      gain = audio.createGain();
      gain.gain.value = muted ? 0 : 1;
      gain.connect(audio.destination);
    }
    if (audio.state === 'suspended') audio.resume();
  }
  // A key or a tap starts the sound only once the game has taken it and
  // its picture is on the screen: opening the sound device can hold the
  // page for most of a second the first time after the browser starts.
  let soundStarting = false;
  function startSoundAfterThisFrame() {
    if (soundStarting || (audio !== null && audio.state === 'running')) return;
    soundStarting = true;
    requestAnimationFrame(() => setTimeout(() => {
      soundStarting = false;
      startSound();
    }, 0));
  }
  function queueSound(samples, rate) {
    if (audio === null || audio.state !== 'running' || samples.length === 0) return;
    const buffer = audio.createBuffer(1, samples.length, rate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    const at = Math.max(nextSoundTime, audio.currentTime + 0.01);
    source.start(at);
    nextSoundTime = at + buffer.duration;
  }
  function soundQueuedSeconds() {
    if (audio === null || audio.state !== 'running') return 0;
    return Math.max(0, nextSoundTime - audio.currentTime);
  }
  function toggleSound() {
    muted = !muted;
    settings.set('korindel-muted', muted ? '1' : '0');
    if (gain !== null) gain.gain.value = muted ? 0 : 1;
    if (muted) stopSpeaking();
    showSoundButton();
  }

  // ---- reading aloud: the browser's own voice says the game's lines ----
  const voices = window.speechSynthesis;
  let linesToSay = 0;  // said or waiting to be, as the browser has them
  function englishVoice() {
    const all = voices.getVoices();
    return all.find((voice) => voice.lang === 'en-GB') ||
      all.find((voice) => voice.lang.startsWith('en')) || null;
  }
  function sayAloud(line) {
    if (!voices || muted) return;
    const utterance = new SpeechSynthesisUtterance(line);
    utterance.lang = 'en-GB';
    const voice = englishVoice();
    if (voice) utterance.voice = voice;
    const done = () => {
      linesToSay = Math.max(0, linesToSay - 1);
      wake();
    };
    utterance.onend = done;
    utterance.onerror = (event) => {
      done();
      if (!['canceled', 'interrupted'].includes(event && event.error)) noVoice();
    };
    ++linesToSay;
    voices.speak(utterance);
  }
  function stopSpeaking() {
    if (!voices || linesToSay === 0) return;
    linesToSay = 0;
    voices.cancel();
  }
  const speaking = () => linesToSay > 0;
  // A browser without a voice fails every line: the parent is told, once.
  let voiceMissing = false;
  function noVoice() {
    if (voiceMissing) return;
    voiceMissing = true;
    showReadButton(true);
    say('This browser has no voice to read the screens aloud with. ' +
        'A voice can be added in the computer\'s speech settings.');
  }
  function showReadButton(on) {
    const shown = voiceMissing ? 'Read aloud: no voice' : 'Read aloud: on';
    $('read').textContent = on ? shown : 'Read aloud: off';
  }
  function toggleReadAloud() {
    if (!gameRunning) return;
    const on = Module._korindel_toggle_read_aloud() !== 0;
    settings.set('korindel-read-aloud', on ? '1' : '0');
    showReadButton(on);
    wake();
  }

  // ---- waiting: the game sleeps until a key or its time is up ----
  function wake() {
    if (pendingWake === null) return;
    const wakeUp = pendingWake;
    pendingWake = null;
    clearTimeout(pendingTimer);
    wakeUp();
  }
  function waitForKeyOr(ms, wakeUp) {
    pendingWake = wakeUp;
    pendingTimer = setTimeout(wake, ms);
  }

  // ---- calls into the game ----
  // Straight calls of its exports, never ccall: while the game sleeps,
  // ccall takes any call for an asynchronous one and answers a promise.
  function withText(texts, call) {
    const places = texts.map((text) => {
      const size = Module.lengthBytesUTF8(text) + 1;
      const place = Module._malloc(size);
      Module.stringToUTF8(text, place, size);
      return place;
    });
    try {
      return call(...places);
    } finally {
      places.forEach((place) => Module._free(place));
    }
  }
  const textAt = (place) => Module.UTF8ToString(place);

  // ---- keys ----
  function keyDown(key, code, numberPad, ctrl, alt, meta, repeat) {
    if (!gameRunning) return false;
    const taken = withText([key, code], (keyText, codeText) => Module._korindel_key_down(
      keyText, codeText, numberPad ? 1 : 0, ctrl ? 1 : 0, alt ? 1 : 0, meta ? 1 : 0,
      repeat ? 1 : 0));
    if (taken) wake();
    return taken !== 0;
  }
  function keyUp(code) {
    if (gameRunning) withText([code], (codeText) => Module._korindel_key_up(codeText));
  }
  window.addEventListener('keydown', (event) => {
    startSoundAfterThisFrame();
    if (event.isComposing) return;
    // F9 says the screen again, as in the window.
    if (event.key === 'F9' && gameRunning) {
      event.preventDefault();
      if (!event.repeat) Module._korindel_say_again();
      wake();
      return;
    }
    const numberPad = event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD;
    if (keyDown(event.key, event.code, numberPad, event.ctrlKey, event.altKey, event.metaKey,
                event.repeat)) {
      event.preventDefault();
    }
  });
  window.addEventListener('keyup', (event) => keyUp(event.code));
  window.addEventListener('blur', () => {
    if (gameRunning) Module._korindel_keys_released();
  });

  // ---- the key pad, for a tablet without a keyboard ----
  // In a keyboard's order, so what a child learns here is where the keys
  // are on the family's keyboard (the game and its help name keys, not
  // letters in a row); ↑ above ← ↓ →; PgUp and PgDn turn the help's pages.
  // Each row is 11 keys wide: [key, label, width in keys], null a gap.
  const kPadRows = [
    [['Escape', 'Esc'], 'F1', 'F2', 'F3', 'F4', 'F5', ['PageUp', 'PgUp', 2.5],
      ['PageDown', 'PgDn', 2.5]],
    ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', ['Backspace', '\u232b']],
    ['Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '-'],
    ['A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', ['Enter', 'Enter', 2]],
    ['Z', 'X', 'C', 'V', 'B', 'N', 'M', '.', '\u00a3', ['ArrowUp', '\u2191'], null],
    [[' ', 'Space', 8], ['ArrowLeft', '\u2190'], ['ArrowDown', '\u2193'],
      ['ArrowRight', '\u2192']],
  ];
  const kPadKeysAcross = 11;
  function makePad() {
    const pad = $('pad');
    kPadRows.forEach((row, rowIndex) => {
      let across = 0;  // in half keys, the pad's grid columns
      for (const entry of row) {
        const [key, label, keys = 1] = entry === null ? [null, '']
          : typeof entry === 'string' ? [entry, entry] : entry;
        const span = keys * 2;
        if (key !== null) {
          const button = document.createElement('button');
          button.type = 'button';
          button.textContent = label;
          button.dataset.key = key;
          button.style.gridRow = String(rowIndex + 1);
          button.style.gridColumn = `${across + 1} / span ${span}`;
          const code = 'Pad' + key;
          button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            keyDown(key, code, false, false, false, false, false);
            startSoundAfterThisFrame();
          });
          for (const up of ['pointerup', 'pointercancel', 'pointerleave']) {
            button.addEventListener(up, () => keyUp(code));
          }
          pad.appendChild(button);
        }
        across += span;
      }
    });
  }
  function showPad(shown) {
    $('pad').hidden = !shown;
    settings.set('korindel-pad', shown ? '1' : '0');
    layOut();
  }
  // Offered by itself on any touch screen (a laptop's too), on request elsewhere.
  function padWanted() {
    const chosen = settings.get('korindel-pad');
    if (chosen !== null) return chosen === '1';
    return window.matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  }

  // ---- the layout: the picture as large as the page allows, at 4:3 ----
  // On a wide screen (a phone held sideways) the pad goes beside the
  // picture, which keeps at least 62 % of the height, and the buttons fold
  // into a menu above the pad; elsewhere the pad goes below the picture
  // and the buttons fold where one row of them is too wide.
  const kKeyGapPx = 3;
  const kWidestKeyPx = 64;
  const kComfortableKeyPx = 40;
  const kFewestPictureShare = 0.62;
  const kOneRowOfButtonsPx = 720;
  const padWidthFor = (keyPx) => kPadKeysAcross * keyPx + (kPadKeysAcross + 1) * kKeyGapPx;
  function layOut() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const pad = $('pad');
    const body = document.body;
    const beside = !pad.hidden && width >= height * 1.4;
    body.classList.toggle('beside', beside);
    body.classList.toggle('below', !pad.hidden && !beside);
    const folded = beside || width < kOneRowOfButtonsPx;
    body.classList.toggle('folded', folded);
    if (!folded) showMenu(false);
    if (!pad.hidden) {
      let padWidth;
      let keyHeight = '';
      if (beside) {
        // The picture at the full height where that leaves the keys room;
        // else the keys as wide as the picture's least share allows.
        const fullHeightPicture = (height * 4) / 3;
        const leastPicture = Math.ceil((height * kFewestPictureShare * 4) / 3);
        padWidth = Math.max(width - fullHeightPicture,
                            Math.min(padWidthFor(kComfortableKeyPx), width - leastPicture));
      } else {
        padWidth = width;
        const left = height - $('bar').offsetHeight - (width * 3) / 4;
        keyHeight = Math.max(40, Math.min(56, Math.floor(left / kPadRows.length - kKeyGapPx)));
        keyHeight += 'px';
      }
      padWidth = Math.floor(Math.max(0, Math.min(padWidth, padWidthFor(kWidestKeyPx))));
      const keyWidth = (padWidth - (kPadKeysAcross + 1) * kKeyGapPx) / kPadKeysAcross;
      pad.style.width = padWidth + 'px';
      pad.style.setProperty('--key-height', keyHeight || 'auto');
      pad.style.setProperty('--key-font', Math.max(10, Math.min(20, keyWidth * 0.4)) + 'px');
    }
    fitScreen();
    body.dataset.laidOut = width + 'x' + height;
  }
  function showMenu(open) {
    $('buttons').classList.toggle('open', open);
    $('menu').setAttribute('aria-expanded', open ? 'true' : 'false');
  }

  // ---- the browser's storage: every save kept before the game goes on ----
  // What the game is told of a save (page_calls.h names the same numbers).
  const kKept = 0;
  const kStorageFull = 1;
  const kStorageClosed = 2;
  const kStorageFailed = 3;
  // Every kept file as it was last kept, for the backup button, and the
  // whole of the storage when the browser keeps nothing for the site.
  const keptInPage = {};
  let keepingNothing = false;
  let database = null;  // the open connection; null when the browser closed it
  function openDatabase(version = 1) {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, version);
      request.onupgradeneeded = () => {
        if (!request.result.objectStoreNames.contains(kStore)) {
          request.result.createObjectStore(kStore);
        }
      };
      request.onsuccess = () => {
        const opened = request.result;
        if (!opened.objectStoreNames.contains(kStore)) {
          // Made again without the store (its site data cleared under it): once more, with it.
          opened.close();
          return openDatabase(opened.version + 1).then(resolve, reject);
        }
        // Clearing the site's data closes the connection under the page:
        // the next save opens the storage again.
        opened.onclose = () => { if (database === opened) database = null; };
        opened.onversionchange = () => opened.close();
        resolve(opened);
      };
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new DOMException('blocked', 'InvalidStateError'));
    });
  }
  async function connection() {
    if (database === null) database = await openDatabase();
    return database;
  }
  function transaction(opened, mode) {
    // 'strict': the save is on the disk, not in a cache, when it completes.
    return opened.transaction(kStore, mode, { durability: 'strict' });
  }
  function putFile(opened, name, bytes) {
    return new Promise((resolve, reject) => {
      const files = transaction(opened, 'readwrite');
      const store = files.objectStore(kStore);
      const request = bytes.length === 0 ? store.delete(name) : store.put(bytes, name);
      let why = null;
      request.onerror = () => { why = request.error; };
      files.oncomplete = () => resolve();
      files.onerror = () => { why = why || files.error; };
      files.onabort = () => reject(why || files.error ||
                                   new DOMException('aborted', 'AbortError'));
    });
  }
  const isFull = (error) => !!error && error.name === 'QuotaExceededError';
  async function keepFile(name, bytes) {
    if (!keepingNothing) {
      try {
        await putFile(await connection(), name, bytes);
      } catch (first) {
        if (isFull(first)) return storageFull();
        // A connection the browser closed (its site data cleared): once more, afresh.
        database = null;
        try {
          await putFile(await connection(), name, bytes);
        } catch (second) {
          if (isFull(second)) return storageFull();
          console.warn('the browser would not keep ' + name + ':', second);
          return database === null ? kStorageClosed : kStorageFailed;
        }
      }
    }
    if (bytes.length === 0) delete keptInPage[name]; else keptInPage[name] = bytes;
    return kKept;
  }
  function storageFull() {
    say('The browser\'s storage for this page is full, so the game could not keep the ' +
        'player\'s progress; what it kept before is safe. Free some space on this device ' +
        '(or the data of other sites, in the browser\'s settings) and play again, and ' +
        'keep a copy of the players with Save players.');
    return kStorageFull;
  }
  function keptFiles(opened) {
    return new Promise((resolve, reject) => {
      const files = transaction(opened, 'readonly');
      const store = files.objectStore(kStore);
      const found = {};
      const cursor = store.openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(found);
        found[at.key] = at.value;
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
  }
  // A browser set to keep no data for the site: the sitting is played
  // with its files in the page alone, and the parent is told.
  function keepNothing(why) {
    console.warn('the browser keeps no data for this page:', why);
    keepingNothing = true;
    say('This browser is set to keep no data for this page, so nothing the children do is ' +
        'kept: they can play now, but when the page closes their players are gone. To keep ' +
        'them, let this site keep data (cookies and site data, in the browser\'s settings), ' +
        'or use Save players before closing.');
    return {};
  }

  // ---- one sitting at a time across the browser's tabs ----
  async function claimSitting() {
    try {
      return await claimSittingAcrossTabs();
    } catch (refused) {
      // A browser that keeps nothing for the site shares nothing between tabs either.
      return true;
    }
  }
  function claimSittingAcrossTabs() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve, reject) => {
        navigator.locks.request(kSittingLock, { ifAvailable: true }, (lock) => {
          resolve(lock !== null);
          // Held for as long as this page is open.
          return lock === null ? undefined : new Promise(() => {});
        }).catch(reject);
      });
    }
    // Without locks: ask the other tabs whether one of them plays.
    return new Promise((resolve) => {
      const channel = new BroadcastChannel(kSittingLock);
      let answered = false;
      channel.onmessage = (event) => {
        if (event.data === 'playing') answered = true;
      };
      channel.postMessage('anyone playing?');
      setTimeout(() => {
        if (answered) {
          channel.close();
          return resolve(false);
        }
        channel.onmessage = (event) => {
          if (event.data === 'anyone playing?') channel.postMessage('playing');
        };
        resolve(true);
      }, 300);
    });
  }

  // ---- saving and loading the player file ----
  async function savePlayers() {
    const bytes = gameRunning ? keptInPage[kPlayerFile] : undefined;
    if (!bytes || bytes.length === 0) {
      say('No player has been kept yet: sign a player in first.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = kPlayerFile;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    say('The players were saved to the file ' + kPlayerFile + '.');
  }
  function playerFileProblem(bytes) {
    const place = Module._malloc(Math.max(1, bytes.length));
    Module.HEAPU8.set(bytes, place);
    const problem = textAt(Module._korindel_player_file_problem(place, bytes.length));
    Module._free(place);
    return problem;
  }
  async function loadPlayers(file) {
    if (keepingNothing) {
      say('This browser keeps no data for this page, so players cannot be brought back here.');
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const problem = playerFileProblem(bytes);
    if (problem) {
      say(file.name + ': ' + problem + ' Nothing was changed.');
      return;
    }
    const count = bytes.length / 36;
    if (!window.confirm('Bring back the ' + count + (count === 1 ? ' player' : ' players') +
                        ' of ' + file.name + '? They take the place of the players kept in this' +
                        ' browser, and the game starts again at the sign-in.')) {
      return;
    }
    if (await keepFile(kPlayerFile, bytes) !== kKept) {
      say(file.name + ': the browser would not keep the players. Nothing was changed.');
      return;
    }
    await keepFile('handoff.bin', new Uint8Array(0));
    window.location.reload();
  }

  // ---- start: storage, the sitting, then the game ----
  // The sitting and the kept files are fetched while the browser still
  // loads and compiles the game; they go into its file system just before
  // it starts.
  async function claimAndRead() {
    try {
      navigator.storage.persist().catch(() => {});
    } catch (none) { /* no lasting storage to ask for */ }
    if (!(await claimSitting())) return null;
    try {
      database = await openDatabase();
      return await keptFiles(database);
    } catch (refused) {
      return keepNothing(refused);
    }
  }
  const sittingAndFiles = claimAndRead();

  async function start() {
    const files = await sittingAndFiles;
    if (files === null) {
      notice('Korindel is already open in another tab or window of this browser. ' +
             'Play on there, or close it and try again here.', 'Try again',
             () => window.location.reload());
      return false;
    }
    beginSitting();
    try { FS.mkdir(kDataDirectory); } catch (exists) { /* the help files made it */ }
    for (const name of Object.keys(files)) {
      FS.writeFile(kDataDirectory + '/' + name, files[name]);
      keptInPage[name] = files[name];
    }
    return true;
  }

  // ---- closing the tab is leaving the game, as closing the window is ----
  // A closing page, or browser, or a tablet that drops a tab it keeps in
  // the background, has no time to finish a save and may not even be told.
  // So a sitting is marked open in the page's local storage as it starts
  // and unmarked only when the game ends by itself: a mark found at the
  // next opening is a sitting that was left, and the game puts that into
  // the kept hand-off block before it reads the block.
  const kSittingOpen = 'korindel-sitting-open';
  let lastSittingLeft = false;
  // A browser that keeps nothing locally leaves the block as it was.
  function markSittingOpen(open) {
    settings.set(kSittingOpen, open ? '1' : null);
  }
  function beginSitting() {
    lastSittingLeft = settings.get(kSittingOpen) !== null;
    markSittingOpen(true);
  }

  function gameEnded() {
    gameRunning = false;
    markSittingOpen(false);
    notice('Korindel has ended. Goodbye!', 'Play again', () => window.location.reload());
  }

  // ---- the page's buttons ----
  function button(id, action) {
    $(id).addEventListener('click', (event) => {
      event.currentTarget.blur();
      if (id !== 'menu') showMenu(false);
      startSound();
      action();
    });
  }
  button('menu', () => showMenu(!$('buttons').classList.contains('open')));
  // A touch anywhere else folds the open menu again.
  document.addEventListener('pointerdown', (event) => {
    if (!$('bar').contains(event.target)) showMenu(false);
  });
  button('sound', toggleSound);
  button('read', toggleReadAloud);
  $('read').hidden = !voices;
  button('fullscreen', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().then(layOut, () => {});
  });
  button('keys', () => showPad($('pad').hidden));
  button('save', () => savePlayers().catch((error) => say('The players could not be saved: ' + error)));
  button('load', () => $('load-file').click());
  $('load-file').addEventListener('change', (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (file) loadPlayers(file).catch((error) => say('The file could not be read: ' + error));
  });
  document.addEventListener('fullscreenchange', () => layOut());

  makePad();
  showSoundButton();
  $('pad').hidden = !padWanted();
  layOut();

  // ---- kept by the browser, to open again with no network (sw.js) ----
  // Only where the browser allows it (a secure site, site data kept).
  try {
    if (window.isSecureContext && navigator.serviceWorker) {
      navigator.serviceWorker.register('sw.js').catch((refused) =>
        console.warn('the browser will not keep the page for opening offline:', refused));
    }
  } catch (refused) { /* no service workers here */ }

  let resolveStarted;
  const started = new Promise((resolve) => { resolveStarted = resolve; });

  window.korindelPage = {
    showPicture, showCursor, queueSound, soundQueuedSeconds, waitForKeyOr, keepFile,
    say: sayAloud, stopSpeaking, speaking,
    lastSittingLeft: () => lastSittingLeft, gameEnded, carryOn: () => carryOn,
  };
  // What tests and the benchmark read of the page.
  window.korindel = {
    started,
    screenText: () => (gameRunning ? textAt(Module._korindel_screen_text()) : ''),
    timings: () => JSON.parse(gameRunning ? textAt(Module._korindel_timings()) : '{}'),
    keptLength: (name) => (keptInPage[name] ? keptInPage[name].length : -1),
    carryOn,
    startedMs,
  };

  window.Module = {
    preRun: [function () {
      Module.addRunDependency('korindel-storage');
      start().then((ok) => {
        if (!ok) return resolveStarted(false);
        gameRunning = true;
        if (voices && settings.get('korindel-read-aloud') === '1') {
          // Turned on as the game starts: it reads the first screen it waits at.
          Module.postRun = [toggleReadAloud];
        }
        Module.removeRunDependency('korindel-storage');
        resolveStarted(true);
      }, (error) => {
        notice('The browser would not let the game keep its players here (' + error + ').',
               'Try again', () => window.location.reload());
        resolveStarted(false);
      });
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => notice('The game stopped: ' + what, 'Start again',
                              () => window.location.reload()),
  };
})();
