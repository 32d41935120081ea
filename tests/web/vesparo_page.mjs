// What the browser tests share: the browser build served by web/serve on 127.0.0.1, Debian's
// Chromium started headless by puppeteer-core (it downloads no browser), and the page read as
// a user and a screen reader meet it: keys pressed over the DevTools protocol, and the
// accessibility tree Chromium builds from the page.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const projectRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteFolder = process.env.VESPARO_WEB_DIR || path.join(projectRoot, 'build/web');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// The folder's server, for the whole test file: its address.
export async function startServer() {
  const server = spawn('python3', [path.join(projectRoot, 'web/serve'), siteFolder, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`web/serve ended with ${code}`)));
    server.stdout.once('data', (data) => resolve(data.toString().split('\n')[0].trim()));
  });
  return { address, stop: () => server.kill() };
}

// Debian's Chromium, headless, in a profile of its own that is deleted afterwards. The page's
// language decides the number format, as a desktop's regional settings do.
export async function startBrowser({ language = 'da-DK' } = {}) {
  if (!fs.existsSync(chromiumPath)) {
    throw new Error(`${chromiumPath} is missing: scripts/bootstrap test-web installs chromium`);
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--lang=${language}`, `--accept-lang=${language}`, '--window-size=1280,900',
    ],
    // A UTF-8 locale that every Debian has: Chromium names a download "download" when the
    // locale cannot spell its name ("Lækliste …"). The page's language comes from --lang.
    env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: language },
    defaultViewport: { width: 1280, height: 900 },
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page in a browser context of its own (its own storage, so a test starts with none kept),
// with every console error and uncaught exception collected, and a watch on the first frame:
// the moment the first of the program's canvases holds a drawn pixel.
export async function openVesparo(browser, address, { context, page: given } = {}) {
  const ctx = context || await browser.createBrowserContext();
  const page = given || await ctx.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    const watch = () => {
      const root = document.getElementById('qt-shadow-container')?.shadowRoot;
      for (const canvas of root ? root.querySelectorAll('canvas') : []) {
        if (canvas.width === 0 || canvas.height === 0) continue;
        const c = canvas.getContext('2d', { willReadFrequently: true });
        if (!c) continue;
        const { data } = c.getImageData(0, 0, Math.min(canvas.width, 64), Math.min(canvas.height, 64));
        for (let i = 3; i < data.length; i += 4) {
          if (data[i] !== 0) {
            window.vesparoFirstFrame = performance.now();
            return;
          }
        }
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  await page.goto(address, { waitUntil: 'load' });
  await waitForMainWindow(page);
  return { page, context: ctx, errors };
}

// The main window is up once its three scroll bars are in the accessibility tree with names.
// (Qt draws the windows, and mirrors them for screen readers, inside a shadow root.)
export async function waitForMainWindow(page) {
  await page.waitForFunction(
    () => (document.getElementById('qt-shadow-container')?.shadowRoot
             ?.querySelectorAll('[role=scrollbar][aria-label]').length ?? 0) >= 3,
    { timeout: 30000 });
}

// The accessibility tree as Chromium gives it to a screen reader: every node that is not
// ignored, with its role, name and value.
export async function accessibilityTree(page) {
  const cdp = await page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value ?? '',
    name: n.name?.value ?? '',
    value: n.value?.value ?? '',
    id: n.properties?.find((p) => p.name === 'id')?.value?.value,
    backendDOMNodeId: n.backendDOMNodeId,
  }));
}

// The node named `name` with role `role` (exactly one), or a clear failure.
export function node(tree, role, name) {
  const found = tree.filter((n) => n.role === role && n.name === name);
  if (found.length !== 1) {
    const similar = tree.filter((n) => n.role === role).map((n) => JSON.stringify(n.name));
    throw new Error(`${found.length} ${role} named "${name}"; the ${role}s are: ${similar.join(', ')}`);
  }
  return found[0];
}

// A key as the user presses it, into whatever has the keyboard focus.
export async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

// The model's figures for slider positions, from the model built for Node.js beside the page.
export function modelFigures(positions, { decimal = ',', group = '.' } = {}) {
  const tool = process.env.VESPARO_MODEL_FIGURES ||
               path.join(projectRoot, 'build/web-build/tests/web/model_figures.js');
  const out = execFileSync('node', [tool, decimal, group, ...positions.map((p) => p.join(','))],
                           { encoding: 'utf8' });
  return out.trim().split('\n').map((line) => JSON.parse(line));
}

// The figures the main window shows, as its text boxes' values in the accessibility tree,
// keyed by the box's object name (the last part of its element's id).
export async function shownFigures(page) {
  return page.evaluate(() => {
    const figures = {};
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    for (const box of root.querySelectorAll('input[type=text]')) {
      figures[box.id.split('.').pop()] = box.value;
    }
    return figures;
  });
}

// The files the program keeps, as the browser's database for the site holds them (the
// program's home folder is mounted from it): their paths. None when there is no such database.
export function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/home/web_user');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      try {
        const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        keys.onsuccess = () => resolve(keys.result.map(String));
        keys.onerror = () => reject(keys.error);
      } catch {
        resolve([]);
      }
    };
  }));
}

// The server and the browser for a whole test file, started before its first test and
// stopped after its last: `const vesparo = useVesparo();` then `vesparo.server.address`.
export function useVesparo({ language = 'da-DK' } = {}) {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.chromium = await startBrowser({ language });
    shared.browser = shared.chromium.browser;
  });
  after(async () => {
    await shared.chromium?.close();
    shared.server?.stop();
  });
  return shared;
}

// A key pressed with a modifier held: chord(page, 'Alt', 'f').
export async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// Waits until a mirrored control whose element id ends with `.name` is shown (or, with
// shown false, until none is).
export async function waitForControl(page, selector, name, { shown = true } = {}) {
  await page.waitForFunction((s, n, want) => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    return [...root.querySelectorAll(s)].some((e) => e.id.endsWith(`.${n}`) && !e.hidden) === want;
  }, { timeout: 10000 }, selector, name, shown);
}

// Hjælp › Om by its letters, once its OK button is there.
export async function openAbout(page) {
  await chord(page, 'Alt', 'h');
  await press(page, 'o');
  await waitForControl(page, 'button', 'cmdOK');
}

// Filer › Instillinger › Kalibrer by F10 and the arrows, once its scroll bar is there.
export async function openCalibration(page) {
  await press(page, 'F10');
  await press(page, 'ArrowUp');
  await press(page, 'ArrowRight');
  await press(page, 'Enter');
  await waitForControl(page, '[role=scrollbar]', 'HScrollKalibreringW');
}

// Downloads of a browser context into a folder of the test's: next() is the next download's
// file, once complete.
export async function downloads(browser, context) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-download-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true,
  });
  return {
    folder,
    remove: () => fs.rmSync(folder, { recursive: true, force: true }),
    next: () => new Promise((resolve, reject) => {
      let name;
      const begin = (e) => { name = e.suggestedFilename; };
      const progress = (e) => {
        if (e.state === 'completed') {
          cdp.off('Browser.downloadWillBegin', begin);
          cdp.off('Browser.downloadProgress', progress);
          resolve(path.join(folder, name));
        }
        if (e.state === 'canceled') reject(new Error('the download was cancelled'));
      };
      cdp.on('Browser.downloadWillBegin', begin);
      cdp.on('Browser.downloadProgress', progress);
    }),
  };
}
