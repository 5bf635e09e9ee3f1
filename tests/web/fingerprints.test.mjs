// The same runs on every build: the level checker of the browser build (compiled with
// emscripten, run on node) and the desktop's play every level's reference bridges, and each
// run's outcome, stars, step of the outcome and hash of the cars' final placement bits must
// agree (docs/determinism.md). `node --test` here, after scripts/web and scripts/test.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { promisify } from 'node:util';

const root = resolve(import.meta.dirname, '../..');
const desktop = resolve(root, process.env.TRESTLE_DESKTOP || 'build/trestle');
const browser = resolve(root, 'build-web/trestle_node.js');
const run = promisify(execFile);

// The node build finds its data file beside it, through the working folder.
async function fingerprints(command, args, cwd) {
  const { stdout } = await run(command, [...args, '--run-fingerprints'],
    { cwd, maxBuffer: 1 << 24, env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return stdout.split('\n').filter((line) => line.startsWith('level '));
}

test('every reference bridge runs to the same bits on the desktop and in the browser build', async () => {
  assert.ok(existsSync(desktop), `${desktop}: build the desktop program first (scripts/test)`);
  const [mine, theirs] = await Promise.all([
    fingerprints(desktop, ['--scene', resolve(root, 'assets/scene/main.json')], root),
    fingerprints(process.execPath, [browser], resolve(root, 'build-web')),
  ]);
  assert.ok(mine.length >= 32, `the desktop checker printed ${mine.length} runs`);
  const differ = mine.map((line, i) => [line, theirs[i]]).filter(([a, b]) => a !== b);
  assert.deepEqual(differ.map(([a, b]) => `desktop ${a}\nbrowser ${b}`), [], 'runs that differ');
  assert.equal(theirs.length, mine.length);
});
