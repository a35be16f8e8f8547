// SPDX-License-Identifier: MIT
// The compose page's module settings, in a file of their own: the server's policy runs no inline script.
// Frames are put on the canvas as the game's page puts them: straight out of the module's memory.
const canvas = document.getElementById('frame');
const context = canvas.getContext('2d');
let image = null;
var Module = {
  print: (line) => console.log(line),
  host: {
    present(rgba, width, height, first, end) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      if (!image || image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset ||
          image.width !== width || image.height !== height) {
        image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4),
                              width, height);
      }
      context.putImageData(image, 0, 0, 0, first, width, end - first);
    },
    // The page's bars would take these; here they are kept where a reader of the page finds them.
    edges(top, bottom, left, right) {
      window.edges = { top, bottom, left, right };
    },
  },
};
