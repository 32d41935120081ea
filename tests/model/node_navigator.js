// Qt's Core asks the browser's navigator for the user's languages when it first needs the
// system locale. Node.js 20 (Debian 13's) has no navigator, so the model's tests compiled to
// WebAssembly get a plain one: English, as the tests' QLocale::c() figures need no other.
if (typeof globalThis.navigator === 'undefined') {
  globalThis.navigator = { language: 'en-US', languages: ['en-US'] };
}
