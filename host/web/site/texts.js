// SPDX-License-Identifier: MIT
// Every text the page shows over the game, in one place: what a child and a parent read.
// The ribbons of the carousel's six cards (the pictures' painter has the same table; the browser
// test holds the two together).
export const kPrincessTitles = ['Cello Performer', 'Citrus Hues', 'Colorful Couture', 'Girl in Frills',
                                'Keep It Simple', 'Knit Cardigans'];

export const kTexts = {
  moreGamesTitle: 'More games',
  yes: 'Yes',
  no: 'No',
  ok: 'OK',
  close: 'Close',
  retry: 'Retry',
  notNow: 'Not now',
  cardTitle: 'Wardrova',
  cardText: 'Six princesses, six dressing rooms: dress them all!',
  cameraBadge: 'Take a photo of the princess',
  cornerBadge: 'For grown-ups: hold for one second',
  comingSoon: 'More games are coming soon!',
  leaveTitle: 'Leave Wardrova?',
  leaveText: 'Your outfits will not be kept.',
  closePage: 'You can close this page now.',
  photoSaved: 'Photo saved!',
  photoShared: 'Photo shared!',
  photoNotTaken: 'The photo could not be taken.',
  photoNotSaved: 'The photo could not be saved.',
  // The main menu's share became a download (a computer, or a browser without a share sheet).
  pictureDownloaded: 'Picture saved to your downloads',
  gateTitle: 'For grown-ups',
  cornerTitle: 'What Wardrova keeps here',
  cornerNothing: 'Nothing yet.',
  cornerGateOn: "Grown-ups' question: on",
  cornerGateOff: "Grown-ups' question: off",
  cornerDelete: 'Delete everything',
  cornerClose: 'Close',
  deleteTitle: 'Delete everything?',
  deleteText: 'Settings and saved looks are deleted, and the game starts again as new.',
  // The records of the browser's storage, as a parent reads them.
  storedNames: { 'settings.json': 'Settings', 'looks.json': 'Saved looks' },
  storedOther: (key) => `Other game data (${key})`,
  photosNote: 'Photos and pictures you saved are in your downloads or shared apps: yours to keep.',
  gatePrompt: 'Tap this number:',
  gateCancel: 'Cancel',
  gateDelete: 'Delete the last digit',
  loading: 'Loading…',
  loadingPrincesses: (percent) => `Loading the princesses… ${percent} %`,
  loadFailed: (why) => `Wardrova could not be loaded: ${why}`,
  checkConnection: 'check the connection',
  // The princess as her card on the carousel shows her: her number and the name on her ribbon.
  menuFailed: 'The main menu could not be loaded — check the connection',
  roomFailed: (princess) => `Princess ${princess}, ${kPrincessTitles[princess - 1]}: her room could not be loaded — check the connection`,
};
