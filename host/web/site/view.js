// SPDX-License-Identifier: MIT
// The canvas fills the viewport in portrait 3 : 4, letterboxed and centred, and is sized in device
// pixels (CSS size x devicePixelRatio, at most 1536 x 2048), so the game draws every pixel a phone
// shows. Frames arrive in straight alpha, with the band of rows that changed; the canvas reads them
// straight out of the module's memory (no copy on this side).
const kMaxWidth = 1536;

export class GameView {
  constructor(stage, canvas) {
    this.stage = stage;
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: true });
    this.image = null;
    this.layout();
  }

  // Lays the stage out for the viewport; returns the canvas size in device pixels.
  layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const cssWidth = Math.max(3, Math.min(vw, (vh * 3) / 4));
    const cssHeight = (cssWidth * 4) / 3;
    Object.assign(this.stage.style, { width: `${cssWidth}px`, height: `${cssHeight}px`,
                                      fontSize: `${cssWidth / 28}px` });
    const ratio = window.devicePixelRatio || 1;
    const third = Math.max(1, Math.min(Math.round((cssWidth * ratio) / 3), kMaxWidth / 3));
    this.width = third * 3;
    this.height = third * 4;
    return { width: this.width, height: this.height };
  }

  // Rows [first, end) of the frame changed; the canvas keeps the others. `rgba` views the whole
  // frame in the module's memory, which stays put until the module's memory grows or the frame's
  // size changes: only then is the image data made again.
  present(rgba, width, height, first, end) {
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    const image = this.image;
    if (!image || image.width !== width || image.height !== height ||
        image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset) {
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
      this.image = new ImageData(pixels, width, height);
    }
    this.context.putImageData(this.image, 0, 0, 0, first, width, end - first);
  }

  // A pointer's position in canvas pixels (origin top left).
  toCanvas(event) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: ((event.clientX - box.left) * this.canvas.width) / box.width,
      y: ((event.clientY - box.top) * this.canvas.height) / box.height,
    };
  }
}
