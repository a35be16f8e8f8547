// SPDX-License-Identifier: MIT
// The canvas fills the viewport in portrait 3 : 4, letterboxed and centred, and is sized in device
// pixels (CSS size x devicePixelRatio, at most 1536 x 2048), so the game draws every pixel a phone
// shows. On the software path frames arrive in straight alpha, with the band of rows that changed,
// and the canvas reads them straight out of the module's memory (no copy on this side); through
// WebGL2 the module draws on the canvas itself, so the 2D context is only taken for pixels.
const kMaxWidth = 1536;
// A bar beside the game at least this share of the screen holds the host's badges and notes.
const kOverlayBar = 0.12;
// How much darker a bar grows from the game's edge to the screen's, eased: the scene fades out.
const kBarDim = 0.04;
const kEase = [0, 0.156, 0.5, 0.844, 1]; // smoothstep at 0, 1/4, 1/2, 3/4, 1

function css(rgb, dim) {
  const k = 1 - dim;
  return `rgb(${Math.round((rgb >> 16 & 255) * k)} ${Math.round((rgb >> 8 & 255) * k)} ${Math.round((rgb & 255) * k)})`;
}

// The bar's background: the edge's colour at the game, dimmed a little towards the screen's edge.
function barGradient(towards, rgb) {
  const stops = kEase.map((e, i) => `${css(rgb, e * kBarDim)} ${i * 25}%`);
  return `linear-gradient(${towards}, ${stops.join(', ')})`;
}

export class GameView {
  constructor(stage, canvas) {
    this.stage = stage;
    this.canvas = canvas;
    this.context = null;
    this.image = null;
    // The bars around the game (beyond a 3 : 4 screen) continue the frame's edges.
    this.edgeBars = Object.fromEntries(['top', 'bottom', 'left', 'right'].map((side) => {
      const bar = document.createElement('div');
      bar.className = 'edge-bar';
      bar.setAttribute('aria-hidden', 'true');
      document.body.prepend(bar);
      return [side, bar];
    }));
    this.layout();
  }

  // Where the bars are, in CSS pixels of the viewport: { top, bottom, left, right } each
  // { x, y, width, height }, and `tall` / `wide` when the top and bottom (left and right) bars are
  // large enough (12 % of the screen) for the host's overlays to sit in them instead of on the game.
  bars() {
    return this.barBoxes;
  }

  // The frame's edge colours (0xRRGGBB), as the module hands them when one changes.
  setEdges(top, bottom, left, right) {
    const towards = { top: 'to top', bottom: 'to bottom', left: 'to left', right: 'to right' };
    for (const [side, rgb] of Object.entries({ top, bottom, left, right })) {
      this.edgeBars[side].style.background = barGradient(towards[side], rgb);
    }
  }

  // Lays the stage out for the viewport; returns the canvas size in device pixels.
  layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const cssWidth = Math.max(3, Math.min(vw, (vh * 3) / 4));
    const cssHeight = (cssWidth * 4) / 3;
    Object.assign(this.stage.style, { width: `${cssWidth}px`, height: `${cssHeight}px`,
                                      fontSize: `${cssWidth / 28}px` });
    this.placeBars(vw, vh, cssWidth, cssHeight);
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
    if (!this.context) this.context = this.canvas.getContext('2d', { alpha: true });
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

  placeBars(vw, vh, width, height) {
    const x = (vw - width) / 2, y = (vh - height) / 2;
    const boxes = {
      top: { x: 0, y: 0, width: vw, height: y },
      bottom: { x: 0, y: y + height, width: vw, height: vh - y - height },
      left: { x: 0, y, width: x, height },
      right: { x: x + width, y, width: vw - x - width, height },
    };
    for (const [side, box] of Object.entries(boxes)) {
      Object.assign(this.edgeBars[side].style, { left: `${box.x}px`, top: `${box.y}px`,
                                                 width: `${box.width}px`, height: `${box.height}px` });
      this.stage.style.setProperty(`--bar-${side}`, `${box[side === 'top' || side === 'bottom' ? 'height' : 'width']}px`);
    }
    const tall = y >= kOverlayBar * vh, wide = x >= kOverlayBar * vw;
    document.body.classList.toggle('bars-tall', tall);
    document.body.classList.toggle('bars-wide', wide);
    this.barBoxes = { ...boxes, tall, wide };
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
