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

// The hole's width on the main window's canvas, in the page's pixels (CSS pixels): the widest
// run of the hole's blue in any row of the canvas.
function holeWidth(page) {
  return page.evaluate(() => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const canvas = [...root.querySelectorAll('canvas')].sort((a, b) => b.width * b.height - a.width * a.height)[0];
    const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let widest = 0;
    for (let y = 0; y < height; ++y) {
      let run = 0;
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4;
        const blue = data[i + 2] > 150 && data[i] < 60 && data[i + 1] < 60;
        run = blue ? run + 1 : 0;
        widest = Math.max(widest, run);
      }
    }
    return widest * canvas.clientWidth / canvas.width;
  });
}

test('calibration: the hole keeps its true size when the page is zoomed after calibrating', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    // Calibrated at the standard position at zoom 1: 100 mm are 1000 twips, 66.7 pixels.
    await openCalibration(page);
    await chord(page, 'Alt', 'k');
    await waitForControl(page, '[role=scrollbar]', 'HScrollKalibreringW', { shown: false });
    await press(page, 'End');  // a hole of 100 mm
    await new Promise((r) => setTimeout(r, 300));
    const atCalibration = await holeWidth(page);
    // (The run of the fill leaves out the circle's anti-aliased edge: a pixel or two.)
    assert.ok(Math.abs(atCalibration - 1000 / 15) <= 3, `${atCalibration} pixels at the zoom of the calibration`);

    // The page zoomed to 200 %, as the browser does it: a page pixel twice as large (the
    // device pixel ratio) and half as many of them across the window; the hole should then
    // be half as many page pixels.
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 640, height: 450, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => window.devicePixelRatio === 2);
    await new Promise((r) => setTimeout(r, 500));
    const zoomed = await holeWidth(page);
    assert.ok(Math.abs(zoomed / atCalibration - 0.5) <= 0.05, `${zoomed} pixels at twice the zoom, ${atCalibration} before`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
