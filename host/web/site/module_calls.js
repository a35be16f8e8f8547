// SPDX-License-Identifier: MIT
// Every call the page makes into the wasm module, and the only file of the page that touches the
// module's exports: each export of host/web/web_main.cpp is one row of kModuleExports, which the
// bridge check (tests/web_bridge/) holds to the C++ definitions name for name and type for type.

// name: [result, argument types], as cwrap takes them (wardrova_gl_agreement and wardrova_step are
// for the browser tests' figures, which call them on `window.wardrova.module`). A 'string' argument goes as UTF-8 on the
// module's stack (short texts only); a 'string' result is the module's reply, read at once (it is
// valid only until the module's next call that returns text).
export const kModuleExports = {
  wardrova_start: [null, ['number', 'number', 'number']],
  wardrova_renderer: ['string', []],
  wardrova_context_restored: [null, []],
  wardrova_gl_agreement: ['string', []],
  wardrova_frame: ['number', []],
  wardrova_resize: [null, ['number', 'number']],
  wardrova_touch: [null, ['number', 'number', 'number', 'number']],
  wardrova_back: [null, []],
  wardrova_background: [null, []],
  wardrova_foreground: [null, []],
  wardrova_share_done: [null, ['number']],
  wardrova_music_ended: [null, []],
  wardrova_log: [null, ['string']],
  wardrova_room_at: ['number', ['number', 'number']],
  wardrova_category_at: ['string', ['number', 'number']],
  wardrova_pictures_arrived: [null, []],
  wardrova_carousel_princess: ['number', []],
  wardrova_screen: ['string', []],
  wardrova_photo_badge: ['string', []],
  wardrova_take_photo: ['string', ['string']],
  wardrova_extras: ['string', []],
  wardrova_extra: ['string', ['string', 'number']],
  wardrova_look_portraits: ['number', ['string']],
  wardrova_step: [null, ['number', 'number']],
  wardrova_in_transition: ['number', []],
  // The script is `length` bytes on the heap (a pointer): a long one would not fit on the stack.
  wardrova_run: ['string', ['number', 'number']],
  wardrova_dump: ['string', []],
};

// The longest script `run` takes, in bytes of UTF-8.
export const kMaxScriptBytes = 64 * 1024 * 1024;

// The module's exports as plain JavaScript: numbers, booleans, strings and parsed JSON.
export class ModuleCalls {
  constructor(module) {
    this.module = module;
    this.c = {};
    for (const [name, [result, args]] of Object.entries(kModuleExports)) {
      this.c[name.slice('wardrova_'.length)] = module.cwrap(name, result, args);
    }
  }

  // The module's file system: the packs, the settings and looks, photos on their way out.
  get fs() {
    return this.module.FS;
  }

  start(width, height, gpu) { this.c.start(width, height, gpu ? 1 : 0); }
  renderer() { return this.c.renderer(); }
  contextRestored() { this.c.context_restored(); }
  // Milliseconds until the next frame is wanted (0: the next animation frame; Infinity: at input).
  frame() { return this.c.frame(); }
  resize(width, height) { this.c.resize(width, height); }
  // phase: a kTouchPhase (touch_phases.js); x, y in canvas pixels.
  touch(phase, id, x, y) { this.c.touch(phase, id, x, y); }
  back() { this.c.back(); }
  background() { this.c.background(); }
  foreground() { this.c.foreground(); }
  shareDone(shared) { this.c.share_done(shared ? 1 : 0); }
  musicEnded() { this.c.music_ended(); }
  log(line) { this.c.log(line); }
  // The princess whose carousel card lies under (x, y), else 0.
  roomAt(x, y) { return this.c.room_at(x, y); }
  // [room, "Category", x, y, width, height] of the category button under (x, y), else null.
  categoryAt(x, y) { return JSON.parse(this.c.category_at(x, y)); }
  picturesArrived() { this.c.pictures_arrived(); }
  carouselPrincess() { return this.c.carousel_princess(); }
  // The running screen's class name ("" during a transition).
  screen() { return this.c.screen(); }
  photoBadge() { return JSON.parse(this.c.photo_badge()); }
  // The photo's file name, its PNG written to `path`; "" when none was taken.
  takePhoto(path) { return this.c.take_photo(path); }
  extras() { return JSON.parse(this.c.extras()); }
  // "done", "nothing", "full" or "not-saved".
  extra(name, n) { return this.c.extra(name, n); }
  // How many portraits were written as "<prefix><n>.png".
  lookPortraits(prefix) { return this.c.look_portraits(prefix); }
  inTransition() { return this.c.in_transition() !== 0; }
  dump() { return JSON.parse(this.c.dump()); }

  // The headless driver's script, on the module's heap (the stack holds a few megabytes at most,
  // and a script written past it broke the module for good) with its length; the heap is given
  // back whatever happens. The module's answer, parsed: {"error", "line"} or {"status", …}.
  run(script) {
    const tooLong = () => new Error(`wardrova: the script is too long (at most ${kMaxScriptBytes} bytes of UTF-8)`);
    if (script.length > kMaxScriptBytes) throw tooLong();
    const m = this.module;
    const bytes = m.lengthBytesUTF8(script);
    if (bytes > kMaxScriptBytes) throw tooLong();
    const at = m._malloc(bytes + 1);
    if (!at) throw new Error(`wardrova: no memory for a script of ${bytes} bytes`);
    try {
      m.stringToUTF8(script, at, bytes + 1);
      return JSON.parse(this.c.run(at, bytes));
    } finally {
      m._free(at);
    }
  }
}
