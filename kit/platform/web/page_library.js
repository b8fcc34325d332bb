// The page's side of the web platform: keyboard and mouse events queued for
// the program, gamepads read, frames put on the canvas, and the sleeps in
// which the browser runs (the program's blocking loops are kept by Asyncify).
var LibraryLumenPage = {
  $LumenPage: {
    events: [],
    wake: null,      // ends the current wait for input early
    capture: false,
    canvas: null,
    context: null,

    push: function(event) {
      LumenPage.events.push(event);
      if (LumenPage.wake) Promise.resolve().then(LumenPage.wake);
    },

    // A mouse position in drawing-area pixels, whatever the canvas's CSS size.
    position: function(e) {
      var canvas = LumenPage.canvas;
      var rect = canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - rect.left) * canvas.width / rect.width);
      var y = Math.floor((e.clientY - rect.top) * canvas.height / rect.height);
      return [x, y];
    },

    modifiers: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    },

    // Keys that stay the browser's: F11 (fullscreen), Alt+Enter (the
    // page's fullscreen) are not the program's; with Ctrl or Meta held, or
    // a function key, the browser's own action still happens too, but for
    // the few below.
    onKey: function(e, kind) {
      if (e.key === 'F11') return;
      if (e.altKey && e.key === 'Enter') {
        e.preventDefault();
        if (kind === 1 && !e.repeat) LumenPage.toggleFullscreen();
        return;
      }
      var browsers = e.ctrlKey || e.metaKey || /^F\d+$/.test(e.key);
      // Save, undo and redo, and Ctrl or Alt with an arrow (Alt's are the
      // browser's back and forward), are the program's: an editor on the page uses them.
      var programs = (e.ctrlKey && /^[szy]$/i.test(e.key)) || ((e.ctrlKey || e.altKey) && /^Arrow/.test(e.key));
      if (!browsers || programs) e.preventDefault();
      LumenPage.push({fields: [kind, e.repeat ? 1 : 0, e.ctrlKey ? 1 : 0, 0, 0, 0,
                               LumenPage.modifiers(e), 0],
                      key: e.key, code: e.code});
    },

    onMouse: function(e, kind, fromCanvas) {
      if (!fromCanvas && !LumenPage.capture) return;
      if (kind !== 3 && e.button > 2) return;
      if (kind === 4 && e.button === 1) e.preventDefault();  // no autoscroll on a middle press
      var at = LumenPage.position(e);
      LumenPage.push({fields: [kind, 0, 0, e.button, at[0], at[1], LumenPage.modifiers(e), 0],
                      key: '', code: ''});
    },

    // Each notch is a step, away from the user positive, as the desktop counts.
    onWheel: function(e) {
      e.preventDefault();
      var steps = e.deltaY < 0 ? 1 : e.deltaY > 0 ? -1 : 0;
      if (!steps) return;
      var at = LumenPage.position(e);
      LumenPage.push({fields: [6, 0, 0, 0, at[0], at[1], LumenPage.modifiers(e), steps],
                      key: '', code: ''});
    },

    anyGamepad: function() {
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (var i = 0; i < pads.length; i++) if (pads[i] && pads[i].connected) return true;
      return false;
    },

    // The whole page goes fullscreen, so the canvas keeps its whole-number
    // scale as the page fits it to the larger room.
    toggleFullscreen: function() {
      var page = document.documentElement;
      if (document.fullscreenElement) document.exitFullscreen();
      else if (page.requestFullscreen) page.requestFullscreen();
    },
  },

  lumen_start_input__deps: ['$LumenPage'],
  lumen_start_input: function() {
    var canvas = Module['canvas'];
    LumenPage.canvas = canvas;
    // The program waits for input with every event taken: what it shows is final.
    Module['lumenIdle'] = function() { return LumenPage.wake !== null && !LumenPage.events.length; };
    Module['lumenInputPending'] = function() { return LumenPage.events.length; };
    document.addEventListener('keydown', function(e) { LumenPage.onKey(e, 1); });
    document.addEventListener('keyup', function(e) { LumenPage.onKey(e, 2); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    canvas.addEventListener('wheel', LumenPage.onWheel, {passive: false});
    [['mousemove', 3], ['mousedown', 4], ['mouseup', 5]].forEach(function(pair) {
      canvas.addEventListener(pair[0], function(e) { LumenPage.onMouse(e, pair[1], true); });
      // Outside the canvas only while captured; the canvas's own handler came first.
      document.addEventListener(pair[0], function(e) {
        if (e.target !== canvas) LumenPage.onMouse(e, pair[1], false);
      });
    });
  },

  lumen_next_event__deps: ['$LumenPage'],
  lumen_next_event: function(fields, key, code, nameSize) {
    var event = LumenPage.events.shift();
    if (!event) return 0;
    for (var i = 0; i < event.fields.length; i++) HEAP32[(fields >> 2) + i] = event.fields[i];
    stringToUTF8(event.key, key, nameSize);
    stringToUTF8(event.code, code, nameSize);
    return 1;
  },

  // Gamepads are read, not heard: their state is polled at every look for input.
  lumen_read_gamepads: function(fields) {
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < 4; i++) {
      var pad = pads[i];
      var at = (fields >> 2) + 4 * i;
      var usable = pad && pad.connected && pad.mapping === 'standard';
      var buttons = 0;
      if (usable) {
        for (var b = 0; b < Math.min(pad.buttons.length, 16); b++)
          if (pad.buttons[b].pressed) buttons |= 1 << b;
      }
      HEAP32[at] = usable ? 1 : 0;
      HEAP32[at + 1] = buttons;
      HEAP32[at + 2] = usable ? Math.round((pad.axes[0] || 0) * 10000) : 0;
      HEAP32[at + 3] = usable ? Math.round((pad.axes[1] || 0) * 10000) : 0;
    }
  },

  lumen_present__deps: ['$LumenPage'],
  lumen_present: function(rgba, width, height) {
    var canvas = LumenPage.canvas || Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      if (Module['onCanvasResized']) Module['onCanvasResized']();
    }
    if (!LumenPage.context) LumenPage.context = canvas.getContext('2d');
    // A view of the program's pixels, made anew as memory growth may move them;
    // putImageData copies them once, straight to the canvas.
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    LumenPage.context.putImageData(new ImageData(pixels, width, height), 0, 0);
    if (Module['onPresent']) Module['onPresent']();
  },

  // The program resumes as a callback of the browser's: its exit ends it quietly.
  $lumenResume__deps: ['$callUserCallback'],
  $lumenResume: function(wakeUp) { callUserCallback(wakeUp); },

  lumen_wait_for_input__deps: ['$LumenPage', '$lumenResume'],
  lumen_wait_for_input: function(milliseconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (LumenPage.events.length) return setTimeout(function() { lumenResume(wakeUp); }, 0);
      var timer = 0;
      var finish = function() {
        if (!LumenPage.wake) return;
        LumenPage.wake = null;
        clearTimeout(timer);
        lumenResume(wakeUp);
      };
      LumenPage.wake = finish;
      // A gamepad tells nothing of its presses: with one there, look at it 30
      // times a second (a wait's wake costs about 2 ms of the browser's time).
      if (LumenPage.anyGamepad()) milliseconds = Math.min(milliseconds, 33);
      timer = setTimeout(finish, milliseconds);
    });
  },

  lumen_wait_for_frame__deps: ['$lumenResume'],
  lumen_wait_for_frame: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      requestAnimationFrame(function() { lumenResume(wakeUp); });
    });
  },

  // A program hands the page a file to offer as a download, and a level's
  // text after each change (then the verdict on it); the page decides what
  // to do with them.
  lumen_page_download: function(name, text, length) {
    if (Module['onDownload']) Module['onDownload'](UTF8ToString(name), UTF8ToString(text, length));
  },

  lumen_page_level_changed: function(text, length) {
    if (Module['onLevelChanged']) Module['onLevelChanged'](UTF8ToString(text, length));
  },

  // What an editor finds in the level it last told of, and whether that is an error.
  lumen_page_verdict: function(text, length, error) {
    if (Module['onVerdict']) Module['onVerdict'](UTF8ToString(text, length), !!error);
  },

  lumen_set_title: function(title) { document.title = UTF8ToString(title); },

  lumen_set_capture__deps: ['$LumenPage'],
  lumen_set_capture: function(on) { LumenPage.capture = !!on; },

  // Sound: browsers start none before the page's first key or click. Then the
  // graph pulls the program's mix, 16-bit stereo in its memory, a buffer at a
  // time; once the program has ended it plays silence.
  lumen_start_audio: function(frames, rate) {
    var audio = {context: null, pulled: 0};
    Module['lumenAudio'] = function() {
      return {state: audio.context ? audio.context.state : 'waiting', pulled: audio.pulled};
    };
    var play = function(e) {
      var left = e.outputBuffer.getChannelData(0);
      var right = e.outputBuffer.getChannelData(1);
      var at = 0;
      try {
        at = _lumen_fill_audio(left.length) >> 1;
      } catch (ended) {
        left.fill(0);
        right.fill(0);
        return;
      }
      for (var i = 0; i < left.length; i++) {
        left[i] = HEAP16[at + 2 * i] / 32768;
        right[i] = HEAP16[at + 2 * i + 1] / 32768;
      }
      audio.pulled += left.length;
    };
    var start = function() {
      document.removeEventListener('keydown', start, true);
      document.removeEventListener('mousedown', start, true);
      var context = audio.context = new AudioContext({sampleRate: rate});
      var node = context.createScriptProcessor(frames, 0, 2);
      node.onaudioprocess = play;
      node.connect(context.destination);
      context.resume();
    };
    document.addEventListener('keydown', start, true);
    document.addEventListener('mousedown', start, true);
  },
};

mergeInto(LibraryManager.library, LibraryLumenPage);
