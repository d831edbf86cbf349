// The browser game in Debian's Chromium, driven by playwright-core: the page served from
// 127.0.0.1 (run.sh starts the server and passes its address).
//
//   node game.test.mjs URL
//
// Each check prints "ok NAME" or "FAIL NAME: why"; the exit status is 1 when any failed.
import { mkdtempSync, rmSync } from 'fs';
import { createRequire } from 'module';
import { tmpdir } from 'os';
import { join } from 'path';

const require = createRequire(process.env.BC_NODE_MODULES + '/');
const { chromium } = require('playwright-core');
const url = process.argv[2];
const failures = [];
const figures = {};

function check(name, ok, why) {
  console.log(ok ? `ok ${name}` : `FAIL ${name}: ${why}`);
  if (!ok) failures.push(name);
}

// Pixels of the page as drawn (a screenshot, decoded by the page itself), in CSS pixels.
async function pixels(page, points) {
  const png = (await page.screenshot()).toString('base64');
  return page.evaluate(async ({ png, points }) => {
    const blob = await (await fetch('data:image/png;base64,' + png)).blob();
    const bitmap = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const scale = bitmap.width / window.innerWidth;
    return points.map(([x, y]) => Array.from(
      g.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data.slice(0, 3)));
  }, { png, points });
}

// A region's pixels in one string, to see whether it changed.
async function region(page, clip) {
  return (await page.screenshot({ clip })).toString('base64');
}

function near(color, want, tolerance = 24) {
  return color.every((v, i) => Math.abs(v - want[i]) <= tolerance);
}

// A page of the game in a fresh context of the browser, or (browser null) in a browser of its
// own on the profile directory options.profile, which outlives it.
async function open(browser, options, query = '') {
  const context = browser ? await browser.newContext(options)
    : await chromium.launchPersistentContext(options.profile, { ...launch, ...options,
      profile: undefined });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  const start = Date.now();
  await page.goto(url + query);
  await page.waitForFunction(() => window.bcFirstFrame !== undefined, null, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.bcFirstFrame);
  return { context, page, errors, firstFrame, loaded: Date.now() - start };
}

// Taps the game's button of that name where the page's `ui` export has it (waiting up to three
// seconds for it to show); false when it does not.
async function tap(page, name) {
  for (let i = 0; i < 30; ++i) {
    const ui = JSON.parse(await page.evaluate(() => { Module._bc_web_ui(); return Module.bcUi; }));
    const button = ui.buttons.find((b) => b.name === name && b.tap);
    if (button) {
      await page.touchscreen.tap(button.tap[0], button.tap[1]);
      return true;
    }
    await page.waitForTimeout(100);
  }
  return false;
}

