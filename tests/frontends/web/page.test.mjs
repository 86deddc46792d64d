// The game's page in a real browser (headless Chromium): signing in by
// keys and by the key pad, players kept across a reload and a browser
// restart, one sitting across tabs, the player file saved and loaded
// back, and the picture the same as the native game's.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import {
  serveSite, newProfile, removeProfile, launchBrowser, openGame, openOnceFree, screenText,
  waitForScreen, blockSiteData, waitUntil, kPatienceMs,
} from './browser.mjs';
import { runNative, readScreenshot } from './native.mjs';

const kSite = path.resolve(process.env.KORINDEL_SITE || 'build-web/site');
const kPlay = path.resolve(process.env.KORINDEL_PLAY || 'build/bin/korindel-play');

const kSignInLucy = `wait "Please type in your Name"
type "Lucy"
key Enter
wait "How old are you?"
type "10"
key Enter
wait "Are you a Boy or a Girl?"
type "g"
key Enter
wait "Girl"
end
`;

// The bytes the page keeps in the browser's storage under the name.
function keptFile(page, name) {
  return page.evaluate((fileName) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('korindel');
    // Looking makes no storage of its own: none yet is no file.
    opening.onupgradeneeded = () => opening.transaction.abort();
    opening.onerror = () => (opening.error.name === 'AbortError' ? resolve(null)
      : reject(opening.error));
    opening.onsuccess = () => {
      if (!opening.result.objectStoreNames.contains('files')) {
        opening.result.close();
        resolve(null);
        return;
      }
      const request = opening.result.transaction('files').objectStore('files').get(fileName);
      request.onsuccess = () => {
        opening.result.close();
        resolve(request.result ? Array.from(request.result) : null);
      };
      request.onerror = () => reject(request.error);
    };
  }), name);
}

async function signInLucyByKeys(page) {
  await waitForScreen(page, 'Please type in your Name');
  await page.keyboard.type('Lucy');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'How old are you?');
  await page.keyboard.type('10');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'Are you a Boy or a Girl?');
  await page.keyboard.type('g');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'Girl');
}

// From the page's next opening on, each hand-off block it keeps is
// written down in window.handoffKept.
function recordHandoffWrites(page) {
  return page.evaluateOnNewDocument(() => {
    window.handoffKept = [];
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (value, key) {
      if (key === 'handoff.bin') window.handoffKept.push(Array.from(value));
      return put.call(this, value, key);
    };
  });
}

// Waits until the kept file has the length wanted (the save is kept before
// the game goes on; the test only has to look after it).
async function waitForKept(page, name, length) {
  const bytes = await waitUntil(async () => {
    const kept = await keptFile(page, name);
    return kept && kept.length === length ? kept : null;
  });
  if (bytes) return bytes;
  throw new Error(`${name} was never kept with ${length} bytes`);
}

let site;
let nativeLucy;
let nativeHandOn;  // the hand-off block as the native launcher hands Lucy on to chapter one
before(async () => {
  site = await serveSite(kSite);
  const native = runNative(kPlay, kSignInLucy, ['korindel.dat', 'handoff.bin']);
  nativeLucy = native['korindel.dat'];
  nativeHandOn = Array.from(native['handoff.bin']);
  assert.equal(nativeLucy.length, 36);
  assert.equal(nativeHandOn[15], '1'.charCodeAt(0));
});
after(async () => {
  await site.close();
});

