// SPDX-License-Identifier: MIT
// Pictures leave the page through the system share sheet on phones (Web Share with the PNG file)
// and as a download elsewhere. The answer says how the picture left ('shared' or 'downloaded'), and
// is null when it did not: a cancelled or failed share is never reported as done.
export function stampedName(prefix, date = new Date()) {
  const two = (n) => String(n).padStart(2, '0');
  const day = `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}`;
  const time = `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
  return `${prefix}-${day}-${time}.png`;
}

function onPhone() {
  return window.matchMedia('(pointer: coarse)').matches;
}

export class PictureSender {
  constructor(log) {
    this.log = log;
    this.sent = []; // the names of what was shared or downloaded, for tests
  }

  async send(pngBytes, name) {
    const file = new File([pngBytes], name, { type: 'image/png' });
    if (onPhone() && navigator.canShare && navigator.canShare({ files: [file] })) {
      try {
        await navigator.share({ files: [file], title: 'Wardrova' });
        this.sent.push(name);
        return 'shared';
      } catch (error) {
        this.log(`share: the picture was not shared (${error.name})`);
        return null;
      }
    }
    try {
      const url = URL.createObjectURL(file);
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      this.sent.push(name);
      this.log(`share: picture downloaded as "${name}"`);
      return 'downloaded';
    } catch (error) {
      this.log(`share: the picture could not be downloaded (${error.message})`);
      return null;
    }
  }
}
