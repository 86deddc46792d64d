// Starts what the browser tests need: a small web server for the site on
// this machine's loopback address, and Debian's Chromium, headless, with a
// profile of its own that the caller may keep across a browser restart.
import { createServer } from 'node:http';
import { readFile, mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of a folder as a plain static host does: no special
// headers. offline(true) takes it off the network: every request is cut.
export async function serveSite(siteDirectory) {
  let cut = false;
  const server = createServer(async (request, response) => {
    if (cut) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(siteDirectory, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(siteDirectory)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    offline: (off) => { cut = off; },
    close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
  };
}

export async function newProfile() {
  return mkdtemp(path.join(tmpdir(), 'korindel-chromium-'));
}

export async function removeProfile(profile) {
  await rm(profile, { recursive: true, force: true });
}

// Sets the profile's browser to keep no site data (no cookies, no
// storage), as a parent may have it; before the browser starts.
export async function blockSiteData(profile) {
  await mkdir(path.join(profile, 'Default'), { recursive: true });
  await writeFile(path.join(profile, 'Default', 'Preferences'), JSON.stringify({
    profile: { default_content_setting_values: { cookies: 2 } },
  }));
}

export async function launchBrowser(profile, extraArguments = []) {
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--autoplay-policy=no-user-gesture-required', ...extraArguments,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.KORINDEL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir: profile,
    dumpio: !!process.env.KORINDEL_BROWSER_LOG,
  });
}

// Opens the game's page and waits until the game has started (or was
// refused, for a second tab): true when it runs.
export async function openGame(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(url);
  const running = await page.evaluate(() => window.korindel.started);
  return { page, running };
}

// Opens the page (or loads it again) until the game runs: a closed tab's
// sitting ends a moment after the browser says the tab is closed.
export async function openOnceFree(page, url) {
  const start = Date.now();
  for (let first = true; ; first = false) {
    if (first && url) await page.goto(url); else await page.reload();
    if (await page.evaluate(() => window.korindel.started)) return;
    if (Date.now() - start > kPatienceMs) {
      throw new Error('the game never started: is another tab still open?');
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The screen's 25 rows as text.
export function screenText(page) {
  return page.evaluate(() => window.korindel.screenText());
}

// Waits until the screen shows the text, or fails after timeout_ms.
// How long a test waits for what it is waiting for: generous, so that a
// loaded machine makes a test slower, never red.
export const kPatienceMs = 60000;

// What check() gives once it gives something, looking every pollMs; null
// when kPatienceMs passed first.
export async function waitUntil(check, pollMs = 25) {
  for (const start = Date.now(); Date.now() - start < kPatienceMs;) {
    const found = await check();
    if (found) return found;
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
  return null;
}

export async function waitForScreen(page, text, timeoutMs = kPatienceMs) {
  await page.waitForFunction((wanted) => window.korindel.screenText().includes(wanted),
    { timeout: timeoutMs, polling: 20 }, text);
}
