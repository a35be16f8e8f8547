// SPDX-License-Identifier: MIT
// The compose page's module settings, in a file of their own: the server's policy runs no inline script.
var Module = { print: (line) => console.log(line) };