const launch = {
  executablePath: process.env.BC_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
const browser = await chromium.launch(launch);
const profile = mkdtempSync(join(tmpdir(), 'burgercity-profile-'));
try {
  // A desktop-sized window at one pixel per CSS pixel: the same screen as the desktop game's
  // default window, so the city stands where it stands there.
  {
    const { context, page, errors, firstFrame } = await open(null, {
      viewport: { width: 1280, height: 720 }, hasTouch: true, profile,
    });
    figures.firstFrameMs = Math.round(firstFrame);
    await page.waitForTimeout(2500);
    figures.frameMs = await page.evaluate(() => {
      const t = window.bcFrameTimes.slice(-60).sort((a, b) => a - b);
      return { median: +t[t.length >> 1].toFixed(2), max: +t[t.length - 1].toFixed(2) };
    });
    const [grass, storage, sound, road] =
      await pixels(page, [[40, 400], [300, 200], [1241, 20], [100, 475]]);
    console.log(`  pixels: grass ${grass} storage ${storage} sound ${sound} road ${road}`);
    check('first frame: grass', grass[1] > grass[0] + 40 && grass[1] > grass[2] + 40,
      `not green: ${grass}`);
    check('first frame: the storage building', storage[1] > 120 && storage[2] > 120 &&
      storage[0] < 100, `not teal: ${storage}`);
    check('first frame: the sound button', sound[2] > 180 && sound[0] < 120,
      `not blue: ${sound}`);
    check('first frame: the road', near(road, [road[0], road[0], road[0]], 30) && road[0] < 140,
      `not grey: ${road}`);

    // The coins stand still until the chain runs. The player's taps run it: the first floor's
    // play button fills the floor, the storage's carries it off, the bank's trip brings coins.
    const coins = { x: 56, y: 12, width: 90, height: 40 };
    const floorCount = { x: 594, y: 426, width: 24, height: 26 };
    const storageCount = { x: 340, y: 285, width: 46, height: 34 };
    const before = await region(page, coins);
    await page.waitForTimeout(1500);
    check('coins stand still before the taps', (await region(page, coins)) === before,
      'the coin text changed without a tap');
    async function changes(clip, seconds) {
      const was = await region(page, clip);
      const deadline = Date.now() + seconds * 1000;
      while (Date.now() < deadline) {
        await page.waitForTimeout(250);
        if ((await region(page, clip)) !== was) return true;
      }
      return false;
    }
    const floorStart = Date.now();
    const floorWatch = changes(floorCount, 20);
    await page.touchscreen.tap(760, 350);
    check('a tap on the first floor\'s play button fills the floor', await floorWatch,
      'the floor\'s count did not change within 20 s');
    figures.floorTapMs = Date.now() - floorStart;
    await page.waitForTimeout(1000);
    const storageWatch = changes(storageCount, 30);
    await page.touchscreen.tap(370, 250);
    check('a tap on the storage carries the burgers off', await storageWatch,
      'the storage\'s count did not change within 30 s');
    const coinsWatch = changes(coins, 30);
    await page.touchscreen.tap(380, 640);
    check('the bank\'s trip brings coins', await coinsWatch,
      'the coin text did not change within 30 s of the bank\'s tap');
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/desktop.png' });

    // The settings from the gear under the counters: their share button puts the store's
    // address on the page's clipboard, where the game reads it back; a paste into the page
    // replaces it (so a save copied elsewhere can be imported). Escape closes the settings.
    await page.touchscreen.tap(37, 117);
    await page.waitForTimeout(800);
    await page.touchscreen.tap(756, 457);
    const copied = await page.waitForFunction(() => typeof Module.bcClipboard === 'string', null,
      { timeout: 5000 }).then(() => page.evaluate(() => Module.bcClipboard), () => '');
    check('share puts the store link on the page\'s clipboard', copied.startsWith('https://'),
      `the clipboard holds '${copied}'`);
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'burgercity-export 1');
      document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data }));
    });
    const pasted = await page.evaluate(() => Module.bcClipboard);
    check('a paste into the page reaches the game\'s clipboard', pasted === 'burgercity-export 1',
      `the clipboard holds '${pasted}'`);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);

    // The save survives a reload: the page hidden (as a tab closed or switched away) pauses the
    // game, which saves, and the data directory is written to IndexedDB.
    const written = await page.evaluate(() => Module.bcWritten || 0);
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    await page.waitForFunction((n) => (Module.bcWritten || 0) > n && !Module.bcWriting, written,
      { timeout: 10000 });
    check('no console errors (desktop size)', errors.length === 0, errors.join(' | '));

    // Offline: the service worker has kept the site, so a reload without the network starts
    // the game, and from the save.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      { timeout: 10000 });
    await context.setOffline(true);
    const reloadStart = Date.now();
    await page.reload();
    const offlineStart = await page.waitForFunction(() => window.bcFirstFrame !== undefined, null,
      { timeout: 30000 }).then(() => true, () => false);
    check('offline: a reload starts the game', offlineStart,
      `no frame within 30 s (${Date.now() - reloadStart} ms)`);
    await page.waitForTimeout(500);
    const cache = await page.evaluate(() => caches.keys());
    check('offline: one cache, named by the version', cache.length === 1 &&
      /^burgercity-[0-9a-f]{16}$/.test(cache[0]), JSON.stringify(cache));
    check('the save survives the reload: the coins are not the new game\'s',
      (await region(page, coins)) !== before, 'the coin text is the new game\'s again');
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/reloaded.png' });
    await context.close();

    // The browser closed and opened again on the same profile: the save is still there.
    const again = await open(null, { viewport: { width: 1280, height: 720 }, profile });
    await again.page.waitForTimeout(500);
    check('the save survives a closed and reopened browser',
      (await region(again.page, coins)) !== before, 'the coin text is the new game\'s again');
    check('no console errors (reopened)', again.errors.length === 0, again.errors.join(' | '));
    await again.context.close();
  }

  // The 3D view draws its lit city: the same places differ from the 2D view's.
  // Models that stand still once the camera rests and that no walker crosses: the big house on
  // the left (its roof), the blue house, the storage's awning and the big house's brown wall.
  const places3d = [[150, 550], [1050, 60], [300, 212], [230, 600]];
  let start3d;
  {
    const { context, page, errors } = await open(browser, { viewport: { width: 1280, height: 720 } },
      '?view=3d');
    await page.waitForTimeout(500);
    const [grass3d, storage3d] = await pixels(page, [[40, 400], [300, 200]]);
    console.log(`  3D pixels: ${grass3d} ${storage3d}`);
    check('3D: the city differs from the 2D one at the storage', !near(storage3d, [46, 186, 178], 30),
      `the 2D storage's colour: ${storage3d}`);
    await page.waitForTimeout(2000);
    start3d = await pixels(page, places3d);
    console.log(`  3D models at rest: ${start3d.join(' ')}`);
    const [, , awning, wall] = start3d;
    check('3D: the models are drawn (a brown wall, a blue awning)',
      wall[0] > wall[1] + 20 && wall[1] > wall[2] + 15 && awning[2] > awning[0] + 40,
      `wall ${wall}, awning ${awning}`);
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/3d.png' });
    check('no console errors (3D)', errors.length === 0, errors.join(' | '));
    await context.close();
  }

  // A first visit in 2D fetches no models. The settings' 3D button fetches them (held back here
  // a moment, as a slow network would) and only then builds the city in 3D, drawn as a start in
  // 3D draws it; a reload comes back in the stored 3D choice, with the models.
  {
    const { context, page, errors } = await open(browser,
      { viewport: { width: 1280, height: 720 }, hasTouch: true });
    const models = 'burgercity-models';
    const state = () => page.evaluate((name) => Module.bcPackages[name], models);
    check('2D: no models fetched', (await state()) === undefined, String(await state()));
    await page.evaluate(() => {
      const load = Module.bcLoadPackage;
      Module.bcLoadPackage = (name, done) => setTimeout(() => load(name, done), 1000);
    });
    const tapped = await tap(page, 'settings') && await tap(page, 'presentation:3d');
    check('the settings\' 3D button is there', tapped, 'a button was not found');
    const came = await page.waitForFunction((name) => Module.bcPackages[name] === 'here', models,
      { timeout: 15000 }).then(() => true, () => false);
    check('switching to 3D fetches the models', came, String(await state()));
    await page.waitForTimeout(1500);
    await page.keyboard.press('Escape');  // the settings, which the switch opened again
    await page.waitForTimeout(2000);
    const switched = await pixels(page, places3d);
    console.log(`  switched to 3D: ${switched.join(' ')}`);
    const asStart = (drawn) => drawn.every((color, i) => near(color, start3d[i], 20));
    check('switching to 3D draws the models as a start in 3D does', asStart(switched),
      `${switched.join(' ')} against ${start3d.join(' ')}`);
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/switched-3d.png' });

    const written = await page.evaluate(() => Module.bcWritten || 0);
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    await page.waitForFunction((n) => (Module.bcWritten || 0) > n && !Module.bcWriting, written,
      { timeout: 10000 });
    await page.reload();
    await page.waitForFunction(() => window.bcFirstFrame !== undefined, null, { timeout: 30000 });
    await page.waitForTimeout(2500);
    const reloaded = await pixels(page, places3d);
    console.log(`  reloaded in 3D: ${reloaded.join(' ')}`);
    check('a reload in the stored 3D choice draws the models', asStart(reloaded),
      `${reloaded.join(' ')} against ${start3d.join(' ')}`);
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/reloaded-3d.png' });
    check('no console errors (switching to 3D)', errors.length === 0, errors.join(' | '));
    await context.close();
  }

  // Without the network and the models never fetched, the 3D button leaves the game in 2D and
  // says so on the message line; the stored choice stays 2D.
  {
    const { context, page, errors } = await open(browser,
      { viewport: { width: 1280, height: 720 }, hasTouch: true });
    const places2d = [[40, 400], [300, 200], [1241, 20]];  // grass, storage, sound button
    const before = await pixels(page, places2d);
    await context.setOffline(true);
    const tapped = await tap(page, 'settings') && await tap(page, 'presentation:3d');
    const failed = await page.waitForFunction(
      () => Module.bcPackages['burgercity-models'] === 'failed', null, { timeout: 15000 })
      .then(() => true, () => false);
    await page.waitForTimeout(500);
    check('without the models the 3D button fails to fetch them', tapped && failed,
      tapped ? 'the fetch did not fail' : 'a button was not found');
    await page.keyboard.press('Escape');
    await page.waitForTimeout(800);
    const after = await pixels(page, places2d);
    check('without the models the city is the 2D one', after.every((c, i) => near(c, before[i], 20)),
      `${after.join(' ')} against ${before.join(' ')}`);
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/no-models.png' });
    const unexpected = errors.filter((e) => !/burgercity-models|Failed to load resource/.test(e));
    check('no console errors but the failed fetch (no models)', unexpected.length === 0,
      unexpected.join(' | '));
    await context.close();
  }

  // Every language draws its texts: the storage's level label differs from the English one
  // (and from the ground: something is drawn there).
  {
    const label = { x: 400, y: 76, width: 110, height: 30 };
    const shots = {};
    for (const lang of ['en', 'ru', 'fr', 'de', 'uk', 'ar', 'zh-tw', 'zh-cn', 'ja', 'hi', 'it',
      'es', 'ko']) {
      const { context, page, errors } = await open(browser,
        { viewport: { width: 1280, height: 720 } }, `?lang=${lang}`);
      await page.waitForTimeout(300);
      shots[lang] = await region(page, label);
      await page.screenshot({ path: `${process.env.BC_BROWSER_OUT}/lang-${lang}.png` });
      if (errors.length) check(`${lang}: no console errors`, false, errors.join(' | '));
      await context.close();
    }
    const same = Object.keys(shots).filter((l) => l !== 'en' && shots[l] === shots.en);
    check('every language draws its own texts', same.length === 0,
      `the same as English: ${same.join(' ')}`);

    // A first visit in English fetches no other script's fonts. Switching to Japanese fetches
    // its fonts (held back here a moment, as a slow network would): until they are there the
    // game stays in English, then draws Japanese as a start in Japanese does. The service
    // worker keeps them, so an offline reload starts in Japanese.
    const { context, page, errors } = await open(browser,
      { viewport: { width: 1280, height: 720 }, hasTouch: true });
    const cjk = 'burgercity-fonts-cjk';
    const packages = () => page.evaluate(() => JSON.stringify(Module.bcPackages));
    check('English: no other script\'s fonts fetched', (await packages()) === '{}',
      await packages());
    const tapButton = (name) => tap(page, name);
    await page.evaluate(() => {
      const load = Module.bcLoadPackage;
      Module.bcLoadPackage = (name, done) => setTimeout(() => load(name, done), 1500);
    });
    const tapped = await tapButton('settings') && await tapButton('language') &&
      await tapButton('language:Japanese');
    check('the language choice\'s Japanese button is there', tapped, 'a button was not found');
    await page.waitForTimeout(600);
    await page.keyboard.press('Escape');  // the settings, where the choice went back to
    await page.waitForTimeout(400);
    check('switching to Japanese: English stays until its fonts are there',
      (await region(page, label)) === shots.en, `fetched: ${await packages()}`);
    const came = await page.waitForFunction((name) => Module.bcPackages[name] === 'here', cjk,
      { timeout: 10000 }).then(() => true, () => false);
    check('switching to Japanese fetches its fonts', came, await packages());
    await page.waitForTimeout(500);
    const switched = await region(page, label);
    check('switching to Japanese draws it as a start in Japanese does', switched === shots.ja,
      switched === shots.en ? 'still English' : 'not as the start in Japanese');
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/switched-ja.png' });

    const kept = await page.waitForFunction(async (name) => {
      for (const key of await caches.keys())
        if (await (await caches.open(key)).match(name + '.data')) return true;
      return false;
    }, cjk, { timeout: 10000, polling: 250 }).then(() => true, () => false);
    check('the service worker keeps the Japanese fonts', kept, 'not in the cache');
    const written = await page.evaluate(() => Module.bcWritten || 0);
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    await page.waitForFunction((n) => (Module.bcWritten || 0) > n && !Module.bcWriting, written,
      { timeout: 10000 });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
      { timeout: 10000 });
    await context.setOffline(true);
    await page.reload();
    const offline = await page.waitForFunction(() => window.bcFirstFrame !== undefined, null,
      { timeout: 30000 }).then(() => true, () => false);
    await page.waitForTimeout(300);
    check('offline: a reload in Japanese starts in Japanese',
      offline && (await region(page, label)) === shots.ja,
      offline ? `fetched: ${await packages()}` : 'no frame within 30 s');
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/offline-ja.png' });
    check('no console errors (switching to Japanese)', errors.length === 0, errors.join(' | '));
    await context.close();
  }

  // A phone in portrait: 390 x 844 CSS pixels at three device pixels each, with the safe area
  // of a phone with a notch and a home bar where the browser can be told of one.
  {
    const { context, page, errors } = await open(browser, {
      viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true,
    });
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    const emulated = await context.newCDPSession(page)
      .then((cdp) => cdp.send('Emulation.setSafeAreaInsetsOverride', { insets }))
      .then(() => true, () => false);
    console.log(`  phone: safe area ${emulated ? JSON.stringify(insets) : 'not emulated'}`);
    await page.waitForTimeout(500);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      // The safe area as the page's CSS sees it.
      const probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;top:env(safe-area-inset-top,0px);' +
        'left:env(safe-area-inset-left,0px);right:env(safe-area-inset-right,0px);' +
        'bottom:env(safe-area-inset-bottom,0px)';
      document.body.appendChild(probe);
      const safe = probe.getBoundingClientRect();
      probe.remove();
      return { width: c.width, height: c.height, x: r.x, y: r.y, cssWidth: r.width,
        cssHeight: r.height, dpr: window.devicePixelRatio,
        safe: { x: safe.x, y: safe.y, width: safe.width, height: safe.height } };
    });
    console.log(`  phone canvas: ${JSON.stringify(canvas)}`);
    const safe = canvas.safe;
    check('phone: the canvas fills the safe area',
      Math.abs(canvas.x - safe.x) < 1 && Math.abs(canvas.y - safe.y) < 1 &&
      Math.abs(canvas.cssWidth - safe.width) < 1 && Math.abs(canvas.cssHeight - safe.height) < 1,
      JSON.stringify(canvas));
    check('phone: the canvas has the device\'s pixels',
      canvas.width === Math.round(canvas.cssWidth * 3) &&
      canvas.height === Math.round(canvas.cssHeight * 3), JSON.stringify(canvas));

    // The game's own account of its buttons (the `ui` line, boxes in canvas pixels from the
    // top left): each one under `prefix` inside the canvas and at least 44 CSS pixels tall.
    async function buttons(prefix) {
      const line = await page.evaluate(() => { Module._bc_web_ui(); return Module.bcUi; });
      const ui = JSON.parse(line);
      return { ui, list: ui.buttons.filter((b) => b.path.startsWith(prefix) && b.rect) };
    }
    function fingerSized(what, list) {
      const bad = list.filter(({ rect: [x, y, w, h] }) => h / canvas.dpr < 44 || x < 0 || y < 0 ||
        x + w > canvas.width + 0.5 || y + h > canvas.height + 0.5);
      const heights = list.map((b) => `${b.name || b.path} ${(b.rect[3] / canvas.dpr).toFixed(1)}`);
      console.log(`  ${what}: ${heights.join(', ')} CSS px tall`);
      check(`phone: ${what}: every button inside the screen and at least 44 CSS px tall`,
        list.length > 0 && bad.length === 0,
        list.length ? `not so: ${JSON.stringify(bad)}` : 'no buttons');
    }
    const hud = await buttons('');
    hud.list = hud.list.filter((b) => b.path.startsWith('Hud/'));
    fingerSized('the head-up display', hud.list);
    check('phone: the head-up display has its sound, chip case and shop buttons',
      ['sound', 'case', 'shop'].every((n) => hud.list.some((b) => b.name === n)),
      JSON.stringify(hud.list.map((b) => b.name)));
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/phone.png' });

    // A tap on the first floor's green arrow opens its upgrade window.
    const arrow = hud.ui.buttons.find((b) => b.name === 'upgrade:floor:1');
    check('phone: the first floor\'s arrow is on the screen', arrow && arrow.tap,
      JSON.stringify(arrow));
    await page.touchscreen.tap(canvas.x + arrow.tap[0] / canvas.dpr,
      canvas.y + arrow.tap[1] / canvas.dpr);
    let upgrade = { ui: { stack: [] }, list: [] };
    for (let i = 0; i < 20 && !upgrade.ui.stack.includes('UpgradeFloor'); ++i) {
      await page.waitForTimeout(100);
      upgrade = await buttons('Windows/');
    }
    check('phone: a tap on the first floor\'s arrow opens its upgrade window',
      upgrade.ui.stack.includes('UpgradeFloor'), JSON.stringify(upgrade.ui.stack));
    await page.waitForTimeout(400);  // the window's opening has run
    upgrade = await buttons('Windows/');
    fingerSized('the upgrade window', upgrade.list);
    check('phone: the upgrade window has its steps, its upgrade and its close button',
      ['step:1', 'step:-1', 'upgradeBtn', 'back'].every((n) => upgrade.list.some((b) => b.name === n)),
      JSON.stringify(upgrade.list.map((b) => b.name)));
    await page.screenshot({ path: process.env.BC_BROWSER_OUT + '/phone-upgrade.png' });
    check('no console errors (phone)', errors.length === 0, errors.join(' | '));
    await context.close();
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`figures: ${JSON.stringify(figures)}`);
process.exit(failures.length ? 1 : 0);
