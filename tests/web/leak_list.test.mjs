// The leak list in the browser: kept in the browser's storage for the site, so that a leak
// added is still in the list after a reload, where the report prints the list; and its CSV
// is a download.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { modelFigures, openVesparo, press, startBrowser, startServer, storedFiles, waitForMainWindow } from './vesparo_page.mjs';

let server;
let chromium;
before(async () => {
  server = await startServer();
  chromium = await startBrowser();
});
after(async () => {
  await chromium?.close();
  server?.stop();
});

async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

// Downloads into a folder of the test's: the next download's file, once complete.
async function downloads(browser, context) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-download-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true,
  });
  return {
    folder,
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

test('leak list: a leak added is kept in the browser, and after a reload the report prints the list', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  const download = await downloads(chromium.browser, context);
  try {
    await chord(page, 'Control', 't');  // Filer › Føj til lækliste
    let kept = [];
    for (let i = 0; i < 50 && !kept.some((k) => k.endsWith('/laekliste.laekliste')); ++i) {
      await new Promise((r) => setTimeout(r, 100));
      kept = await storedFiles(page);
    }
    assert.ok(kept.some((k) => k.endsWith('/laekliste.laekliste')), `the kept list is in the browser's storage: ${kept}`);

    await page.reload({ waitUntil: 'load' });
    await waitForMainWindow(page);
    const pdf = download.next();
    await chord(page, 'Alt', 'f');
    await press(page, 'p');  // Gem som PDF…
    const text = execFileSync('pdftotext', ['-layout', await pdf, '-'], { encoding: 'utf8' });
    assert.match(text, /I alt/);
    assert.ok(text.includes(modelFigures([[50, 50, 1000]])[0].TextKrAr), text);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    fs.rmSync(download.folder, { recursive: true, force: true });
  }
});

test('leak list: Eksportér CSV… downloads the list for a spreadsheet, in Danish', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  const download = await downloads(chromium.browser, context);
  try {
    await chord(page, 'Control', 't');
    await chord(page, 'Control', 'l');  // Filer › Lækliste…
    await page.waitForFunction(() => {
      const root = document.getElementById('qt-shadow-container').shadowRoot;
      return [...root.querySelectorAll('button')].some((b) => b.id.endsWith('.cmdEksporter') && !b.hidden);
    }, { timeout: 10000 });
    const csv = download.next();
    await chord(page, 'Alt', 'e');
    const file = await csv;
    const today = new Date().toISOString().slice(0, 10);
    assert.equal(path.basename(file), `Lækliste ${today}.csv`);
    const lines = fs.readFileSync(file, 'utf8').split('\r\n');
    assert.equal(lines[0], '\ufeffNr.;Sted;Diameter (mm);Tryk (bar);Pris (kr./m³);Liter/min.;m³/år;kr./år;Dage;m³ indtil nu;kr. indtil nu');
    assert.match(lines[1], /^1;;5;5;10;25,000;13140,001;131400,014;;;$/);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    fs.rmSync(download.folder, { recursive: true, force: true });
  }
});
