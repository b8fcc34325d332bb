// The page's Play, Edit and Share: what the page starts (the demo, the level
// of a link in its address, or the editor), the buttons that switch between
// them, and the level's link put in the address and copied. The program
// itself decodes and checks every link; the page only hands it over, and
// makes no link of an edited level the editor finds an error in.
(function () {
  'use strict';
  var linkPrefix = '#level=';
  var linkedFile = '/links/level.txt';
  var mendedFile = '/links/level-to-mend.txt';
  var editFolder = '/edit';
  var stashKey = 'lumenLevelToEdit';
  // The most level text a link holds: the program refuses more, so the
  // page says so before making such a link.
  var linkTextLimit = 65536;
  // The most of an address handed to the program, far above any link it
  // takes: a longer one is still refused by it as too long.
  var handedLimit = 256 * 1024;
  // A level file opened from the computer travels to the editor's page in
  // the session's storage, which holds a few megabytes.
  var openedFileLimit = 2 * 1024 * 1024;
  var editorKeys = 'move: arrows \u00a0 paint: Space or left button \u00a0 erase: Delete or right button ' +
    '\u00a0 tile: [ ] 0-9 \u00a0 fill: Shift+drag \u00a0 undo / redo: Ctrl+Z Ctrl+Y \u00a0 save: Ctrl+S ' +
    '\u00a0 test-play: P \u00a0 route: R \u00a0 grow / shrink: Ctrl+arrow, Ctrl+Shift+arrow or drag the right or ' +
    'bottom edge \u00a0 quit: Esc';

  var hash = location.hash;
  var page = window.lumenLevelPage = {
    editing: hash === '#edit',
    link: hash.indexOf(linkPrefix) === 0 ? hash.slice(linkPrefix.length) : null,
    levelText: null,  // the level on the page, once it is known
    verdict: null,    // the editor's on the level, once it is known: { text, error }
    shareWaits: false,  // Share was pressed before the verdict came
    arguments: null,  // what the program was started with
    startArguments: startArguments,
    connect: connect,
  };

  function element(id) { return document.getElementById(id); }

  function say(text) { element('status').textContent = text; }

  // The page for another address: each one starts its own program.
  function go(newHash) {
    history.pushState(null, '', newHash || location.pathname + location.search);
    location.reload();
  }

  function stash(name, text) {
    try {
      sessionStorage.setItem(stashKey, JSON.stringify({ name: name, text: text }));
      return true;
    } catch (e) {
      say('The level cannot be handed to the editor: ' + e.message);
      return false;
    }
  }

  function takeStash() {
    try {
      var stashed = JSON.parse(sessionStorage.getItem(stashKey));
      sessionStorage.removeItem(stashKey);
      if (stashed && typeof stashed.name === 'string' && typeof stashed.text === 'string') return stashed;
    } catch (e) { /* nothing stashed that can be read: a new level */ }
    return null;
  }

  // A file name of plain letters for the memory file system.
  function safeName(name) {
    var base = name.split(/[\\/]/).pop().replace(/[^A-Za-z0-9._-]/g, '-');
    return base && base[0] !== '.' ? base : 'level.txt';
  }

  function knowLevel(text) {
    page.levelText = text;
    page.verdict = null;
    element('share').disabled = false;
  }

  // The editor's verdict on the level it last handed over.
  function knowVerdict(text, error) {
    page.verdict = { text: text, error: error };
    if (!page.shareWaits) return;
    page.shareWaits = false;
    share();
  }

  function refuse(why, mendable) {
    document.body.classList.add('refused');
    say('This level link cannot be opened: ' + why + (mendable ? '. Edit opens its level to mend it.' : ''));
  }

  // The program writes the link's level to a file, or says why it will not.
  function openLink() {
    FS.mkdir('/links');
    var why = Module.ccall('lumen_open_level_link', 'string', ['string', 'string', 'string'],
                           [page.link.slice(0, handedLimit), linkedFile, mendedFile]);
    if (why) {
      // Edit hands a level the checker refused to the editor.
      var mendable = FS.analyzePath(mendedFile).exists;
      if (mendable) page.levelText = FS.readFile(mendedFile, { encoding: 'utf8' });
      refuse(why, mendable);
      return null;
    }
    knowLevel(FS.readFile(linkedFile, { encoding: 'utf8' }));
    return ['--level', linkedFile];
  }

  // A new level, or the one handed over by the Edit button or the file chooser.
  function editedFile() {
    FS.mkdir(editFolder);
    var stashed = takeStash();
    if (!stashed) return editFolder + '/new-level.txt';
    var path = editFolder + '/' + safeName(stashed.name);
    FS.writeFile(path, stashed.text);
    knowLevel(stashed.text);
    return path;
  }

  // The program's arguments, or null when the link is refused and nothing starts.
  function startArguments() {
    if (page.link !== null) page.arguments = openLink();
    else if (page.editing) page.arguments = ['--edit', editedFile()];
    else page.arguments = [];
    return page.arguments;
  }

  // The link's data: the level as a zlib stream in base64url without padding;
  // null for a level too large for a link.
  function linkData(text) {
    var bytes = new TextEncoder().encode(text);
    if (bytes.length > linkTextLimit) return Promise.resolve(null);
    var packed = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
    return new Response(packed).arrayBuffer().then(function (buffer) {
      var packedBytes = new Uint8Array(buffer);
      var binary = '';
      for (var i = 0; i < packedBytes.length; i++) binary += String.fromCharCode(packedBytes[i]);
      return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    });
  }

  function copy(address) {
    var field = element('share-link');
    field.value = address;
    field.hidden = false;
    var copied = function () { say('The link is in the address bar and copied.'); };
    var notCopied = function () { say('The link is in the address bar and in the field above, to copy.'); };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(address).then(copied, notCopied);
    else notCopied();
  }

  // The address's fragment for the level on the page: the link played, or
  // one made from the level edited; null when there is none or it is too large.
  function levelFragment() {
    if (page.link !== null) return Promise.resolve(linkPrefix + page.link);
    if (typeof CompressionStream !== 'function') {
      say('This browser cannot make links: it lacks CompressionStream.');
      return Promise.resolve(null);
    }
    return linkData(page.levelText).then(function (data) {
      if (data !== null) return linkPrefix + data;
      say('This level is larger than 64 KiB, the most a link holds: save it with Ctrl+S instead.');
      return null;
    });
  }

  // An edited level's link waits for the editor's verdict, and is refused
  // with its words while the level has an error.
  function share() {
    if (page.levelText === null) return;
    if (page.editing && page.verdict === null) {
      page.shareWaits = true;
      say('The level is being checked; its link follows.');
      return;
    }
    if (page.editing && page.verdict.error) {
      say('This level cannot be shared until it is mended: ' + page.verdict.text);
      return;
    }
    levelFragment().then(function (fragment) {
      if (fragment === null) return;
      history.replaceState(null, '', fragment);
      copy(location.href);
    });
  }

  // Play: the level on the page through its link, else the demo.
  function play() {
    if (page.levelText === null) go('');
    else levelFragment().then(function (fragment) { if (fragment !== null) go(fragment); });
  }

  // Edit: the link's level when one is played or refused for what the
  // checker found, else a new level.
  function edit() {
    if (page.link !== null && page.levelText !== null && !stash('shared-level.txt', page.levelText)) return;
    go('#edit');
  }

  function openFile(input) {
    var file = input.files[0];
    input.value = '';
    if (!file) return;
    if (file.size > openedFileLimit) {
      say(file.name + ' is larger than 2 MiB, more than the page opens.');
      return;
    }
    file.text().then(function (text) {
      if (stash(file.name, text)) go('#edit');
    }, function (error) { say(file.name + ' cannot be read: ' + error.message); });
  }

  // Ctrl+S saves: the editor hands the level to the page, which downloads it.
  function download(name, text) {
    var url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    var anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = safeName(name || 'level.txt');
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  // Takes the program's hooks and the page's buttons.
  function connect(Module) {
    Module.onLevelChanged = knowLevel;
    Module.onVerdict = knowVerdict;
    Module.onDownload = download;
    var canvas = element('game');
    var button = function (id, action) {
      element(id).addEventListener('click', function (e) {
        e.currentTarget.blur();
        canvas.focus();
        action();
      });
    };
    button('play', play);
    button('edit', edit);
    button('share', share);
    element('edit').disabled = page.editing;
    element('open-file').addEventListener('change', function (e) { openFile(e.target); });
    if (page.editing) element('keys').textContent = editorKeys;
    // The browser's own Ctrl+S would save the page instead.
    document.addEventListener('keydown', function (e) {
      if (page.editing && e.ctrlKey && (e.key === 's' || e.key === 'S')) e.preventDefault();
    });
    window.addEventListener('hashchange', function () { location.reload(); });
  }
})();
