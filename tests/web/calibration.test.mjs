// The calibration in the browser: kept in the browser's storage for the site through the
// same settings store as on the desktop, so that it survives a reload; and the hole follows
// the page's zoom, so that it keeps its true size.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chord, openCalibration, openVesparo, press, storedFiles, useVesparo, waitForControl, waitForMainWindow } from './vesparo_page.mjs';

const vesparo = useVesparo();

function calibrationPosition(page) {
  return page.evaluate(() => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const bar = [...root.querySelectorAll('[role=scrollbar]')].find((b) => b.id.endsWith('.HScrollKalibreringW'));
    return Number(bar.getAttribute('aria-valuenow'));
  });
}

test('calibration: Kalibrer stores the position in the browser, and a reload finds it there', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    await openCalibration(page);
    const start = await calibrationPosition(page);
    assert.equal(start, 1000, 'nothing is stored yet: the standard 1000 twips for 100 mm');
    // An arrow moves the calibration by 10 twips.
    await press(page, 'ArrowRight', 7);
    assert.equal(await calibrationPosition(page), 1070);
    await chord(page, 'Alt', 'k');
    await waitForControl(page, '[role=scrollbar]', 'HScrollKalibreringW', { shown: false });
    // The write reaches the browser's database in the background, just after.
    const settings = '/home/web_user/.config/Vesparo/Vesparo.ini';
    for (let i = 0; i < 50 && !(await storedFiles(page)).includes(settings); ++i) {
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.ok((await storedFiles(page)).includes(settings), 'the settings file is in the browser\'s storage');

    await page.reload({ waitUntil: 'load' });
    await waitForMainWindow(page);
    await openCalibration(page);
    assert.equal(await calibrationPosition(page), 1070);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
