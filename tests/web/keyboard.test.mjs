// The page used by the keyboard alone, as on the desktop: Tab goes round the main window's
// scroll bars and the arrows move the one with the focus; Alt with a menu's letter and F10
// open the menus; a window opened from a menu takes the keys, and Escape gives them back.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openVesparo, press, shownFigures, startBrowser, startServer } from './vesparo_page.mjs';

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

// The value of the mirrored control whose element id ends with `name`, or null.
function mirrored(page, name) {
  return page.evaluate((n) => {
    const root = document.getElementById('qt-shadow-container').shadowRoot;
    const e = [...root.querySelectorAll('[id]')].find((x) => x.id.endsWith(`.${n}`) && !x.hidden);
    return e ? { value: e.getAttribute('aria-valuenow') ?? e.value ?? null, label: e.getAttribute('aria-label') } : null;
  }, name);
}

test('keyboard: Tab goes round the three scroll bars, and the arrows move the one with the focus', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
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
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  try {
    await page.keyboard.down('Alt');
    await page.keyboard.press('h');
    await page.keyboard.up('Alt');
    await press(page, 'o');
    await page.waitForFunction(() => {
      const root = document.getElementById('qt-shadow-container').shadowRoot;
      return [...root.querySelectorAll('button')].some((b) => b.id.endsWith('.cmdOK') && !b.hidden);
    }, { timeout: 10000 });
    await press(page, 'Escape');
    await page.waitForFunction(() => {
      const root = document.getElementById('qt-shadow-container').shadowRoot;
      return ![...root.querySelectorAll('button')].some((b) => b.id.endsWith('.cmdOK') && !b.hidden);
    }, { timeout: 10000 });
    await press(page, 'ArrowRight');
    assert.equal((await shownFigures(page))['TextØ'], '5,1');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('keyboard: F10 opens Filer, and Up, Right, Enter reach Instillinger › Kalibrer', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  try {
    assert.equal(await mirrored(page, 'HScrollKalibreringW'), null);
    await press(page, 'F10');
    await press(page, 'ArrowUp');
    await press(page, 'ArrowRight');
    await press(page, 'Enter');
    await page.waitForFunction(() => {
      const root = document.getElementById('qt-shadow-container').shadowRoot;
      return [...root.querySelectorAll('[role=scrollbar]')].some((b) => b.id.endsWith('.HScrollKalibreringW') && !b.hidden);
    }, { timeout: 10000 });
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