describe('the page', () => {
  let profile;
  let browser;
  before(async () => {
    profile = await newProfile();
    browser = await launchBrowser(profile);
  });
  after(async () => {
    if (browser) await browser.close();
    await removeProfile(profile);
  });

  test('a new player signs in by typed keys, is kept byte for byte as the native game keeps her, and is there after a reload',
    async () => {
      const { page, running } = await openGame(browser, site.url);
      assert.equal(running, true);
      await signInLucyByKeys(page);
      const kept = await waitForKept(page, 'korindel.dat', 36);
      assert.deepEqual(Buffer.from(kept), nativeLucy);
      // The launcher handed her on to chapter one.
      assert.equal((await keptFile(page, 'handoff.bin'))[15], '1'.charCodeAt(0));

      // A reload starts a new sitting over the kept players.
      await page.reload();
      assert.equal(await page.evaluate(() => window.korindel.started), true);
      assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(
        FS.readFile('/korindel/korindel.dat')))), nativeLucy);
      await waitForScreen(page, 'Please type in your Name');
      await page.close();
    });

  test('the players outlive a restart of the browser, and a sitting open as it closed was left',
    async () => {
      const open = await openGame(browser, site.url);
      await waitForScreen(open.page, 'Please type in your Name');
      await browser.close();
      browser = await launchBrowser(profile);
      const page = await browser.newPage();
      try {
        await recordHandoffWrites(page);
        await openOnceFree(page, site.url);
        assert.deepEqual(Buffer.from(await keptFile(page, 'korindel.dat')), nativeLucy);
        await waitForScreen(page, 'Please type in your Name');
        assert.equal((await page.evaluate(() => window.handoffKept))[0][15], '9'.charCodeAt(0));
      } finally {
        await page.close();
      }
    });

  test('closing the tab in the middle of a chapter leaves the game as closing the window does',
    async () => {
      const { page } = await openGame(browser, site.url);
      await waitForScreen(page, 'Please type in your Name');
      await page.keyboard.type('Lucy');
      await page.keyboard.press('Enter');
      const handedOn = await waitUntil(async () =>
        JSON.stringify(await keptFile(page, 'handoff.bin')) === JSON.stringify(nativeHandOn));
      assert.ok(handedOn, 'the launcher never handed Lucy on to chapter one as the native one does');
      await page.close();

      // The next opening keeps byte 16 as '9' before the game starts afresh.
      const again = await browser.newPage();
      try {
        await recordHandoffWrites(again);
        await openOnceFree(again, site.url);
        await waitForScreen(again, 'Please type in your Name');
        const kept = await again.evaluate(() => window.handoffKept);
        const left = [...nativeHandOn];
        left[15] = '9'.charCodeAt(0);
        assert.deepEqual(kept[0], left, 'the block as the closed tab left it, but byte 16');
        assert.equal(kept.length, 2, 'then the block as a new sitting starts it');
        assert.equal(kept[1][15], '0'.charCodeAt(0));
        assert.deepEqual(Buffer.from(await keptFile(again, 'korindel.dat')), nativeLucy);

        // A reload leaves the sitting too.
        await openOnceFree(again);
        await waitForScreen(again, 'Please type in your Name');
        const afterReload = await again.evaluate(() => window.handoffKept);
        assert.deepEqual(afterReload[0], [...kept[1].slice(0, 15), '9'.charCodeAt(0)]);
      } finally {
        await again.close();
      }
    });

  test('a chapter left in the middle reaches the game from the browser\'s storage, and ?carry-on=no turns carrying on off',
    async () => {
      const left = '# a chapter left in the middle\nleft-chapter 3 player 1\n';
      const page = await browser.newPage();
      try {
        await openOnceFree(page, site.url);
        assert.equal(await page.evaluate(() => window.korindel.carryOn), true);
        assert.equal(await page.evaluate((text) => window.korindelPage.keepFile(
          'left-chapter-1.txt', new TextEncoder().encode(text)), left), 0);
        await openOnceFree(page, site.url + '?carry-on=no');
        assert.equal(await page.evaluate(() => window.korindel.carryOn), false);
        assert.equal(await page.evaluate(() => new TextDecoder().decode(
          FS.readFile('/korindel/left-chapter-1.txt'))), left);
        await waitForScreen(page, 'Please type in your Name');
        // Kept as none at all: gone from the storage.
        assert.equal(await page.evaluate(() => window.korindelPage.keepFile(
          'left-chapter-1.txt', new Uint8Array(0))), 0);
        assert.equal(await keptFile(page, 'left-chapter-1.txt'), null);
      } finally {
        await page.close();
      }
    });

  test('a second tab says the game is open and loses no player', async () => {
    const first = await openGame(browser, site.url);
    assert.equal(first.running, true);
    const second = await openGame(browser, site.url);
    assert.equal(second.running, false);
    const notice = await second.page.$eval('#notice', (element) =>
      (element.hidden ? '' : element.textContent));
    assert.match(notice, /already open in another tab/);
    // Keys in the refused tab reach no game.
    await second.page.keyboard.type('Zed');
    assert.equal(await screenText(second.page), '');

    // The first tab signs a new player in; the second, refused, wrote nothing.
    await waitForScreen(first.page, 'Please type in your Name');
    await first.page.keyboard.type('Max');
    await first.page.keyboard.press('Enter');
    await waitForScreen(first.page, 'How old are you?');
    await first.page.keyboard.type('12');
    await first.page.keyboard.press('Enter');
    await waitForScreen(first.page, 'Are you a Boy or a Girl?');
    await first.page.keyboard.type('b');
    await first.page.keyboard.press('Enter');
    const both = await waitForKept(first.page, 'korindel.dat', 72);
    assert.deepEqual(Buffer.from(both.slice(0, 36)), nativeLucy);

    // Once the first tab is closed, the second one plays, with both players.
    await first.page.close();
    await openOnceFree(second.page);
    assert.deepEqual(await second.page.evaluate(() => Array.from(
      FS.readFile('/korindel/korindel.dat'))), both);
    await second.page.close();
  });

  test('the player file is saved to a file and loaded back; any other file is refused', async () => {
    const { page } = await openGame(browser, site.url);
    const downloads = mkdtempSync(path.join(tmpdir(), 'korindel-downloads-'));
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.click('#save');
      const saved = await waitUntil(() => readdirSync(downloads).includes('korindel.dat') &&
        readFileSync(path.join(downloads, 'korindel.dat')));
      assert.ok(saved, 'no korindel.dat was saved');
      assert.equal(saved.length, 72);
      assert.deepEqual(saved.subarray(0, 36), nativeLucy);

      // Not a player file: refused with a message, nothing changed.
      const notPlayers = path.join(downloads, 'notes.txt');
      writeFileSync(notPlayers, 'Shopping: bread, milk, eggs, and a ruby.\n');
      const input = await page.$('#load-file');
      await input.uploadFile(notPlayers);
      await page.waitForFunction(() => !document.getElementById('message').hidden);
      assert.match(await page.$eval('#message', (element) => element.textContent),
        /notes\.txt: This is not a player file/);
      assert.equal((await keptFile(page, 'korindel.dat')).length, 72);

      // The native game's file: accepted, and the page starts again with it.
      const nativeFile = path.join(downloads, 'from-the-window.dat');
      writeFileSync(nativeFile, nativeLucy);
      page.once('dialog', (dialog) => dialog.accept());
      const reloaded = page.waitForNavigation();
      await input.uploadFile(nativeFile);
      await reloaded;
      assert.equal(await page.evaluate(() => window.korindel.started), true);
      assert.deepEqual(Buffer.from(await keptFile(page, 'korindel.dat')), nativeLucy);
      await page.close();
    } finally {
      rmSync(downloads, { recursive: true, force: true });
    }
  });
});

