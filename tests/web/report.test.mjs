// The leak report in the browser: Filer › Gem som PDF… gives the same one-page report as a
// download, and Filer › Udskriv… opens it in a new tab for the browser's own print dialog.
// Both are read back with poppler, as a PDF reader reads them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { modelFigures, openVesparo, press, startBrowser, startServer } from './vesparo_page.mjs';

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

function pdfText(file) {
  return execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
}
function pdfPages(file) {
  return Number(/^Pages:\s+(\d+)/m.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
}

// The report's figures for the start position are the main window's, in the same format.
function assertReportOf(file, figures) {
  assert.equal(pdfPages(file), 1);
  const text = pdfText(file);
  assert.match(text, /Vandtab/);
  for (const box of ['TextAreal', 'TextLSek', 'TextMD', 'TextKrD', 'TextMAr', 'TextKrAr']) {
    assert.ok(text.includes(figures[box]), `${box}'s figure ${figures[box]} is not on the page:\n${text}`);
  }
}

test('report: Gem som PDF… downloads the one-page report, named by the date', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-download-'));
  try {
    const cdp = await chromium.browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true,
    });
    const done = new Promise((resolve, reject) => {
      let name;
      cdp.on('Browser.downloadWillBegin', (e) => { name = e.suggestedFilename; });
      cdp.on('Browser.downloadProgress', (e) => {
        if (e.state === 'completed') resolve(name);
        if (e.state === 'canceled') reject(new Error('the download was cancelled'));
      });
    });
    await page.keyboard.down('Alt');
    await page.keyboard.press('f');
    await page.keyboard.up('Alt');
    await press(page, 'p');
    const name = await done;
    const today = new Date().toISOString().slice(0, 10);
    assert.equal(name, `Vandtab ${today}.pdf`);
    assertReportOf(path.join(folder, name), modelFigures([[50, 50, 1000]])[0]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('report: Udskriv… opens the same report in a new tab, for the browser to print', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-print-'));
  try {
    const tab = chromium.browser.waitForTarget((t) => t.url().startsWith('blob:'), { timeout: 15000 });
    await page.keyboard.down('Alt');
    await page.keyboard.press('f');
    await page.keyboard.up('Alt');
    await press(page, 'u');
    const address = (await tab).url();
    // The tab's document, fetched from the page that made it.
    const bytes = await page.evaluate(async (url) => {
      const response = await fetch(url);
      return { type: response.headers.get('Content-Type'), data: [...new Uint8Array(await response.arrayBuffer())] };
    }, address);
    assert.equal(bytes.type, 'application/pdf');
    const file = path.join(folder, 'udskrift.pdf');
    fs.writeFileSync(file, Buffer.from(bytes.data));
    assertReportOf(file, modelFigures([[50, 50, 1000]])[0]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
