// Size and speed as a user meets them, in headless Chromium from 127.0.0.1 with a cold cache:
// the bytes the page downloads (compressed as web/serve serves them), the first frame of the
// main window after navigation, and a scroll bar's step to the updated figures on the screen.
// The figures go to build/web-performance.json for docs/performance.md.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openVesparo, projectRoot, startBrowser, startServer } from './vesparo_page.mjs';

let server;
let chromium;
const measured = {};
before(async () => {
  server = await startServer();
  chromium = await startBrowser();
});
after(async () => {
  await chromium?.close();
  server?.stop();
  fs.writeFileSync(path.join(projectRoot, 'build/web-performance.json'), JSON.stringify(measured, null, 2) + '\n');
});

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

test('performance: the page downloads at most 4 MB, and the main window is drawn within 1 s', async () => {
  const loads = [];
  for (let i = 0; i < 3; ++i) {
    // A browser context of its own is a cold cache.
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    const bytes = new Map();
    cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
    const { page: loaded, errors } = await openVesparo(chromium.browser, server.address, { context, page });
    await loaded.waitForFunction(() => window.vesparoFirstFrame !== undefined, { timeout: 30000 });
    const firstFrame = await loaded.evaluate(() => window.vesparoFirstFrame);
    loads.push({ bytes: [...bytes.values()].reduce((a, b) => a + b, 0), firstFrame });
    assert.deepEqual(errors, []);
    await context.close();
  }
  measured.downloadBytes = loads[0].bytes;
  measured.firstFrameMs = loads.map((l) => Math.round(l.firstFrame));
  assert.ok(loads[0].bytes <= 4_000_000, `the page downloads ${loads[0].bytes} bytes`);
  assert.ok(median(loads.map((l) => l.firstFrame)) <= 1000,
            `the first frames came ${measured.firstFrameMs.join(', ')} ms after navigation`);
});

test('performance: a step of a scroll bar shows the new figures within one 60 Hz frame', async () => {
  const { page, context, errors } = await openVesparo(chromium.browser, server.address);
  try {
    // From the key's event to the end of the first animation frame after it, in which the
    // program paints its window: the figures a user sees are then on the screen.
    await page.evaluate(() => {
      window.vesparoSteps = [];
      window.addEventListener('keydown', (e) => {
        const t0 = e.timeStamp;
        setTimeout(() => requestAnimationFrame(() => {
          const root = document.getElementById('qt-shadow-container').shadowRoot;
          const box = [...root.querySelectorAll('input[type=text]')].find((b) => b.id.endsWith('.TextØ'));
          window.vesparoSteps.push({ ms: performance.now() - t0, diameter: box.value });
        }), 0);
      }, true);
    });
    for (let i = 0; i < 30; ++i) {
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction((n) => window.vesparoSteps.length === n, {}, i + 1);
    }
    const steps = await page.evaluate(() => window.vesparoSteps);
    steps.forEach((s, i) => assert.equal(s.diameter, (5 + (i + 1) / 10).toFixed(1).replace('.', ',').replace(/,0$/, '')));
    measured.stepMs = { median: Number(median(steps.map((s) => s.ms)).toFixed(1)),
                        max: Number(Math.max(...steps.map((s) => s.ms)).toFixed(1)) };
    assert.ok(measured.stepMs.median <= 1000 / 60, `a step took ${measured.stepMs.median} ms (median)`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