// Clicks Save players and gives back the file the browser downloaded.
async function savedPlayers(page, downloads) {
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#save');
  const saved = await waitUntil(() => readdirSync(downloads).includes('korindel.dat') &&
    readFileSync(path.join(downloads, 'korindel.dat')));
  if (saved) return saved;
  throw new Error('no korindel.dat was saved: ' + await messageShown(page));
}

async function signInMaxByKeys(page) {
  await waitForScreen(page, 'Please type in your Name');
  await page.keyboard.type('Max');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'How old are you?');
  await page.keyboard.type('12');
  await page.keyboard.press('Enter');
  await waitForScreen(page, 'Are you a Boy or a Girl?');
  await page.keyboard.type('b');
  await page.keyboard.press('Enter');
}

const messageShown = (page) => page.$eval('#message', (element) =>
  (element.hidden ? '' : element.textContent));

// Runs the body with a browser of its own, on a fresh profile.
async function withBrowser(body, { prepare } = {}) {
  const profile = await newProfile();
  if (prepare) await prepare(profile);
  const browser = await launchBrowser(profile);
  try {
    return await body(browser);
  } finally {
    await browser.close();
    await removeProfile(profile);
  }
}

// From the page's next opening on, the browser's storage refuses every
// save as full once window.storageIsFull is set, as a full one does.
// (Chromium's own quota override does not reach its IndexedDB.)
function fillStorageOnRequest(page) {
  return page.evaluateOnNewDocument(() => {
    window.storageIsFull = false;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.storageIsFull) {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      return put.apply(this, args);
    };
  });
}

describe('the browser\'s storage', () => {
  test('full: a new player\'s sign-in stops as a full disk does, the parent is told, the players kept before stay',
    () => withBrowser(async (browser) => {
      const page = await browser.newPage();
      await fillStorageOnRequest(page);
      await openOnceFree(page, site.url);
      await signInLucyByKeys(page);
      await waitForKept(page, 'korindel.dat', 36);
      await openOnceFree(page);
      await page.evaluate(() => { window.storageIsFull = true; });
      await signInMaxByKeys(page);
      await waitForScreen(page, 'Out of disk space, aborting to DOS');
      assert.doesNotMatch(await screenText(page), /type \d+ Error/);
      const message = await messageShown(page);
      assert.match(message, /storage for this page is full/);
      assert.match(message, /Free some space/);
      assert.match(message, /Save players/);
      assert.deepEqual(Buffer.from(await keptFile(page, 'korindel.dat')), nativeLucy);
      // The backup holds every player kept.
      const downloads = mkdtempSync(path.join(tmpdir(), 'korindel-downloads-'));
      try {
        assert.deepEqual(await savedPlayers(page, downloads), nativeLucy);
      } finally {
        rmSync(downloads, { recursive: true, force: true });
      }
    }));

  test('cleared while the page is open: the next save opens the storage again and is kept',
    () => withBrowser(async (browser) => {
      const { page } = await openGame(browser, site.url);
      await waitForScreen(page, 'Please type in your Name');
      const cdp = await page.createCDPSession();
      await cdp.send('Storage.clearDataForOrigin',
        { origin: new URL(site.url).origin, storageTypes: 'all' });
      await signInLucyByKeys(page);
      assert.deepEqual(Buffer.from(await waitForKept(page, 'korindel.dat', 36)), nativeLucy);
      assert.doesNotMatch(await screenText(page), /Error|aborting/);
    }));
});

