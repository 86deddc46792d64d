// Figures of the web page, not a test: opens the site (build-web/site/,
// from ./web) in headless Chromium and reports the first key's delay in a
// browser started afresh, the time from opening the page to the name
// prompt, the main thread's busy time and the renderer's processor time
// while the game waits at the prompt and in chapter three's menu, the time
// from a key to the changed picture, and the size of the wasm and the JS,
// gzipped.
// Needs tests/frontends/web's node modules (npm ci in tests/frontends/web):
//   node bench/measure_page.mjs [build-web/site]
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  serveSite, newProfile, removeProfile, launchBrowser, waitForScreen,
} from '../tests/frontends/web/browser.mjs';

const siteDirectory = path.resolve(process.argv[2] || 'build-web/site');
const waitSeconds = Number(process.env.WAIT_SECONDS || 10);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A player who has done chapter two, to start chapter three at once.
function chapterTwoDone() {
  const record = new Uint8Array(36).fill(32);
  [...'Lucy'].forEach((c, i) => { record[i] = c.charCodeAt(0); });
  record[10] = '2'.charCodeAt(0);
  const put = (offset, value) => { record[offset] = value & 255; record[offset + 1] = value >> 8; };
  put(11, 11000);  // capital
  put(13, 1);      // level
  put(15, 10);     // age
  record[17] = 'F'.charCodeAt(0);
  put(18, 100);    // chapter one done
  put(20, 80);     // chapter two's score
  put(32, 1);      // chapter two's variant
  return Array.from(record);
}

// From a key's event to the first frame that shows the game took it, in a
// browser started afresh (the first use of the sound device is the slow one).
async function firstKeyMs() {
  const freshProfile = await newProfile();
  const fresh = await launchBrowser(freshProfile);
  try {
    const page = await fresh.newPage();
    await page.goto(site.url);
    await waitForScreen(page, 'Please type in your Name', 20000);
    await page.evaluate(() => {
      const before = window.korindel.screenText();
      window.firstKeyMs = new Promise((resolve) => {
        window.addEventListener('keydown', (event) => {
          const look = (frameMs) => {
            if (window.korindel.screenText() !== before) resolve(frameMs - event.timeStamp);
            else requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        }, { once: true, capture: true });
      });
    });
    await page.keyboard.press('L');
    return await page.evaluate(() => window.firstKeyMs);
  } finally {
    await fresh.close();
    await removeProfile(freshProfile);
  }
}

// The main thread's busy share and the renderers' processor time (as a
// share of one core) over the seconds.
async function busyShare(cdp, seconds) {
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const cpuSeconds = async () => (await browserSession.send('SystemInfo.getProcessInfo'))
    .processInfo.filter((process) => process.type === 'renderer')
    .reduce((sum, process) => sum + process.cpuTime, 0);
  const before = await taskSeconds();
  const cpuBefore = await cpuSeconds();
  await sleep(seconds * 1000);
  return {
    busy: ((await taskSeconds()) - before) / seconds * 100,
    renderer: ((await cpuSeconds()) - cpuBefore) / seconds * 100,
  };
}

const site = await serveSite(siteDirectory);
const firstKeys = [];
for (let run = 0; run < 3; ++run) firstKeys.push(await firstKeyMs());
const profile = await newProfile();
const browser = await launchBrowser(profile);
const browserSession = await browser.target().createCDPSession();
try {
  // Opening the page to the name prompt, five times (the first from cold).
  const opens = [];
  for (let run = 0; run < 5; ++run) {
    const page = await browser.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => window.korindel.screenText().includes('Please type in your Name'),
      { polling: 2, timeout: 20000 });
    opens.push(await page.evaluate(() => performance.now()));
    await page.close();
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await page.goto(site.url);
  await waitForScreen(page, 'Please type in your Name');
  await sleep(1000);
  const atPrompt = await busyShare(cdp, waitSeconds);

  // Keys at the name field, each after the last has been drawn.
  for (const key of [...'abcdefghij']) {
    await page.keyboard.press(key);
    await sleep(150);
  }
  for (let i = 0; i < 10; ++i) {
    await page.keyboard.press('Backspace');
    await sleep(150);
  }
  const timings = await page.evaluate(() => window.korindel.timings());

  // Chapter three's menu, for a player who has done chapter two.
  await page.evaluate((record) => window.korindelPage.keepFile('korindel.dat',
    new Uint8Array(record)), chapterTwoDone());
  await page.reload();
  await waitForScreen(page, 'Please type in your Name');
  await page.keyboard.type('Lucy');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'Do you want to carry on from where');
  await page.keyboard.type('y');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'Press <RETURN> to continue', 30000);
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'be less expensive than you expect.', 30000);
  await page.keyboard.press('Enter');
  await sleep(2000);
  const inMenu = await busyShare(cdp, waitSeconds);
  const menuScreen = await page.evaluate(() => window.korindel.screenText());

  const gzipped = (name) => gzipSync(readFileSync(path.join(siteDirectory, name)), { level: 9 }).length;
  const kb = (bytes) => (bytes / 1024).toFixed(0);
  const wasmBytes = readFileSync(path.join(siteDirectory, 'korindel.wasm')).length;
  const jsBytes = readFileSync(path.join(siteDirectory, 'korindel.js')).length;
  const pageJsBytes = readFileSync(path.join(siteDirectory, 'page.js')).length;

  console.log(`page open to the name prompt: ${opens.map((ms) => ms.toFixed(0)).join(', ')} ms (first from cold)`);
  console.log(`first key to its frame, each in a browser started afresh: ${firstKeys.map((ms) => ms.toFixed(1)).join(', ')} ms`);
  console.log(`waiting at the name prompt: main thread busy ${atPrompt.busy.toFixed(2)} %, renderer's processor ${atPrompt.renderer.toFixed(2)} % of a core, over ${waitSeconds} s`);
  console.log(`in chapter three's menu: main thread busy ${inMenu.busy.toFixed(2)} %, renderer's processor ${inMenu.renderer.toFixed(2)} % of a core, over ${waitSeconds} s` +
    (menuScreen.includes("£") ? "" : "\n(not in the menu? the screen:\n" + menuScreen + ")"));
  console.log(`key to changed picture: ${timings.keysShown} keys, ` +
    `${(timings.totalKeyToPictureMs / Math.max(1, timings.keysShown)).toFixed(1)} ms on average, ` +
    `${timings.longestKeyToPictureMs.toFixed(1)} ms at most`);
  console.log(`wasm ${kb(wasmBytes)} KB (${kb(gzipped('korindel.wasm'))} KB gzipped), ` +
    `korindel.js ${kb(jsBytes)} KB (${kb(gzipped('korindel.js'))} KB gzipped), ` +
    `page.js ${kb(pageJsBytes)} KB (${kb(gzipped('page.js'))} KB gzipped)`);
} finally {
  await browser.close();
  await removeProfile(profile);
  await site.close();
}
