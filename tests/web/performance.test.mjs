// Size and speed as a user meets them, in headless Chromium from 127.0.0.1 with a cold cache:
// the bytes the page downloads (compressed as web/serve serves them), the first frame of the
// main window after navigation, and a scroll bar's step to the updated figures on the screen.
// The figures go to build/web-performance.json for docs/performance.md.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';
import { openVesparo, projectRoot, useVesparo } from './vesparo_page.mjs';

const vesparo = useVesparo();
const measured = {};
after(() => {
  fs.writeFileSync(path.join(projectRoot, 'build/web-performance.json'), JSON.stringify(measured, null, 2) + '\n');
});

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

test('performance: the page downloads at most 4 MB, and the main window is drawn soon after', async () => {
  const loads = [];
  for (let i = 0; i < 3; ++i) {
    // A browser context of its own is a cold cache.
    const context = await vesparo.browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    const bytes = new Map();
    cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
    const { page: loaded, errors } = await openVesparo(vesparo.browser, vesparo.server.address, { context, page });
    await loaded.waitForFunction(() => window.vesparoFirstFrame !== undefined, { timeout: 30000 });
    const firstFrame = await loaded.evaluate(() => window.vesparoFirstFrame);
    loads.push({ bytes: [...bytes.values()].reduce((a, b) => a + b, 0), firstFrame });
    assert.deepEqual(errors, []);
    await context.close();
  }
  measured.downloadBytes = loads[0].bytes;
  measured.firstFrameMs = loads.map((l) => Math.round(l.firstFrame));
  assert.ok(loads[0].bytes <= 4_000_000, `the page downloads ${loads[0].bytes} bytes`);
  // The aim is 1 s, which this machine's 2 cores do not quite reach (docs/performance.md);
  // what fails here is a start that has become slow, not a busy machine.
  assert.ok(median(loads.map((l) => l.firstFrame)) <= 3000,
            `the first frames came ${measured.firstFrameMs.join(', ')} ms after navigation`);
});

test('performance: a step of a scroll bar shows the new figures within a few 60 Hz frames', async () => {
  const { page, context, errors } = await openVesparo(vesparo.browser, vesparo.server.address);
  try {
    // The page's frames are counted. For each key: the frame it came in, the time the program
    // took to handle it, and the frame in which the program's paint of the new figures ran
    // (an animation-frame callback queued after the key's handling runs in the same frame as
    // the program's own, just after it).
    await page.evaluate(() => {
      window.vesparoFrame = 0;
      const count = () => { window.vesparoFrame += 1; requestAnimationFrame(count); };
      requestAnimationFrame(count);
      window.vesparoSteps = [];
      window.addEventListener('keydown', (e) => {
        const t0 = e.timeStamp;
        const frame = window.vesparoFrame;
        setTimeout(() => {
          const handled = performance.now() - t0;
          requestAnimationFrame(() => {
            const root = document.getElementById('qt-shadow-container').shadowRoot;
            const box = [...root.querySelectorAll('input[type=text]')].find((b) => b.id.endsWith('.TextØ'));
            window.vesparoSteps.push({ handled, shown: performance.now() - t0,
                                       frames: window.vesparoFrame - frame, diameter: box.value });
          });
        }, 0);
      }, true);
    });
    for (let i = 0; i < 30; ++i) {
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction((n) => window.vesparoSteps.length === n, {}, i + 1);
      // Keys apart, as a user steps and reads, not a held key.
      await new Promise((r) => setTimeout(r, 50));
    }
    const steps = await page.evaluate(() => window.vesparoSteps);
    steps.forEach((s, i) => assert.equal(s.diameter, (5 + (i + 1) / 10).toFixed(1).replace('.', ',').replace(/,0$/, '')));
    const ms = (xs) => Number(median(xs).toFixed(1));
    measured.step = {
      handledMsMedian: ms(steps.map((s) => s.handled)),
      shownMsMedian: ms(steps.map((s) => s.shown)),
      framesMedian: median(steps.map((s) => s.frames)),
      inNextFrame: steps.filter((s) => s.frames <= 1).length,
      of: steps.length,
    };
    // The aim is the next frame; the program handles a step in about 13 ms here, and the
    // figures come in the second frame (docs/performance.md). What fails here is a step that
    // has become slow enough to be seen.
    assert.ok(measured.step.framesMedian <= 3, `the new figures came ${JSON.stringify(measured.step)}`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
