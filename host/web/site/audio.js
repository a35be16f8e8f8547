// SPDX-License-Identifier: MIT
// The game's music and effects through Web Audio. Browsers allow sound only after a touch, so the
// context starts on the first one; what the game asked for before then starts at that moment.
// Without Web Audio, or when a sound cannot be decoded, one log line and the game plays silently.
export class AudioPlayer {
  constructor(readFile, log) {
    this.readFile = readFile;
    this.log = log;
    this.context = null;
    this.silent = typeof AudioContext === 'undefined' && typeof webkitAudioContext === 'undefined';
    this.buffers = new Map();
    this.music = null; // { path, loop, source }
    this.effects = new Map(); // id -> source
    this.volumes = { music: 1, effects: 1 };
    this.reported = false;
    if (this.silent) this.report('this browser has no Web Audio');
  }

  report(reason) {
    if (this.reported) return;
    this.reported = true;
    this.log(`audio: ${reason}; the game plays silently`);
  }

  // Called on every touch and key: the first makes the context, any later one starts what the
  // browser held back.
  unlock() {
    if (this.silent) return;
    try {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        this.context = new Context();
        this.musicGain = this.context.createGain();
        this.effectsGain = this.context.createGain();
        this.musicGain.connect(this.context.destination);
        this.effectsGain.connect(this.context.destination);
        this.applyVolumes();
      }
    } catch (error) {
      this.silent = true;
      this.report(`no sound device (${error.message})`);
      return;
    }
    if (this.context.state === 'running') {
      this.startPending();
      return;
    }
    this.context.resume().then(() => this.startPending(), (error) => {
      if (this.blockedReported) return;
      this.blockedReported = true;
      this.log(`audio: the browser holds the sound back (${error.message}); it starts at the next touch`);
    });
  }

  startPending() {
    if (this.music && !this.music.source && this.running()) this.startMusic(this.music);
  }

  running() {
    return !this.silent && this.context !== null && this.context.state === 'running';
  }

  buffer(path) {
    if (!this.buffers.has(path)) {
      const bytes = this.readFile(path);
      const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      this.buffers.set(path, this.context.decodeAudioData(copy));
    }
    return this.buffers.get(path);
  }

  playMusic(path, loop) {
    this.stopMusic();
    this.music = { path, loop, source: null };
    if (this.running()) this.startMusic(this.music);
  }

  startMusic(music) {
    this.buffer(music.path).then((buffer) => {
      if (this.music !== music || music.source) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = music.loop;
      source.connect(this.musicGain);
      source.onended = () => {
        if (this.music === music && !music.loop) {
          this.music = null;
          this.onMusicEnded?.();
        }
      };
      source.start();
      music.source = source;
    }, (error) => this.report(`cannot decode "${music.path}" (${error && error.message ? error.message : error})`));
  }

  stopMusic() {
    if (this.music && this.music.source) {
      this.music.source.onended = null;
      this.music.source.stop();
    }
    this.music = null;
  }

  setVolumes(music, effects) {
    this.volumes = { music, effects };
    this.applyVolumes();
  }

  // As the desktop mixer: at or above 1 is full volume, nothing (or not a number) is silence.
  applyVolumes() {
    if (!this.context) return;
    const gain = (v) => (v > 0 ? Math.min(v, 1) : 0);
    this.musicGain.gain.value = gain(this.volumes.music);
    this.effectsGain.gain.value = gain(this.volumes.effects);
  }

  playEffect(id, path) {
    if (!this.running()) return; // an effect missed before the first touch is not played later
    this.buffer(path).then((buffer) => {
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.effectsGain);
      source.onended = () => this.effects.delete(id);
      this.effects.set(id, source);
      source.start();
    }, (error) => this.report(`cannot decode "${path}" (${error && error.message ? error.message : error})`));
  }

  stopEffect(id) {
    const source = this.effects.get(id);
    if (source) source.stop();
    this.effects.delete(id);
  }

  stopAllEffects() {
    for (const source of this.effects.values()) source.stop();
    this.effects.clear();
  }

  // For tests and curious parents: what is playing right now.
  state() {
    return {
      context: this.silent ? 'none' : this.context ? this.context.state : 'waiting for a touch',
      music: this.music ? this.music.path.split('/').pop() : '',
      playing: Boolean(this.music && this.music.source),
      musicVolume: this.context ? this.musicGain.gain.value : 0,
    };
  }
}
