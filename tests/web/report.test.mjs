// The leak report in the browser: Filer › Gem som PDF… gives the same one-page report as a
// download, and Filer › Udskriv… opens it in a new tab for the browser's own print dialog.
// Both are read back with poppler, as a PDF reader reads them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { chord, downloads, modelFigures, openVesparo, press, useVesparo } from './vesparo_page.mjs';

const vesparo = useVesparo();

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
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  const download = await downloads(vesparo.browser, context);
  try {
    const pdf = download.next();
    await chord(page, 'Alt', 'f');
    await press(page, 'p');
    const file = await pdf;
    const today = new Date().toISOString().slice(0, 10);
    assert.equal(path.basename(file), `Vandtab ${today}.pdf`);
    assertReportOf(file, modelFigures([[50, 50, 1000]])[0]);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    download.remove();
  }
});

test('report: Udskriv… opens the same report in a new tab, for the browser to print', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vesparo-print-'));
  try {
    const tab = vesparo.browser.waitForTarget((t) => t.url().startsWith('blob:'), { timeout: 15000 });
    await chord(page, 'Alt', 'f');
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
