// The leak list in the browser: kept in the browser's storage for the site, so that a leak
// added is still in the list after a reload, where the report prints the list; and its CSV
// is a download.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { chord, downloads, modelFigures, openVesparo, press, storedFiles, useVesparo, waitForControl, waitForMainWindow } from './vesparo_page.mjs';

const vesparo = useVesparo();

test('leak list: a leak added is kept in the browser, and after a reload the report prints the list', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  const download = await downloads(vesparo.browser, context);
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
    download.remove();
  }
});

test('leak list: Eksportér CSV… downloads the list for a spreadsheet, in Danish', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  const download = await downloads(vesparo.browser, context);
  try {
    await chord(page, 'Control', 't');
    await chord(page, 'Control', 'l');  // Filer › Lækliste…
    await waitForControl(page, 'button', 'cmdEksporter');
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
    download.remove();
  }
});