describe('a browser that keeps no site data', () => {
  test('the name prompt shows with the page\'s notice, and the child plays the sitting, kept in the page alone',
    () => withBrowser(async (browser) => {
      const downloads = mkdtempSync(path.join(tmpdir(), 'korindel-downloads-'));
      try {
        const { page, running } = await openGame(browser, site.url);
        assert.equal(running, true);
        await waitForScreen(page, 'Please type in your Name');
        assert.match(await messageShown(page), /keep no data for this page/);
        await signInLucyByKeys(page);
        await page.waitForFunction(() => window.korindel.keptLength('korindel.dat') === 36,
          { timeout: kPatienceMs, polling: 20 });
        assert.deepEqual(await savedPlayers(page, downloads), nativeLucy);
        assert.doesNotMatch(await screenText(page), /Error|aborting/);
      } finally {
        rmSync(downloads, { recursive: true, force: true });
      }
    }, { prepare: blockSiteData }));
});

describe('on a tablet', () => {
  test('the key pad on the screen opens the help and signs a player in', async () => {
    const profile = await newProfile();
    const browser = await launchBrowser(profile);
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: 1024, height: 768, isMobile: true, hasTouch: true });
      await page.goto(site.url);
      assert.equal(await page.evaluate(() => window.korindel.started), true);
      assert.equal(await page.$eval('#pad', (element) => element.hidden), false,
        'the key pad shows on a touch screen');
      const tap = async (key) => page.tap(`#pad button[data-key="${key}"]`);
      await waitForScreen(page, 'Please type in your Name');
      // The help, on F1, and back with Esc.
      await tap('F1');
      await waitForScreen(page, 'KORINDEL - HELP');
      // Its pages turned by the pad's PgDn and PgUp: the third, and back.
      await tap('PageDown');
      await waitForScreen(page, 'KEYS');
      assert.doesNotMatch(await screenText(page), /FOR PARENTS AND TEACHERS/);
      await tap('PageDown');
      await waitForScreen(page, 'FOR PARENTS AND TEACHERS');
      await tap('PageUp');
      await waitForScreen(page, 'KEYS');
      await tap('Escape');
      await page.waitForFunction(() => !window.korindel.screenText().includes('KORINDEL - HELP'),
        { timeout: kPatienceMs, polling: 20 });
      for (const key of ['L', 'U', 'C', 'Y', 'Enter']) await tap(key);
      await waitForScreen(page, 'How old are you?');
      for (const key of ['1', '0', 'Enter']) await tap(key);
      await waitForScreen(page, 'Are you a Boy or a Girl?');
      for (const key of ['G', 'Enter']) await tap(key);
      await waitForScreen(page, 'Girl');
      const kept = await waitForKept(page, 'korindel.dat', 36);
      // The pad types capitals: the same record as the native game's but for the name.
      assert.equal(Buffer.from(kept.slice(0, 10)).toString('latin1'), 'LUCY      ');
      assert.deepEqual(Buffer.from(kept.slice(10)), nativeLucy.subarray(10));
    } finally {
      await browser.close();
      await removeProfile(profile);
    }
  });
});

