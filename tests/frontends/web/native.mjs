// The native game run headless under a script, for what the page must equal.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';

// Runs the script in a fresh data directory (holding the files given, by
// name, as bytes); gives back the files the run left there and in its
// output directory (by name, as bytes), and, read aloud, what it said
// (speech, as text).
export function runNative(play, script, files, { readAloud = false, given = {} } = {}) {
  const directory = mkdtempSync(path.join(tmpdir(), 'korindel-native-'));
  try {
    for (const [name, bytes] of Object.entries(given)) {
      writeFileSync(path.join(directory, name), Buffer.from(bytes));
    }
    const scriptFile = path.join(directory, 'run.script');
    const speechLog = path.join(directory, 'speech.log');
    writeFileSync(scriptFile, script);
    execFileSync(play, ['--headless', '--script', scriptFile, '--dir', directory, '--out', directory,
      ...(readAloud ? ['--read-aloud', '--speech-log', speechLog] : [])],
    { stdio: ['ignore', 'pipe', 'inherit'] });
    const found = {};
    for (const name of files) found[name] = readFileSync(path.join(directory, name));
    if (readAloud) found.speech = readFileSync(speechLog, 'latin1');
    return found;
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

// The pixels of a PNG as the game's screenshots write them (8-bit RGB,
// every row unfiltered): { width, height, rgb }.
export function readScreenshot(bytes) {
  let offset = 8;
  let width = 0;
  let height = 0;
  const packed = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const data = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
    } else if (type === 'IDAT') {
      packed.push(data);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(packed));
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    if (raw[y * (width * 3 + 1)] !== 0) throw new Error('a filtered row: not one of our screenshots');
    raw.copy(rgb, y * width * 3, y * (width * 3 + 1) + 1, (y + 1) * (width * 3 + 1));
  }
  return { width, height, rgb };
}
