// The page used by the keyboard alone, as on the desktop: Tab goes round the main window's
// scroll bars and the arrows move the one with the focus; Alt with a menu's letter and F10
// open the menus; a window opened from a menu takes the keys, and Escape gives them back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openAbout, openCalibration, openVesparo, press, shownFigures, useVesparo, waitForControl } from './vesparo_page.mjs';

const vesparo = useVesparo();

// The value of the mirrored control whose element id ends with `name`, or null.
function mirrored(page, name) {
  return page.evaluate((n) => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const e = [...root.querySelectorAll('[id]')].find((x) => x.id.endsWith(`.${n}`) && !x.hidden);
    return e ? { value: e.getAttribute('aria-valuenow') ?? e.value ?? null, label: e.getAttribute('aria-label') } : null;
  }, name);
}

test('keyboard: Tab goes round the three scroll bars, and the arrows move the one with the focus', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    const steps = [['TextØ', '5,1'], ['TextBar', '5,1'], ['TextKrPerKubik', '10,01']];
    for (const [index, [box, after]] of steps.entries()) {
      if (index > 0) await press(page, 'Tab');
      await press(page, 'ArrowRight');
      assert.equal((await shownFigures(page))[box], after, `after Tab × ${index} and Right`);
    }
    // Shift+Tab goes back to the pressure's bar, and Left moves it back.
    await page.keyboard.down('Shift');
    await press(page, 'Tab');
    await page.keyboard.up('Shift');
    await press(page, 'ArrowLeft');
    assert.equal((await shownFigures(page))['TextBar'], '5');
    assert.equal((await shownFigures(page))['TextKrPerKubik'], '10,01');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('keyboard: Alt+H, O opens About on its OK button, and Escape gives the keys back to the main window', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    await openAbout(page);
    await press(page, 'Escape');
    await waitForControl(page, 'button', 'cmdOK', { shown: false });
    await press(page, 'ArrowRight');
    assert.equal((await shownFigures(page))['TextØ'], '5,1');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('keyboard: F10 opens Filer, and Up, Right, Enter reach Instillinger › Kalibrer', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    assert.equal(await mirrored(page, 'HScrollKalibreringW'), null);
    await openCalibration(page);
    // The calibration window has the keys: Right moves its scroll bar, not the main window's.
    const before = await mirrored(page, 'HScrollKalibreringW');
    await press(page, 'ArrowRight');
    const after = await mirrored(page, 'HScrollKalibreringW');
    assert.equal(Number(after.value), Number(before.value) + 10);
    assert.equal((await shownFigures(page))['TextØ'], '5');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