describe('the layout', () => {
  // A viewport; whether it is a touch screen; the least share of the
  // height and of the width the picture must have.
  const kScreens = [
    { width: 320, height: 568, touch: true, ofHeight: 0, ofWidth: 0.95 },
    { width: 375, height: 667, touch: true, ofHeight: 0, ofWidth: 0.95 },
    { width: 667, height: 375, touch: true, ofHeight: 0.6, ofWidth: 0 },
    { width: 568, height: 320, touch: true, ofHeight: 0.6, ofWidth: 0 },
    { width: 768, height: 1024, touch: true, ofHeight: 0, ofWidth: 0.95 },
    { width: 1024, height: 768, touch: true, ofHeight: 0.55, ofWidth: 0 },
    { width: 1920, height: 1080, touch: false, ofHeight: 0.9, ofWidth: 0 },
  ];

  test('on every screen the picture is 4:3 and takes most of it; the pad is whole, in a keyboard\'s order, and covers nothing',
    () => withBrowser(async (browser) => {
      for (const screen of kScreens) {
        const what = `${screen.width}x${screen.height}`;
        const page = await browser.newPage();
        await page.setViewport({ width: screen.width, height: screen.height, isMobile: screen.touch,
          hasTouch: screen.touch });
        await openOnceFree(page, site.url);
        await waitForScreen(page, 'Please type in your Name');
        await page.waitForFunction((laidOut) => document.body.dataset.laidOut === laidOut,
          { timeout: kPatienceMs, polling: 20 }, what);
        const seen = await page.evaluate(() => {
          const box = (element) => {
            const r = element.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
              height: r.height };
          };
          const keys = {};
          for (const key of document.querySelectorAll('#pad button')) {
            keys[key.dataset.key] = { ...box(key), cut: key.scrollWidth > key.clientWidth };
          }
          const buttons = [...document.querySelectorAll('#bar button')]
            .filter((button) => button.offsetParent !== null).map(box);
          return { picture: box(document.getElementById('screen')),
            padShown: !document.getElementById('pad').hidden, keys, buttons };
        });
        const { picture } = seen;
        assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 8, `${what}: not 4:3`);
        assert.ok(picture.left >= 0 && picture.top >= 0 && picture.right <= screen.width + 0.5 &&
          picture.bottom <= screen.height + 0.5, `${what}: the picture leaves the screen`);
        assert.ok(picture.height >= screen.ofHeight * screen.height,
          `${what}: the picture is ${picture.height} px high`);
        assert.ok(picture.width >= screen.ofWidth * screen.width,
          `${what}: the picture is ${picture.width} px wide`);
        assert.equal(seen.padShown, screen.touch, `${what}: the pad shows on a touch screen only`);
        for (const button of seen.buttons) {
          assert.ok(button.right <= screen.width + 0.5 && button.bottom <= screen.height + 0.5,
            `${what}: a button leaves the screen`);
        }
        if (screen.touch) {
          const { keys } = seen;
          for (const [key, at] of Object.entries(keys)) {
            assert.ok(at.left >= 0 && at.top >= 0 && at.right <= screen.width + 0.5 &&
              at.bottom <= screen.height + 0.5, `${what}: ${key} leaves the screen`);
            assert.ok(!at.cut, `${what}: ${key}'s label is cut`);
            assert.ok(at.right <= picture.left || at.left >= picture.right ||
              at.bottom <= picture.top || at.top >= picture.bottom, `${what}: ${key} covers the picture`);
            // Keys at least 40 px where the screen has the room for 11 of them and the picture.
            if (screen.width >= 700 && screen.height >= 700) {
              assert.ok(at.width >= 40 && at.height >= 40, `${what}: ${key} is ${at.width}x${at.height}`);
            }
          }
          // A keyboard's order: each row left to right, the rows one under the other.
          for (const row of ['1234567890', 'QWERTYUIOP', 'ASDFGHJKL', 'ZXCVBNM']) {
            for (let i = 1; i < row.length; ++i) {
              assert.ok(keys[row[i]].left > keys[row[i - 1]].left &&
                keys[row[i]].top === keys[row[i - 1]].top, `${what}: ${row[i]} after ${row[i - 1]}`);
            }
          }
          assert.ok(keys.Q.top > keys['1'].top && keys.A.top > keys.Q.top && keys.Z.top > keys.A.top);
          // The arrows as on a keyboard: up above down, left down right in a row.
          const middle = (at) => (at.left + at.right) / 2;
          assert.ok(Math.abs(middle(keys.ArrowUp) - middle(keys.ArrowDown)) < 1 &&
            keys.ArrowUp.bottom <= keys.ArrowDown.top, `${what}: up is not above down`);
          assert.ok(keys.ArrowLeft.top === keys.ArrowDown.top && keys.ArrowDown.top === keys.ArrowRight.top &&
            keys.ArrowLeft.right <= keys.ArrowDown.left && keys.ArrowDown.right <= keys.ArrowRight.left,
            `${what}: left, down and right are not in a row`);
        }
        await page.close();
      }
    }));
});

describe('the folded menu', () => {
  test('on a phone opens the page\'s buttons, does what is chosen, and folds again at a touch elsewhere',
    () => withBrowser(async (browser) => {
      const page = await browser.newPage();
      await page.setViewport({ width: 375, height: 667, isMobile: true, hasTouch: true });
      await openOnceFree(page, site.url);
      await waitForScreen(page, 'Please type in your Name');
      const listShown = () => page.$eval('#save', (element) => element.offsetParent !== null);
      assert.equal(await listShown(), false);
      await page.tap('#menu');
      assert.equal(await listShown(), true);
      await page.tap('#sound');
      assert.equal(await page.$eval('#sound', (element) => element.textContent), 'Sound: off');
      assert.equal(await listShown(), false, 'a choice folds the menu');
      await page.tap('#menu');
      const picture = await page.$eval('#screen', (element) => {
        const box = element.getBoundingClientRect();
        return { x: box.left + 5, y: box.bottom - 5 };
      });
      assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id, picture),
        'screen');
      await page.touchscreen.tap(picture.x, picture.y);
      assert.equal(await listShown(), false, 'a touch on the picture folds the menu');
    }));
});

describe('the first key', () => {
  test('reaches the game before the sound is started', () => withBrowser(async (browser) => {
    const page = await browser.newPage();
    // The screen as it was when the page asked for the sound device.
    await page.evaluateOnNewDocument(() => {
      window.screenAsSoundStarted = null;
      const Sound = window.AudioContext;
      window.AudioContext = function (...options) {
        if (window.screenAsSoundStarted === null) {
          window.screenAsSoundStarted = window.korindel.screenText();
        }
        return new Sound(...options);
      };
    });
    await openOnceFree(page, site.url);
    await waitForScreen(page, 'Please type in your Name');
    const before = await screenText(page);
    await page.keyboard.press('L');
    await page.waitForFunction(() => window.screenAsSoundStarted !== null,
      { timeout: kPatienceMs, polling: 10 });
    const asSoundStarted = await page.evaluate(() => window.screenAsSoundStarted);
    assert.notEqual(asSoundStarted, before, 'the sound started before the key reached the game');
  }));
});

