// The step mode: every order of the run, call by call, held to the golden call record that this
// test reads itself, to the classic sources it names, and to the golden transcript; by keyboard,
// and in view at a projector's, a desk's and a phone's size at every step.
import {callTrace, explorerReady, focusedId, order, phoneViewport, sourceDir, transcriptRequests,
        withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

// The record's calls, each with its depth, name, arguments, return, source line and what it wrote
// itself; and the run's orders: each from a call of orderPizza to the last call before the next one
// at the same depth or above, so with the describe that follows it.
const recordedOrders = [];
{
    const calls = [];
    const open = [];
    const callLine = /^( *)((?:\(anonymous namespace\)::)?[^(]+)\((.*)\)(?: = (.*))?( \{|;)(?: \/\* (.+):(\d+) \*\/)?$/;
    for (const line of callTrace.split('\n')) {
        const end = /^ *\}(?: = (.*);)? \/\* .* \*\/$/.exec(line);
        const call = callLine.exec(line);
        if (line.startsWith('#') || line.trim() === '') {
            continue;
        }
        if (end !== null) {
            open.pop().returned = end[1] ?? null;
        } else if (call[2] === 'std::operator<<') {
            open.at(-1).printed += call[3].replace(/^"|"s?$/g, '').replaceAll('\\n', '\n');
        } else if (call[2] === 'std::ostream::operator<<') {
            open.at(-1).printed += call[3] === 'std::endl' ? '\n' : '';
        } else {
            const made = {depth: call[1].length / 2, name: call[2], arguments: call[3], returned: call[4] ?? null,
                          source: call[6] === undefined ? null : `${call[6]}:${call[7]}`, printed: ''};
            calls.push(made);
            if (call[5] === ' {') {
                open.push(made);
            }
        }
    }
    calls.forEach((call, index) => {
        if (call.name === 'PizzaShop::orderPizza') {
            let end = index + 1;
            while (end < calls.length && calls[end].depth >= call.depth &&
                   !(calls[end].depth === call.depth && calls[end].name === call.name)) {
                end++;
            }
            recordedOrders.push(calls.slice(index, end).map(made => ({...made, depth: made.depth - call.depth})));
        }
    });
}

// The order's keyword and what it gave, as its orderPizza's record has them: "0" for no pizza.
const keywordOf = ([orderPizza]) => /"(\w+)"s\)?$/.exec(orderPizza.arguments)?.[1];
const noPizza = '0';

// Each order of the record, in the record's order, is the transcript's request at the same place:
// its keyword, its step lines, and a pizza served where the record's orderPizza returned one.
test('the record holds one order for each request of the transcript, with its step lines and its pizza or none', () => {
    recordedOrders.forEach((calls, index) => {
        const request = transcriptRequests[index];
        const label = `the record's order ${index + 1}, ${keywordOf(calls)}`;
        assert.ok(request, `${label}: the transcript has no request of its own for it`);
        assert.equal(keywordOf(calls), request.keyword, label);
        assert.equal(calls.map(call => call.printed).join(''), request.steps, `${label}: its step lines`);
        assert.equal(calls[0].returned === noPizza, request.description === null,
                     `${label}: orderPizza returned ${calls[0].returned}; the transcript ` +
                     (request.description === null ? 'serves no pizza' : `serves ${request.description}`));
    });
    assert.equal(recordedOrders.length, transcriptRequests.length, 'the transcript asks for more orders than the record holds');
});

// The calls the page lists for the order shown: each call's depth and name.
function listedCalls(page) {
    return page.evaluate(() => Array.from(document.querySelectorAll('#call-sequence li'), item => {
        let depth = 0;
        for (let list = item.parentElement; list.id !== 'call-sequence'; list = list.parentElement.parentElement) {
            depth++;
        }
        return {depth, name: item.querySelector(':scope > .call-line code').textContent};
    }));
}

// What the step mode shows now.
function shownStep(page) {
    return page.evaluate(() => {
        const text = id => document.getElementById(id).textContent;
        return {
            current: Array.from(document.querySelectorAll('#call-sequence [aria-current="step"]'),
                                item => Number(item.dataset.step)),
            position: text('step-position'),
            status: text('step-status'),
            live: document.getElementById('step-status').getAttribute('aria-live'),
            callee: text('step-callee'),
            object: text('step-object'),
            arguments: text('step-arguments'),
            returned: text('step-returned'),
            role: text('step-role'),
            printed: document.getElementById('step-printed').hidden ? '' : text('step-printed'),
            codeCaption: text('code-caption'),
            recorded: document.querySelector('#code-lines .recorded')?.textContent ?? null,
            objects: Array.from(document.querySelectorAll('#objects-list > li'), card => ({
                label: card.querySelector('strong').textContent,
                role: card.querySelector('.role').textContent,
                holds: Array.from(card.querySelectorAll('.holds li'), held => held.textContent),
            })),
            calleeBox: Array.from(document.querySelectorAll('#picture g.callee'), box => box.dataset.class),
            stepEnabled: !document.getElementById('step').disabled,
            previousEnabled: !document.getElementById('step-previous').disabled,
            restartEnabled: !document.getElementById('step-restart').disabled,
        };
    });
}

// The record's objects in a call's arguments: "#3 CheesePizza", each with its class if it has one.
const objectsIn = text => Array.from(text.matchAll(/#\d+(?: [A-Za-z_]\w*)?/g), ([object]) => object);

// A source line of the record, as the classic file has it; and a constructor's code, from that
// line to the end of its body.
function sourceLines(source) {
    const [file, line] = source.split(':');
    return fs.readFileSync(path.join(sourceDir, file), 'utf8').split('\n').slice(Number(line) - 1);
}
const sourceLine = source => sourceLines(source)[0];
const constructorCode = source => /^[^]*?\{[^{}]*\}/.exec(sourceLines(source).join('\n'))?.[0] ?? '';

test('every order of the run steps through the record\'s calls: objects, arguments, returns, code and what each printed',
     () => withPage(async page => {
         await explorerReady(page);
         for (const [index, calls] of recordedOrders.entries()) {
             const expected = transcriptRequests[index];
             const label = `${expected.region} ${expected.keyword}`;
             await order(page, expected.region, expected.keyword);
             assert.deepEqual(await listedCalls(page), calls.map(({depth, name}) => ({depth, name})),
                              `${label}: the record's calls, nested as it nests them`);
             for (const [at, call] of calls.entries()) {
                 await page.getByRole('button', {name: 'Step'}).click();
                 const seen = await shownStep(page);
                 const which = `${label}, call ${at + 1}, ${call.name}`;
                 assert.deepEqual(seen.current, [at], which);
                 assert.equal(seen.callee, call.name, which);
                 const [first, ...rest] = objectsIn(call.arguments);
                 // The objects that the call receives, and the one it runs on, as the record names
                 // them; a static function runs on none, whatever uftrace read as its first argument.
                 if (seen.object.startsWith('no object')) {
                     assert.equal(seen.arguments, call.arguments === '' ? 'none' : call.arguments, which);
                 } else {
                     assert.ok(seen.object.endsWith(first), `${which}: on ${first}: ${seen.object}`);
                     assert.deepEqual(objectsIn(seen.arguments), rest, `${which}: its arguments`);
                 }
                 if (call.returned === noPizza && /\*\s*[\w:]+\(/.test(sourceLine(call.source))) {
                     assert.match(seen.returned, /^no \w+: a null pointer/, `${which}: what it returned`);
                     // The step says plainly that the order has no pizza.
                     if (/::(makePizza|orderPizza)$/.test(call.name)) {
                         assert.match(seen.role, /no pizza/, `${which}: its role`);
                     }
                 } else {
                     assert.equal(seen.returned, call.returned ?? 'nothing', `${which}: what it returned`);
                 }
                 assert.equal(seen.printed, call.printed, `${which}: what it printed`);
                 assert.notEqual(seen.role, '', `${which}: its role`);
                 if (call.source === null) {
                     assert.match(seen.codeCaption, /has no line of its own/, which);
                 } else {
                     assert.ok(seen.codeCaption.startsWith(call.source), `${which}: ${seen.codeCaption}`);
                     assert.equal(seen.recorded.replace(/^\d+/, ''), sourceLine(call.source) || ' ',
                                  `${which}: the recorded line, marked`);
                 }
             }
             const pizza = calls[0].returned;
             // At the order's end: its pizza holds the factory that its constructor received, in the
             // field that the constructor's code sets, and every ingredient that factory made for it.
             const seen = await shownStep(page);
             if (pizza === noPizza) {
                 assert.deepEqual(seen.objects.filter(object => object.role.includes('ConcreteProduct (Factory Method)')),
                                  [], `${label}: no pizza among the objects alive`);
                 continue;
             }
             const construction = calls.find(call => call.name.endsWith(`::${pizza.split(' ')[1]}`) &&
                                                     call.arguments.startsWith(`${pizza},`));
             const [, factory] = objectsIn(construction.arguments);
             const card = seen.objects.find(object => object.label === pizza);
             assert.ok(card, `${label}: ${pizza} is among the objects alive`);
             // Its roles, and its ingredients', whether the roles table lists the class or not.
             assert.match(card.role, /ConcreteProduct \(Factory Method\), Client \(Abstract Factory\)/,
                          `${label}: ${pizza}'s roles`);
             const factoryHeld = card.holds.find(held => held.endsWith(` → ${factory}`));
             assert.ok(factoryHeld, `${label}: ${pizza} holds ${factory}: ${card.holds}`);
             assert.match(constructorCode(construction.source), new RegExp(`\\b${factoryHeld.split(' ')[0]}\\(`),
                          `${label}: the field ${factoryHeld} is one that ${construction.name} sets`);
             const ingredients = calls.filter(call => objectsIn(call.arguments)[0] === factory &&
                                                      call.depth === 2 && call.returned !== null)
                                     .map(call => call.returned);
             assert.ok(ingredients.length > 0, `${label}: the factory made the ingredients`);
             for (const ingredient of ingredients) {
                 assert.ok(card.holds.some(held => held.endsWith(`→ ${ingredient}`)),
                           `${label}: ${pizza} holds ${ingredient}: ${card.holds}`);
                 // An array of veggies, which no constructor of the program made, has no class.
                 if (ingredient.includes(' ')) {
                     assert.equal(seen.objects.find(object => object.label === ingredient)?.role,
                                  'ConcreteProduct (Abstract Factory)', `${label}: ${ingredient}'s role`);
                 }
             }
         }
     }));

test('the first order is stepped through by keyboard alone: Step, Previous and Back to the start',
     () => withPage(async page => {
         await explorerReady(page);
         const [first] = transcriptRequests;
         const calls = recordedOrders[0];
         await order(page, first.region, first.keyword);
         await page.getByRole('button', {name: 'Order'}).focus();
         await page.keyboard.press('Tab');
         assert.equal(await focusedId(page), 'step', 'Tab goes from Order to Step');
         let seen = await shownStep(page);
         assert.deepEqual(seen.current, [], 'at the start, no call is current');
         assert.equal(seen.live, 'polite');
         assert.match(seen.status, new RegExp(`: ${calls.length} calls\\. Step goes to the first\\.$`));
         assert.deepEqual([seen.previousEnabled, seen.restartEnabled], [false, false]);
         for (const [at, call] of calls.entries()) {
             await page.keyboard.press(at % 2 === 0 ? 'Enter' : 'Space');
             seen = await shownStep(page);
             assert.deepEqual(seen.current, [at], `call ${at + 1}`);
             assert.ok(seen.status.startsWith(`Call ${at + 1} of ${calls.length}: ${call.name} on `), seen.status);
             assert.equal(seen.position, `The ${first.region} "${first.keyword}" order: call ${at + 1} of ${calls.length}`);
             if (call.printed !== '') {
                 assert.ok(seen.status.includes(call.printed.trim().split('\n')[0].trim()),
                           `call ${at + 1}: the live region says what it printed: ${seen.status}`);
             }
             assert.equal(await focusedId(page), at === calls.length - 1 ? 'step-previous' : 'step',
                          `call ${at + 1}: the focus stays on an enabled button`);
         }
         assert.equal(seen.stepEnabled, false, 'at the last call, there is no next one');
         assert.match(seen.status, /That is the order's last call\.$/);
         await page.keyboard.press('Enter');
         assert.deepEqual((await shownStep(page)).current, [calls.length - 2], 'Previous goes back one call');
         await page.keyboard.press('Shift+Tab');
         assert.equal(await focusedId(page), 'step');
         await page.keyboard.press('Tab');
         await page.keyboard.press('Tab');
         assert.equal(await focusedId(page), 'step-restart');
         await page.keyboard.press('Enter');
         seen = await shownStep(page);
         assert.deepEqual(seen.current, [], 'back at the start');
         assert.deepEqual(seen.calleeBox, []);
         assert.equal(await focusedId(page), 'step', 'Step takes the focus back');
         await page.keyboard.press('Space');
         assert.deepEqual((await shownStep(page)).current, [0], 'and steps from the first call again');
     }));

// The call, what it printed and its code, within the window: for each, its top and bottom against
// the window's height.
function outOfView(page, parts) {
    return page.evaluate(selectors => selectors.flatMap(selector => {
        const element = document.querySelector(selector);
        if (element === null || element.hidden || element.getClientRects().length === 0) {
            return [];
        }
        const {top, bottom} = element.getBoundingClientRect();
        return top >= 0 && bottom <= window.innerHeight ? [] : [`${selector} at ${Math.round(top)}..${Math.round(bottom)} of ${window.innerHeight}`];
    }), parts);
}

const inView = ['#step-callee', '#current-call', '#step-printed', '#code-caption', '#code-lines .recorded'];
for (const [name, viewport, parts] of [['a projector', {width: 1280, height: 720}, [...inView, '#objects']],
                                       ['a desk', {width: 1280, height: 800}, [...inView, '#objects']],
                                       ['a phone', phoneViewport, inView]]) {
    test(`at ${name}'s size, the current call, its code and what it printed are in view at every step`,
         () => withPage(async page => {
             await explorerReady(page);
             const [first] = transcriptRequests;
             await order(page, first.region, first.keyword);
             for (let at = 0; at < recordedOrders[0].length; at++) {
                 await page.getByRole('button', {name: 'Step'}).click();
                 assert.deepEqual(await outOfView(page, parts), [], `call ${at + 1} of the first order`);
             }
             if (viewport === phoneViewport) {
                 await page.getByRole('link', {name: 'Objects'}).click();
                 assert.deepEqual(await outOfView(page, ['#objects-heading']), [], 'the objects, one tap away');
             }
         }, {viewport}));
}

test('a keyword that the run never ordered has no calls to step through', () => withPage(async page => {
    await explorerReady(page);
    const [first] = transcriptRequests;
    await order(page, first.region, first.keyword.toUpperCase());
    const seen = await shownStep(page);
    assert.deepEqual(await listedCalls(page), []);
    assert.match(seen.status, /^The recorded run made no .* order: there are no calls to step through\.$/);
    assert.deepEqual([seen.stepEnabled, seen.previousEnabled, seen.restartEnabled], [false, false, false]);
}));
