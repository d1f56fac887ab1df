// The page on a phone as on a desk, for every reader: nothing scrolls sideways at a phone's width,
// every control is big enough for a finger, the console and the families view fit a phone,
// axe-core finds no violation after an order and in step mode at a projector's, a desk's and a
// phone's size, and the screenshots of the step mode at both widths are written with the test
// output, to be seen beside the committed ones in web/.
import {deskViewport, expectNoAccessibilityViolation, explorerPatterns, explorerReady, order,
        phoneViewport, saveScreenshot, transcriptOrders, withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import {test} from 'node:test';

async function expectNoSidewaysScroll(page, label) {
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= phoneViewport.width, `${label}: the page is ${width} px wide, in a viewport of ${phoneViewport.width}`);
}

async function stepTimes(page, count) {
    for (let step = 0; step < count; step++) {
        await page.getByRole('button', {name: 'Step'}).click();
    }
}

test('at a phone\'s width nothing scrolls sideways, whatever the order and its step', () => withPage(async page => {
    await explorerReady(page);
    await page.locator('#enter:enabled').waitFor();
    await expectNoSidewaysScroll(page, 'the party waiting at its prompt');
    for (const {region, keyword} of transcriptOrders) {
        await order(page, region, keyword);
        await expectNoSidewaysScroll(page, `${region} ${keyword}`);
    }
    const callCount = await page.locator('#call-sequence li').count();
    for (let step = 1; step <= callCount; step++) {
        await stepTimes(page, 1);
        await expectNoSidewaysScroll(page, `call ${step} of the last order`);
    }
}, {viewport: phoneViewport}));

test('at a phone\'s width every control is at least 44 px each way, and the console and the families fit',
     () => withPage(async page => {
         await explorerReady(page);
         await page.locator('#enter:enabled').waitFor();
         const {keyword} = transcriptOrders[0];
         await order(page, transcriptOrders[0].region, keyword);
         await stepTimes(page, 1);
         const small = await page.evaluate(() => Array.from(
             document.querySelectorAll('button, select, input, summary, a[href]'), control => {
                 const {width, height} = control.getBoundingClientRect();
                 return width >= 44 && height >= 44 ? null : `${control.id || control.textContent.trim()}: ${Math.round(width)}x${Math.round(height)}`;
             }).filter(Boolean));
         assert.deepEqual(small, [], 'every control is a touch target of at least 44x44 CSS px');
         const overflow = await page.evaluate(() => ['console', 'families-table'].map(id => {
             const element = document.getElementById(id);
             const box = id === 'console' ? element : element.parentElement;
             return [id, box.scrollWidth <= box.clientWidth];
         }));
         assert.deepEqual(overflow, [['console', true], ['families-table', true]],
                          'the console wraps its lines, and every region\'s column fits beside the others');
     }, {viewport: phoneViewport}));

const projectorViewport = {width: 1280, height: 720};
for (const [width, viewport] of [['a projector', projectorViewport], ['a desk', deskViewport],
                                 ['a phone', phoneViewport]]) {
    test(`at ${width}'s size, axe-core finds no violation after an order and in step mode`, () =>
        withPage(async page => {
            await explorerReady(page);
            await page.locator('#enter:enabled').waitFor();
            const {regions} = await explorerPatterns(page);
            const {keyword} = transcriptOrders.at(-1);
            await order(page, regions.at(-1).name, keyword);
            await expectNoAccessibilityViolation(page, `after an order at ${width}'s size`);
            await stepTimes(page, 3);
            await expectNoAccessibilityViolation(page, `in step mode at ${width}'s size`);
        }, {viewport}));
}

test('the screenshots of the step mode at a desk and at a phone are saved with the test output',
     async () => {
         const [first] = transcriptOrders;
         // The step at the bake line: what it printed, its static function's code, and the pizza
         // holding its factory and its ingredients.
         for (const [name, viewport] of [['step-mode.png', deskViewport], ['phone.png', phoneViewport]]) {
             await withPage(async page => {
                 await explorerReady(page);
                 await order(page, first.region, first.keyword);
                 const names = await page.locator('#call-sequence code').allTextContents();
                 const bakeAt = names.findIndex(called => called.endsWith('::printBakeStep'));
                 assert.ok(bakeAt >= 0, 'the order calls printBakeStep');
                 await stepTimes(page, bakeAt + 1);
                 await saveScreenshot(page, name);
             }, {viewport});
         }
     });