describe('with no network', () => {
  test('once opened, the page opens again and plays; a new version served replaces it, the players untouched',
    () => withBrowser(async (browser) => {
      // A site of its own, to change and to take off the network.
      const copy = mkdtempSync(path.join(tmpdir(), 'korindel-site-'));
      cpSync(kSite, copy, { recursive: true });
      const own = await serveSite(copy);
      try {
        const page = await browser.newPage();
        await openOnceFree(page, own.url);
        await signInLucyByKeys(page);
        await waitForKept(page, 'korindel.dat', 36);
        const version = readFileSync(path.join(copy, 'sw.js'), 'latin1')
          .match(/const kVersion = '([0-9a-f]+)'/)[1];
        await page.waitForFunction(async (wanted) => navigator.serviceWorker.controller !== null &&
          (await caches.keys()).includes(wanted), { timeout: kPatienceMs, polling: 50 },
          `korindel-site-${version}`);

        own.offline(true);
        await page.setOfflineMode(true);
        await openOnceFree(page);
        await waitForScreen(page, 'Please type in your Name');
        await page.keyboard.type('Lucy');
        await page.keyboard.press('Enter');
        await waitForScreen(page, 'Lucy');
        assert.deepEqual(Buffer.from(await keptFile(page, 'korindel.dat')), nativeLucy);

        // A new version on the site: fetched as the page opens, used from the next opening.
        const css = path.join(copy, 'page.css');
        writeFileSync(css, readFileSync(css, 'latin1') + '/* the second version */\n');
        const worker = path.join(copy, 'sw.js');
        writeFileSync(worker, readFileSync(worker, 'latin1').replace(version, 'second'));
        own.offline(false);
        await page.setOfflineMode(false);
        await openOnceFree(page);
        await page.waitForFunction(async () => {
          const names = await caches.keys();
          return names.length === 1 && names[0] === 'korindel-site-second';
        }, { timeout: kPatienceMs, polling: 50 });
        await openOnceFree(page);
        assert.match(await page.evaluate(async () => (await fetch('page.css')).text()),
          /the second version/);
        assert.deepEqual(Buffer.from(await keptFile(page, 'korindel.dat')), nativeLucy);
        await page.close();
      } finally {
        await own.close();
        rmSync(copy, { recursive: true, force: true });
      }
    }));
});

describe('reading aloud', () => {
  // The browser's voice, listened to: each line it is given to say.
  function listen(page) {
    return page.evaluateOnNewDocument(() => {
      window.linesSaid = [];
      const listener = {
        speak(utterance) {
          window.linesSaid.push(utterance.text);
          setTimeout(() => utterance.onend && utterance.onend(), 5);
        },
        cancel() {},
        getVoices: () => [],
      };
      Object.defineProperty(window, 'speechSynthesis', { value: listener });
    });
  }
  async function saidSoFar(page, count) {
    await page.waitForFunction((wanted) => window.linesSaid.length >= wanted,
      { timeout: kPatienceMs, polling: 10 }, count);
    return page.evaluate(() => window.linesSaid);
  }

  test('tells the parent when the browser has no voice', async () => {
    const profile = await newProfile();
    const browser = await launchBrowser(profile);
    try {
      const page = await browser.newPage();
      // A browser whose speech fails every line, as one without a voice does.
      await page.evaluateOnNewDocument(() => {
        const voiceless = {
          speak(utterance) {
            setTimeout(() => utterance.onerror({ error: 'synthesis-failed' }), 5);
          },
          cancel() {},
          getVoices: () => [],
        };
        Object.defineProperty(window, 'speechSynthesis', { value: voiceless });
      });
      await openOnceFree(page, site.url);
      await waitForScreen(page, 'Please type in your Name');
      await page.click('#read');
      await page.waitForFunction(
        () => document.querySelector('#read').textContent === 'Read aloud: no voice',
        { timeout: kPatienceMs, polling: 10 });
      assert.match(await page.$eval('#message', (element) => element.textContent), /no voice/);
    } finally {
      await browser.close();
      await removeProfile(profile);
    }
  });

  test('says what the native game says, line for line, and stays on after a reload', async () => {
    // The native child listens to the voice before typing, as the page's test does.
    const native = runNative(kPlay, 'wait "Please type in your Name"\nlisten\ntype "Lucy"\nkey Enter\n' +
      'wait "How old are you?"\nend\n', [], { readAloud: true });
    const nativeLines = native.speech.split('\n').filter((line) => line);
    assert.deepEqual(nativeLines.slice(0, 3), ['Please type in your Name',
      'Press F1 for Help, Escape to Abort', 'L']);
    const profile = await newProfile();
    const browser = await launchBrowser(profile);
    try {
      const page = await browser.newPage();
      await listen(page);
      await openOnceFree(page, site.url);
      await waitForScreen(page, 'Please type in your Name');
      assert.deepEqual(await page.evaluate(() => window.linesSaid), [], 'silent until asked');
      await page.click('#read');
      assert.deepEqual(await saidSoFar(page, 2), nativeLines.slice(0, 2));
      // Each typed letter is said back, each after the last was said.
      for (const [i, letter] of [...'Lucy'].entries()) {
        await page.keyboard.type(letter);
        await saidSoFar(page, 3 + i);
      }
      await page.keyboard.press('Enter');
      assert.deepEqual(await saidSoFar(page, nativeLines.length), nativeLines);
      // F9 says the screen again, from the top.
      await page.keyboard.press('F9');
      await page.waitForFunction((heard) => window.linesSaid.slice(heard).includes('How old are you?'),
        { timeout: kPatienceMs, polling: 10 }, nativeLines.length);

      // The page remembers: after a reload it reads at once.
      await openOnceFree(page);
      assert.deepEqual(await saidSoFar(page, 2), nativeLines.slice(0, 2));
      assert.equal(await page.$eval('#read', (element) => element.textContent), 'Read aloud: on');

      // With the sound off, the voice is silent too.
      await page.click('#sound');
      const heard = (await page.evaluate(() => window.linesSaid)).length;
      await page.keyboard.press('F9');
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.equal((await page.evaluate(() => window.linesSaid)).length, heard);
    } finally {
      await browser.close();
      await removeProfile(profile);
    }
  });
});

