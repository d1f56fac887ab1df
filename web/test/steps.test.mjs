// The step mode: one order, call by call, held to the golden call trace that this test reads
// itself, to the golden transcript, and to the classes that the explorer's order view shows.
import {callTrace, explorerPatterns, explorerReady, focusedId, order, shortName, transcriptOrders,
        withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import {test} from 'node:test';

// A name as the page shows it: uftrace's replay ends the name of a function that returns a
// std::string of the C++11 ABI with "::cxx11", and names the unnamed namespace _GLOBAL__N_1.
const asCpp = traced =>
    traced.replace(/::cxx11$/, '').replace(/\b_GLOBAL__N_\d+\b/g, '(anonymous namespace)');

// The trace's calls, in the order of the run, each with its depth (two spaces a level) and its
// caller, and the run's orders: each from a call of PizzaShop::orderPizza to the last call before
// the next one at the same depth or above, so with the describe that follows it.
const tracedOrders = [];
{
    const calls = [];
    const open = [];
    for (const line of callTrace.split('\n')) {
        const call = /^( *)(\S.*)\(\)( \{|;)$/.exec(line);
        if (call !== null) {
            const depth = call[1].length / 2;
            open.length = depth;
            calls.push({depth, name: asCpp(call[2]), caller: open.at(-1) ?? null});
            open.push(calls.at(-1).name);
        }
    }
    calls.forEach((call, index) => {
        if (call.name === 'PizzaShop::orderPizza') {
            let end = index + 1;
            while (end < calls.length && calls[end].depth >= call.depth &&
                   !(calls[end].depth === call.depth && calls[end].name === call.name)) {
                end++;
            }
            tracedOrders.push(calls.slice(index, end).map(made => ({...made, depth: made.depth - call.depth})));
        }
    });
}

test('the trace holds one order for each order of the transcript', () => {
    assert.equal(tracedOrders.length, transcriptOrders.length);
});

// The calls the page lists for the order shown, as nested lists: each call's depth, name, caller,
// the class of its object and what it printed and returned.
function shownSteps(page) {
    return page.evaluate(() => {
        const depthOf = item => {
            let depth = 0;
            for (let list = item.parentElement; list.id !== 'call-sequence'; list = list.parentElement.parentElement) {
                depth++;
            }
            return depth;
        };
        return Array.from(document.querySelectorAll('#call-sequence li'), item => {
            const line = item.querySelector(':scope > .call-line');
            const printed = Array.from(line.querySelectorAll('pre.printed'), pre => pre.textContent);
            const callerItem = item.parentElement.closest('li');
            return {
                depth: depthOf(item),
                name: line.querySelector('code').textContent,
                caller: callerItem?.querySelector(':scope > .call-line > code').textContent ?? null,
                object: /\(([^()]*)\)$/.exec(line.querySelector('.object').textContent)?.[1] ?? null,
                printed: printed.filter(text => !text.startsWith('returns: ')).join(''),
                returned: printed.find(text => text.startsWith('returns: '))?.slice('returns: '.length),
            };
        });
    });
}

// What the order view shows: the classes of the order's objects, and each ingredient's kind.
function shownOrder(page) {
    return page.evaluate(() => ({
        shop: document.getElementById('shop-class').textContent,
        factory: document.getElementById('factory-class').textContent,
        pizza: document.getElementById('pizza-class').textContent,
        ingredients: Array.from(document.querySelectorAll('#ingredients tbody tr'),
                                row => ({className: row.cells[0].textContent, kind: row.cells[1].textContent})),
    }));
}

// The object a call of the trace runs on, by the class its name is qualified with: one of the
// order's objects whose class, or whose base as the explorer names it, that is; none for a free
// function. As [its class, the class the picture draws it as: an ingredient's kind].
function expectedObject(name, shown, patterns) {
    const qualifier = name.includes('::') ? name.slice(0, name.lastIndexOf('::')) : '';
    const objects = [
        [shown.shop, shown.shop, patterns.shopBase],
        [shown.factory, shown.factory, patterns.ingredientFactoryBase],
        [shown.pizza, shown.pizza, patterns.pizzaBase],
        ...shown.ingredients.map(({className, kind}) => [className, kind, kind, patterns.ingredientBase]),
    ];
    const object = objects.find(([className]) => shortName(className) === qualifier) ??
                   objects.find(([, , ...bases]) => bases.some(base => shortName(base) === qualifier));
    return object === undefined ? [null, null] : [shortName(object[0]), object[1]];
}

const functionName = name => name.slice(name.lastIndexOf('::') + 2);

// Which call prints which of the step lines that every order prints.
const printedAt = [[/^\tPreparing /, 'prepare'], [/^\tBake /, 'bake'], [/^\tCuting /, 'cut'],
                   [/^\tPlacing /, 'box']];

test('each order of the run lists the trace\'s calls, on the objects of their classes, with what each printed',
     () => withPage(async page => {
         await explorerReady(page);
         const patterns = await explorerPatterns(page);
         for (const [index, expected] of transcriptOrders.entries()) {
             const label = `${expected.region} ${expected.keyword}`;
             await order(page, expected.region, expected.keyword);
             const steps = await shownSteps(page);
             const traced = tracedOrders[index];
             assert.deepEqual(steps.map(({depth, name}) => ({depth, name})),
                              traced.map(({depth, name}) => ({depth, name})), `${label}: the trace's calls`);
             steps.forEach((step, at) => {
                 assert.equal(step.caller ?? traced[0].caller, traced[at].caller, `${label}: ${step.name}'s caller`);
             });
             const shown = await shownOrder(page);
             for (const step of steps) {
                 assert.equal(step.object ?? null, expectedObject(step.name, shown, patterns)[0],
                              `${label}: the object of ${step.name}`);
             }
             assert.equal(steps.map(step => step.printed).join(''), expected.steps,
                          `${label}: the calls printed the order's step lines`);
             for (const step of steps) {
                 for (const line of step.printed.split(/(?<=\n)/).filter(Boolean)) {
                     const [, method] = printedAt.find(([pattern]) => pattern.test(line)) ?? [];
                     if (method !== undefined) {
                         assert.ok(step.name.endsWith(`::${method}`),
                                   `${label}: ${JSON.stringify(line)} is printed at ${method}, not ${step.name}`);
                     }
                 }
             }
             const returned = steps.filter(step => step.returned !== undefined);
             assert.deepEqual(returned.map(step => [functionName(step.name), step.returned]),
                              [['describe', expected.description]], `${label}: describe returns the description`);
         }
     }));

// What the step mode shows now.
function shownStep(page) {
    return page.evaluate(() => {
        const current = document.querySelectorAll('#call-sequence [aria-current="step"]');
        return {
            current: Array.from(current, item => Array.from(document.querySelectorAll('#call-sequence li')).indexOf(item)),
            status: document.getElementById('step-status').textContent,
            live: document.getElementById('step-status').getAttribute('aria-live'),
            callee: document.getElementById('step-callee').textContent,
            caller: document.getElementById('step-caller').textContent,
            printed: document.getElementById('step-printed').textContent,
            calleeBox: Array.from(document.querySelectorAll('#picture g.callee'), box => box.dataset.class),
            callerBox: Array.from(document.querySelectorAll('#picture g.caller'), box => box.dataset.class),
            stepEnabled: !document.getElementById('step').disabled,
            restartEnabled: !document.getElementById('step-restart').disabled,
        };
    });
}

test('the first order is stepped through by keyboard alone, each call marked, named and pictured',
     () => withPage(async page => {
         await explorerReady(page);
         const patterns = await explorerPatterns(page);
         const [first] = transcriptOrders;
         await order(page, first.region, first.keyword);
         const steps = await shownSteps(page);
         const shown = await shownOrder(page);
         await page.getByRole('button', {name: 'Order'}).focus();
         await page.keyboard.press('Tab');
         assert.equal(await focusedId(page), 'step', 'Tab goes from Order to Step');
         let seen = await shownStep(page);
         assert.deepEqual(seen.current, [], 'at the start, no call is current');
         assert.equal(seen.live, 'polite');
         assert.match(seen.status, new RegExp(`: ${steps.length} calls\\. Step goes to the first\\.$`));
         assert.equal(seen.restartEnabled, false);
         for (const [at, step] of steps.entries()) {
             await page.keyboard.press(at % 2 === 0 ? 'Enter' : 'Space');
             seen = await shownStep(page);
             const label = `call ${at + 1}, ${step.name}`;
             assert.deepEqual(seen.current, [at], `${label} is the current step, and alone`);
             assert.ok(seen.status.startsWith(`Call ${at + 1} of ${steps.length}: ${step.name} on `),
                       `${label}: the live region names it: ${seen.status}`);
             const [objectClass, pictured] = expectedObject(step.name, shown, patterns);
             if (objectClass === null) {
                 assert.equal(seen.callee, `${step.name} on no object (a free function)`, label);
             } else {
                 assert.ok(seen.callee.startsWith(`${step.name} on `) && seen.callee.endsWith(`(${objectClass})`),
                           `${label}: on a ${objectClass}: ${seen.callee}`);
             }
             assert.ok(seen.caller.startsWith(step.caller ?? tracedOrders[0][0].caller), `${label}: ${seen.caller}`);
             assert.deepEqual(seen.calleeBox, pictured === null ? [] : [pictured],
                              `${label}: the picture marks the call's object`);
             const [, callerPictured] = step.caller === null ? [null, null] :
                                        expectedObject(step.caller, shown, patterns);
             assert.deepEqual(seen.callerBox,
                              callerPictured === null || callerPictured === pictured ? [] : [callerPictured],
                              `${label}: the picture marks the caller's object`);
             assert.equal(seen.printed, step.printed, `${label}: what it printed`);
             if (step.printed !== '') {
                 assert.ok(seen.status.includes(step.printed.trim().split('\n')[0].trim()),
                           `${label}: the live region says what it printed: ${seen.status}`);
             }
             assert.equal(await focusedId(page), at === steps.length - 1 ? 'step-restart' : 'step',
                          `${label}: the focus stays on an enabled button`);
         }
         assert.ok(steps.some(step => step.printed.startsWith(`\tPreparing the ${first.keyword} pizza.`)),
                   'prepare prints its line at its step');
         assert.equal(seen.stepEnabled, false, 'at the last call, there is no next one');
         assert.match(seen.status, /That is the order's last call\.$/);
         await page.keyboard.press('Enter');
         seen = await shownStep(page);
         assert.deepEqual(seen.current, [], 'back at the start');
         assert.deepEqual([seen.calleeBox, seen.callerBox], [[], []]);
         assert.equal(await focusedId(page), 'step', 'Step takes the focus back');
         await page.keyboard.press('Space');
         assert.deepEqual((await shownStep(page)).current, [0], 'and steps from the first call again');
     }));

test('a keyword that the run never ordered has no calls to step through', () => withPage(async page => {
    await explorerReady(page);
    const [first] = transcriptOrders;
    await order(page, first.region, first.keyword.toUpperCase());
    const seen = await shownStep(page);
    assert.deepEqual(await shownSteps(page), []);
    assert.match(seen.status, /^The recorded run made no .* order: there are no calls to step through\.$/);
    assert.deepEqual([seen.stepEnabled, seen.restartEnabled], [false, false]);
}));
