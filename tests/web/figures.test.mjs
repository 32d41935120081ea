// The main window's sixteen figures in the browser, for slider positions set with the keys,
// compared text for text with the model's (built for Node.js beside the page); and the
// figures follow the browser's language as the desktop's follow its regional settings.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { modelFigures, openVesparo, press, shownFigures, startBrowser, useVesparo } from './vesparo_page.mjs';

const vesparo = useVesparo();

// Sets the three scroll bars, Tab stops 1 to 3 of the main window, by keys from the first:
// Home, then whole pages (Page Down) and single steps (Right), or End and steps back.
async function setPositions(page, [d, b, p]) {
  const steps = [[d, 10, 1000], [b, 1, 100], [p, 10, 5000]];
  for (const [index, [target, pageStep, maximum]] of steps.entries()) {
    if (index > 0) await press(page, 'Tab');
    if (maximum - target < target) {
      await press(page, 'End');
      await press(page, 'ArrowLeft', maximum - target);
    } else {
      await press(page, 'Home');
      await press(page, 'PageDown', Math.floor(target / pageStep));
      await press(page, 'ArrowRight', target % pageStep);
    }
  }
}

const rows = [
  ['the start positions, 5 mm, 5 bar, 10 kr.', null, [50, 50, 1000]],
  ['everything at zero', [0, 0, 0], [0, 0, 0]],
  ['everything at its largest', [1000, 100, 5000], [1000, 100, 5000]],
  ['a pinhole at low pressure', [3, 7, 12], [3, 7, 12]],
  ['one step below the largest', [999, 99, 4999], [999, 99, 4999]],
  ['a typical leak', [15, 40, 4250], [15, 40, 4250]],
];

for (const [name, keys, position] of rows) {
  test(`figures: ${name}`, async () => {
    const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
    try {
      // The keyboard starts on the first scroll bar, the main window's first Tab stop.
      if (keys) await setPositions(page, keys);
      const [expected] = modelFigures([position]);
      await page.waitForFunction((want) => {
        const root = document.getElementById('qt-shadow-container').shadowRoot;
        const box = [...root.querySelectorAll('input[type=text]')]
          .find((b) => b.id.endsWith('.TextKrAr'));
        return box && box.value === want;
      }, { timeout: 10000 }, expected.TextKrAr).catch(() => {});
      assert.deepEqual(await shownFigures(page), expected);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('figures: an English browser shows English separators, as English regional settings do', async () => {
  const english = await startBrowser({ language: 'en-US' });
  try {
    const { page, errors } = await openVesparo(english.browser, vesparo.server.address);
    const [expected] = modelFigures([[50, 50, 1000]], { decimal: '.', group: ',' });
    assert.deepEqual(await shownFigures(page), expected);
    assert.deepEqual(errors, []);
  } finally {
    await english.close();
  }
});