describe('the answer line', () => {
  test('blinks its underscore at the PC\'s pace: 30 of 61 polls shown, 122 polls a second',
    async () => {
      const profile = await newProfile();
      const browser = await launchBrowser(profile);
      try {
        const { page } = await openGame(browser, site.url);
        await signInLucyByKeys(page);
        // The opening's tunes play out in real time.
        await waitForScreen(page, 'Birds-eye view of downstairs', 90000);
        await page.keyboard.press('Escape');
        await waitForScreen(page, 'Are you sure? > ');
        const turns = await page.evaluate(async () => {
          const seen = [];
          const start = performance.now();
          while (performance.now() - start < 3000) {
            const row = window.korindel.screenText().split('\n')
              .find((line) => line.includes('Are you sure? > '));
            const shown = row.split('Are you sure? > ')[1][0] === '_';
            if (seen.length === 0 || seen[seen.length - 1].shown !== shown) {
              seen.push({ shown, at: performance.now() });
            }
            await new Promise((resolve) => setTimeout(resolve, 5));
          }
          return seen;
        });
        // Whole turns only: the first and the last were cut by the look.
        const lasting = (shown) => turns.slice(1, -1).filter((turn, i) => turn.shown === shown)
          .map((turn) => turns[turns.indexOf(turn) + 1].at - turn.at);
        const average = (list) => list.reduce((sum, ms) => sum + ms, 0) / list.length;
        const shownMs = lasting(true);
        const hiddenMs = lasting(false);
        assert.ok(shownMs.length >= 2 && hiddenMs.length >= 2, `too few turns: ${JSON.stringify(turns)}`);
        // 30 and 31 polls: 246 and 254 ms, a late timer adding a little.
        assert.ok(average(shownMs) > 200 && average(shownMs) < 350, `shown ${shownMs}`);
        assert.ok(average(hiddenMs) > 200 && average(hiddenMs) < 350, `hidden ${hiddenMs}`);
      } finally {
        await browser.close();
        await removeProfile(profile);
      }
    });
});

// What the page's screen shows: its canvas, four bytes a pixel.
function shownPicture(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, rgba: Array.from(pixels.data) };
  });
}

// One thing the child does: once the screen shows the text, presses Enter
// or Space, types the rest, or only looks on.
async function walk(page, road) {
  for (const [wait, key] of road) {
    await waitForScreen(page, wait);
    if (key === 'Enter' || key === 'Space') {
      await page.keyboard.press(key);
    } else if (key) {
      await page.keyboard.type(key);
    }
  }
}

// The same road as a script for the native game.
function scriptOf(road) {
  const keys = { Enter: 'key enter\n', Space: 'key space\n' };
  return road.map(([wait, key]) => `wait "${wait}"\n${
    key ? keys[key] || `type "${key}"\n` : ''}`).join('');
}

