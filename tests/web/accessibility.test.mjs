// What a screen reader finds in the page: Chromium's accessibility tree (the DevTools
// protocol's Accessibility.getFullAXTree) read for the main window and the About window.
// Every control a user reads or moves has its name, role and value, as on the desktop.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { accessibilityTree, modelFigures, node, openAbout, openVesparo, press, useVesparo } from './vesparo_page.mjs';

const vesparo = useVesparo();

// Each of the sixteen boxes and the caption it is named by, as the desktop names them.
const boxes = [
  ['TextØ', 'Angiv lækagehullets diameter i mm'], ['TextBar', 'Angiv trykket i Bar'],
  ['TextKrPerKubik', 'Angiv kubikmeterpris i Kr.'], ['TextAreal', 'Areal i mm2'],
  ['TextLSek', 'Liter/Sek.'], ['TextKrSek', 'Kr./Sek'], ['TextLMin', 'Liter/Min.'], ['TextKrMin', 'Kr./Min.'],
  ['TextMH', 'M3/h'], ['TextKrH', 'Kr./h'], ['TextMD', 'M3/Døgn'], ['TextKrD', 'Kr./Døgn'],
  ['TextMM', 'M3/Md.'], ['TextKrMd', 'Kr./Md.'], ['TextMAr', 'M3/År'], ['TextKrAr', 'Kr./År'],
];

test('accessibility: the main window\'s scroll bars and figures have their names, roles and values', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    const tree = await accessibilityTree(page);
    // The page switches Qt's mirror on by itself: no English switch is left in the Tab order.
    assert.equal(tree.filter((n) => n.name === 'Enable Screen Reader').length, 0);
    const scrollbars = tree.filter((n) => n.role === 'scrollbar').map((n) => [n.name, String(n.value)]);
    assert.deepEqual(scrollbars, [
      ['Angiv lækagehullets diameter i mm', '5'], ['Angiv trykket i Bar', '5'], ['Angiv kubikmeterpris i Kr.', '10'],
    ]);
    const [figures] = modelFigures([[50, 50, 1000]]);
    const textboxes = tree.filter((n) => n.role === 'textbox');
    for (const [box, name] of boxes) {
      const found = textboxes.filter((n) => n.name === name);
      assert.equal(found.length, 1, `one text box named "${name}"; the text boxes: ${textboxes.map((n) => n.name).join(', ')}`);
      assert.equal(found[0].value, figures[box], `${name}`);
    }
    // A label is text to read, not an edit field: the named text boxes are the sixteen.
    const named = textboxes.filter((n) => n.name !== '').map((n) => n.name).sort();
    assert.deepEqual(named, boxes.map(([, name]) => name).sort());
    node(tree, 'paragraph', 'QN VAND APS Fon: 12 34 56 78 ');

    // A step of the scroll bar changes its value and the figures a screen reader reads.
    await press(page, 'ArrowRight');
    const after = await accessibilityTree(page);
    // Chromium keeps a range's value in single precision.
    assert.equal(node(after, 'scrollbar', 'Angiv lækagehullets diameter i mm').value, Math.fround(5.1));
    assert.equal(node(after, 'textbox', 'Kr./År').value, modelFigures([[51, 50, 1000]])[0].TextKrAr);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('accessibility: About has its OK button and says why there is no system information, with no hidden button in the tree', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    await openAbout(page);
    const tree = await accessibilityTree(page);
    node(tree, 'button', 'OK');
    assert.equal(tree.filter((n) => n.role === 'button' && /System Info/.test(n.name)).length, 0);
    node(tree, 'paragraph', 'Systeminfo kan ikke vises i en browser.');
    node(tree, 'paragraph', 'Copyright © 2026 QN VAND ApS');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