// Tom, who has finished chapter two, as the game keeps him (the record's
// fields at their places in its 36 bytes): capital 8000, level 5, at which
// London's menu line moves fastest, aged 9, a boy; chapter two's score 60
// in its second variant.
function tomAfterChapterTwo() {
  const record = Buffer.alloc(36, ' ');
  record.write('TOM', 0, 'latin1');
  record[10] = '2'.charCodeAt(0);
  record.writeInt16LE(8000, 11);
  record.writeInt16LE(5, 13);
  record.writeInt16LE(9, 15);
  record[17] = 'M'.charCodeAt(0);
  record.writeInt16LE(60, 20);
  record.writeInt16LE(2, 32);
  return Array.from(record);
}

// Tom types his name; the launcher offers chapter three, where he left off.
const kSignInTom = [['Please type in your Name', 'tom'], ['Please type in your Name', 'Enter'],
  ['you left off? > Y', 'Enter']];
// London's briefing read, Lloyds visited (a thing found, money spent),
// and the Maritime Museum's page, whole.
const kToTheMuseum = [['6)  Facts about the Korindel.'], ['Press <RETURN> to continue', 'Enter'],
  ['be less expensive than you expect.'], ['Press <RETURN> to continue', 'Enter'],
  ['3. Lloyds', 'Space'], ['Press <RETURN> to continue', 'Enter'],
  ['13. National Maritime Museum', 'Space']];
const kAtTheMuseum = [['THE NATIONAL MARITIME MUSEUM'], ['Press <RETURN> to continue']];

describe('a chapter left in the middle', () => {
  test('a child closes the tab on London\'s Maritime Museum, opens the page again, signs in, says yes and sees the same screen',
    () => withBrowser(async (browser) => {
      const tom = tomAfterChapterTwo();
      const native = runNative(kPlay, `${scriptOf([...kSignInTom, ...kToTheMuseum, ...kAtTheMuseum])
      }screen museum.txt\nend\n`, ['museum.txt'], { given: { 'korindel.dat': tom } });
      const first = await browser.newPage();
      await openOnceFree(first, site.url);
      assert.equal(await first.evaluate((bytes) => window.korindelPage.keepFile('korindel.dat',
        new Uint8Array(bytes)), tom), 0);
      await openOnceFree(first);
      await walk(first, [...kSignInTom, ...kToTheMuseum, ...kAtTheMuseum]);
      const left = await screenText(first);
      assert.equal(left, native['museum.txt'].toString('utf8'));
      const leftPicture = await shownPicture(first);
      // Kept once more after the museum's page was whole; then the tab is closed.
      const keptLength = async () => (await keptFile(first, 'left-chapter-1.txt'))?.length ?? 0;
      const keptAtTheMuseum = await keptLength();
      assert.ok(await waitUntil(async () => await keptLength() > keptAtTheMuseum),
        'the chapter was not kept again after the museum\'s page showed');
      await first.close();

      const again = await browser.newPage();
      try {
        await openOnceFree(again, site.url);
        await walk(again, [...kSignInTom,
          ['Last time you left Chapter 3 midway. Carry on from there? (Y/N)', 'y'], ...kAtTheMuseum]);
        assert.equal(await screenText(again), left);
        // The same picture, whenever the blinking cursor stands as it stood.
        let fewest = Infinity;
        for (let look = 0; look < 40 && fewest > 0; ++look) {
          const shown = await shownPicture(again);
          assert.equal(shown.rgba.length, leftPicture.rgba.length);
          fewest = Math.min(fewest, shown.rgba.filter((byte, i) => byte !== leftPicture.rgba[i]).length);
          await new Promise((resolve) => setTimeout(resolve, 30));
        }
        assert.equal(fewest, 0, 'bytes of the picture that differ from the one the closed tab showed');
      } finally {
        await again.close();
      }
    }));
});

describe('the picture', () => {
  test('equals the native screenshot at the name prompt', async () => {
    const native = readScreenshot(runNative(kPlay,
      'wait "Please type in your Name"\nshot name.png\nend\n', ['name.png'])['name.png']);
    const profile = await newProfile();
    const browser = await launchBrowser(profile);
    try {
      const { page } = await openGame(browser, site.url);
      await waitForScreen(page, 'Please type in your Name');
      // The screenshot is the screen without the cursor, which blinks on the
      // page: the picture must be the same whenever the cursor is dark.
      let fewest = Infinity;
      for (let look = 0; look < 40 && fewest > 0; ++look) {
        const shown = await shownPicture(page);
        assert.equal(shown.width, native.width);
        assert.equal(shown.height, native.height);
        let differing = 0;
        for (let pixel = 0; pixel < shown.width * shown.height; ++pixel) {
          for (let c = 0; c < 3; ++c) {
            if (shown.rgba[pixel * 4 + c] !== native.rgb[pixel * 3 + c]) {
              ++differing;
              break;
            }
          }
        }
        fewest = Math.min(fewest, differing);
        await new Promise((resolve) => setTimeout(resolve, 30));
      }
      assert.equal(fewest, 0, 'pixels that differ from the native screenshot');
    } finally {
      await browser.close();
      await removeProfile(profile);
    }
  });
});
