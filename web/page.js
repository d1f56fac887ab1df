'use strict';

// The party: the classic program in the console pane, a fresh instance of its module for each run.
const consolePane = document.getElementById('console');
const consoleErrors = document.getElementById('console-errors');
const enterButton = document.getElementById('enter');
const runAgainButton = document.getElementById('run-again');
const exitStatus = document.getElementById('exit-status');

// While the program waits at its prompt: hands it the line that Enter ends.
let answerPrompt = null;

// Keeps the end of a pane in view, as a terminal follows its output.
function showEnd(element) {
    element.scrollTop = element.scrollHeight;
}

// An output callback for FS.init, which Emscripten calls with each byte as the program writes it
// (and with null where it flushes), so the pane shows every write as it happens, and each line's
// end as it is written.
function byteWriter(element) {
    const decoder = new TextDecoder();
    const text = element.appendChild(document.createTextNode(''));
    const newline = 0x0a;
    return byte => {
        if (byte !== null) {
            text.appendData(decoder.decode(Uint8Array.of(byte), {stream: true}));
            element.hidden = false;
            if (byte === newline) {
                showEnd(element);
            }
        }
    };
}

async function playParty() {
    consolePane.replaceChildren();
    consoleErrors.replaceChildren();
    consoleErrors.hidden = true;
    exitStatus.value = '';
    runAgainButton.disabled = true;
    const party = await PizzaParty({
        preRun: [module => module.FS.init(null, byteWriter(consolePane), byteWriter(consoleErrors))],
        readStandardInput: () => new Promise(resolve => {
            answerPrompt = () => {
                answerPrompt = null;
                // A disabled button would leave the keyboard's focus nowhere.
                if (document.activeElement === enterButton) {
                    consolePane.focus();
                }
                enterButton.disabled = true;
                resolve(new TextEncoder().encode('\n'));
            };
            enterButton.disabled = false;
            // The prompt ends with no newline: the pane shows it, where the program waits.
            showEnd(consolePane);
        }),
    });
    const status = await party.ccall('main', 'number', [], [], {async: true});
    exitStatus.value = `Exit status: ${status}`;
    runAgainButton.disabled = false;
}

consolePane.addEventListener('keydown', event => {
    if (event.key === 'Enter' && answerPrompt !== null) {
        event.preventDefault();
        answerPrompt();
    }
});
enterButton.addEventListener('click', () => answerPrompt?.());
// The button is disabled while the party plays: the console, where Enter ends it, takes the focus.
runAgainButton.addEventListener('click', () => {
    consolePane.focus();
    playParty();
});

// The explorer: orders placed with the companion's classes, as the explorer module reports them.
const shopSelect = document.getElementById('shop');
const keywordInput = document.getElementById('keyword');
const keywords = Array.from(document.querySelectorAll('#kinds option'), option => option.value);

// The class name without the namespace that every class of the companion shares.
const shortName = className => className.replace(/^modern::/, '');

function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    made.append(...children);
    return made;
}

// A name as code, which a narrow column may break after any "::" in it.
function nameParts(name) {
    return name.split(/(?<=::)/).flatMap((part, index) => index === 0 ? [part] : [element('wbr'), part]);
}

function code(text) {
    return element('code', {}, ...nameParts(text));
}

// "a", "a and b", "a, b and c".
function listed(words) {
    return words.length < 2 ? words.join('') : `${words.slice(0, -1).join(', ')} and ${words.at(-1)}`;
}

const svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(tag, attributes, text) {
    const made = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, value);
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

const picture = document.getElementById('picture');

// The two patterns, drawn from the classes the explorer module names: each pattern's base, the
// regions' classes that derive from it, and below them what those create. The drawing is as wide
// as the figure, at the size of the page's text, so that a phone shows the same picture, taller:
// classes derived from a base that do not fit on one line go under it as a tree, and any other
// row goes on over as many lines as it needs.
function drawPicture(patterns) {
    const boxHeight = 24;
    const gap = 10;
    const characterWidth = 7.3;
    const boxWidth = name => shortName(name).length * characterWidth + 16;
    const allClasses = [patterns.shopBase, patterns.ingredientFactoryBase, patterns.pizzaKinds,
                        patterns.ingredientKinds,
                        patterns.regions.map(region => [region.shopClass, region.ingredientFactoryClass])]
                           .flat(2);
    const width = Math.max(picture.clientWidth, ...allClasses.map(boxWidth));
    const rows = [
        {title: 'Factory Method'},
        {classes: [patterns.shopBase], base: true},
        {classes: patterns.regions.map(region => region.shopClass), inherits: true},
        {caption: 'makePizza creates one of'},
        {classes: patterns.pizzaKinds},
        {title: 'Abstract Factory'},
        {classes: [patterns.ingredientFactoryBase], base: true},
        {classes: patterns.regions.map(region => region.ingredientFactoryClass), inherits: true},
        {caption: 'each makes one of each kind'},
        {classes: patterns.ingredientKinds},
    ];
    const svg = svgElement('svg', {role: 'img', 'aria-label': 'The two patterns'});
    // A hollow triangle at the base's end of each line: "derives from", as class diagrams draw it.
    const marker = svgElement('marker', {id: 'derives-from', viewBox: '0 0 10 10', refX: 10, refY: 5,
                                         markerWidth: 9, markerHeight: 9, orient: 'auto'});
    marker.append(svgElement('path', {d: 'M0,0 L10,5 L0,10 z'}));
    svg.append(svgElement('defs', {}));
    svg.firstChild.append(marker);
    // The lines go under the boxes, where a line to the base crosses a line of boxes above it.
    const lines = svgElement('g', {});
    svg.append(lines);
    const drawBox = (name, x, y, base) => {
        const box = svgElement('g', {'data-class': name, class: base ? 'base' : ''});
        box.append(svgElement('rect', {x, y, width: boxWidth(name), height: boxHeight, rx: 3}),
                   svgElement('text', {x: x + boxWidth(name) / 2, y: y + 16}, shortName(name)));
        svg.append(box);
    };
    const derivesFrom = (x1, y1, x2, y2) =>
        lines.append(svgElement('line', {x1, y1, x2, y2, 'marker-end': 'url(#derives-from)'}));
    const rowWidth = classes => classes.reduce((sum, name) => sum + boxWidth(name) + gap, -gap);
    const treeIndent = 24;
    const spineX = 10;
    let y = 0;
    // Where the lines from the classes derived from the last base end, and whether they are drawn
    // as a tree: a base whose derived classes do not fit on one line stands at the left, and they
    // go under it one a line, each joined to one line down from the base.
    let baseBox = null;
    rows.forEach((row, index) => {
        if (row.title !== undefined || row.caption !== undefined) {
            y += row.title !== undefined ? 22 : 16;
            svg.append(svgElement('text', {x: row.title !== undefined ? 0 : width / 2, y,
                                           class: row.title !== undefined ? 'title' : 'caption'},
                                  row.title ?? row.caption));
            y += 6;
            return;
        }
        const tree = row.base ? rowWidth(rows[index + 1].classes) > width : row.inherits && baseBox.tree;
        if (tree) {
            let joinY = y;
            for (const name of row.classes) {
                drawBox(name, row.base ? 0 : treeIndent, y, row.base);
                joinY = y + boxHeight / 2;
                if (row.base) {
                    baseBox = {x: spineX, y: y + boxHeight, tree};
                } else {
                    lines.append(svgElement('line', {x1: spineX, y1: joinY, x2: treeIndent, y2: joinY}));
                }
                y += boxHeight + 8;
            }
            if (row.inherits) {
                derivesFrom(spineX, joinY, baseBox.x, baseBox.y);
            }
            y += 4;
            return;
        }
        // The row's classes, line by line, each line as many as fit.
        const rowLines = [[]];
        for (const name of row.classes) {
            if (rowLines.at(-1).length > 0 && rowWidth([...rowLines.at(-1), name]) > width) {
                rowLines.push([]);
            }
            rowLines.at(-1).push(name);
        }
        for (const line of rowLines) {
            let x = (width - rowWidth(line)) / 2;
            for (const name of line) {
                drawBox(name, x, y, row.base);
                if (row.inherits) {
                    derivesFrom(x + boxWidth(name) / 2, y, baseBox.x, baseBox.y);
                }
                if (row.base) {
                    baseBox = {x: x + boxWidth(name) / 2, y: y + boxHeight, tree};
                }
                x += boxWidth(name) + gap;
            }
            y += boxHeight + 12;
        }
    });
    svg.setAttribute('viewBox', `-4 0 ${width + 8} ${y}`);
    picture.querySelector('svg')?.remove();
    picture.prepend(svg);
    markPicture();
}

// What the picture marks: the classes of the order shown, and while stepping through it, the
// classes of the call's object and of its caller's.
const pictureMarks = {order: new Set(), callee: null, caller: null};

function markPicture() {
    for (const box of picture.querySelectorAll('g[data-class]')) {
        const name = box.dataset.class;
        box.classList.toggle('current', pictureMarks.order.has(name));
        box.classList.toggle('callee', pictureMarks.callee === name);
        box.classList.toggle('caller', pictureMarks.caller === name && pictureMarks.callee !== name);
    }
}

function noPizzaReason(keyword) {
    const known = keywords.map(kind => JSON.stringify(kind)).join(', ');
    return `Keywords match exactly, letter for letter: makePizza compares the keyword with ${known},` +
           ` and ${JSON.stringify(keyword)} is none of them, so orderPizza returns no pizza.`;
}

function showOrder(order, keyword) {
    document.getElementById('shop-class').replaceChildren(...nameParts(order.shopClass));
    document.getElementById('factory-class').replaceChildren(...nameParts(order.ingredientFactoryClass));
    document.getElementById('pizza-class').replaceChildren(...nameParts(order.pizzaClass ?? 'no pizza'));
    const noPizza = document.getElementById('no-pizza');
    noPizza.hidden = order.pizzaClass !== null;
    noPizza.textContent = order.pizzaClass === null ? noPizzaReason(keyword) : '';
    document.querySelector('#ingredients tbody').replaceChildren(
        ...order.ingredients.map(ingredient => element('tr', {},
            element('td', {}, code(ingredient.className)),
            element('td', {}, code(ingredient.kind)),
            element('td', {}, ingredient.text))));
    document.getElementById('steps').textContent = order.steps;
    document.getElementById('description').textContent = order.description ?? '';
    pictureMarks.order = new Set([order.shopClass, order.ingredientFactoryClass, order.pizzaClass,
                                  ...order.ingredients.map(ingredient => ingredient.kind)]);
    markPicture();
}

// The ingredients of an order by kind, each kind's in the order prepare fetched them: one row of
// the families table for each kind and place, such as the second veggie.
function ingredientsByKind(order) {
    const byKind = new Map();
    for (const ingredient of order.ingredients) {
        byKind.set(ingredient.kind, [...(byKind.get(ingredient.kind) ?? []), ingredient]);
    }
    return byKind;
}

// One column for each region: the pizza class its shop makes for the keyword, and its family of
// ingredients. A shop may make a class of its own for a keyword, and its pizza may hold other
// ingredients: the view says which shops make which class, and a region without an ingredient of
// a row has none in that row.
function showFamilies(orders) {
    const row = (heading, cells) => element('tr', {}, element('th', {scope: 'row'}, heading),
                                            ...cells.map(cell => element('td', {}, cell)));
    const rows = [
        element('tr', {}, element('td'),
                ...orders.map(({region}) => element('th', {scope: 'col'}, region.name))),
        row('Shop', orders.map(({order}) => code(order.shopClass))),
        row('Ingredient factory', orders.map(({order}) => code(order.ingredientFactoryClass))),
        row('Pizza', orders.map(({order}) => code(order.pizzaClass ?? 'no pizza'))),
    ];
    const families = orders.map(({order}) => ingredientsByKind(order));
    const places = new Map();
    for (const family of families) {
        for (const [kind, ingredients] of family) {
            places.set(kind, Math.max(places.get(kind) ?? 0, ingredients.length));
        }
    }
    for (const [kind, count] of places) {
        for (let place = 0; place < count; place++) {
            rows.push(row(code(kind), families.map(family => {
                const made = family.get(kind)?.[place];
                return made === undefined ? 'none'
                                          : element('span', {}, code(made.className), element('br'), made.text);
            })));
        }
    }
    document.getElementById('families-table').replaceChildren(...rows);

    const shopsByClass = new Map();
    for (const {region, order} of orders) {
        const made = order.pizzaClass ?? 'no pizza';
        shopsByClass.set(made, [...(shopsByClass.get(made) ?? []), region.name]);
    }
    const classes = [...shopsByClass.keys()];
    document.getElementById('families-classes').textContent =
        classes.length === 1 ? `Every shop makes ${classes[0]}.`
                             : `Not one class: ${classes.map(made => `${listed(shopsByClass.get(made))} ` +
                                                 `${shopsByClass.get(made).length === 1 ? 'makes' : 'make'} ${made}`).join('; ')}.`;
}

// The golden call trace of the classic program, as the build embeds it: uftrace's replay of the
// whole run, one call a line, where a call that makes calls opens a block that a comment closes.
// Its calls as a tree: each with its name, its caller and the calls it made.
function readCallTrace(text) {
    const run = {name: null, calls: []};
    const open = [run];
    for (const line of text.split('\n')) {
        const call = /^ *(\S.*)\(\)( \{|;)$/.exec(line);
        const end = /^ *\} \/\* (.+) \*\/$/.exec(line);
        if (call !== null) {
            const made = {name: callName(call[1]), caller: open.at(-1), calls: []};
            open.at(-1).calls.push(made);
            if (call[2] === ' {') {
                open.push(made);
            }
        } else if (end !== null && open.length > 1 && callName(end[1]) === open.at(-1).name) {
            open.pop();
        } else if (line.trim() !== '') {
            throw new Error(`The call trace's line ${JSON.stringify(line)} is neither a call nor an end`);
        }
    }
    if (open.length > 1) {
        throw new Error(`The call trace ends inside ${open.at(-1).name}`);
    }
    return run;
}

// A function's name as C++ spells it: the trace marks a function that returns a std::string of the
// C++11 ABI with "::cxx11" at its end, and names the unnamed namespace _GLOBAL__N_1.
function callName(traced) {
    return traced.replace(/::cxx11$/, '').replace(/\b_GLOBAL__N_\d+\b/g, '(anonymous namespace)');
}

// Where a member function's name ends its class: "Pizza" for "Pizza::bake".
const qualifierOf = name => name.includes('::') ? name.slice(0, name.lastIndexOf('::')) : '';
const functionOf = name => name.includes('::') ? name.slice(name.lastIndexOf('::') + 2) : name;

function* everyCall(calls) {
    for (const call of calls) {
        yield call;
        yield* everyCall(call.calls);
    }
}

// The calls of one order in the run, found by its objects' classes: the call (orderPizza) whose
// call on the shop (makePizza) constructs a pizza of the order's class, then what its own caller
// does with the pizza before its next order (describe). Empty when the run made no such order.
function tracedOrder(run, shopClass, pizzaClass) {
    const shop = shortName(shopClass);
    const pizza = shortName(pizzaClass);
    for (const call of everyCall(run.calls)) {
        const makesThePizza = call.calls.some(made => qualifierOf(made.name) === shop &&
                                                      made.calls.some(inner => inner.name === `${pizza}::${pizza}`));
        if (makesThePizza) {
            const siblings = call.caller.calls;
            const next = siblings.findIndex((sibling, index) => index > siblings.indexOf(call) &&
                                                                 sibling.name === call.name);
            return siblings.slice(siblings.indexOf(call), next === -1 ? undefined : next);
        }
    }
    return [];
}

// The objects of an order, each with the classes whose member functions run on it.
function orderObjects(patterns, order) {
    const object = (role, className, picturedAs, ...bases) =>
        ({role, className, picturedAs, names: new Set([className, ...bases].map(shortName))});
    return [
        object('the shop', order.shopClass, order.shopClass, patterns.shopBase),
        object('the ingredient factory', order.ingredientFactoryClass, order.ingredientFactoryClass,
               patterns.ingredientFactoryBase),
        object('the pizza', order.pizzaClass, order.pizzaClass, patterns.pizzaBase),
        ...order.ingredients.map(ingredient =>
            object(`the ${shortName(ingredient.kind).toLowerCase()}`, ingredient.className,
                   ingredient.kind, ingredient.kind, patterns.ingredientBase)),
    ];
}

// Each call of the order, caller first, with the object it ran on (none for a free function), and
// what it printed and returned when the companion's order made the same call, where the companion
// has it: the calls inside those (a constructor, an ingredient's making) are the companion's own.
function orderSteps(explorer, patterns, regionIndex, keyword, order) {
    if (order.pizzaClass === null) {
        return [];
    }
    const objects = orderObjects(patterns, order);
    const steps = [];
    const stepOf = new Map();
    const orderCalls = new explorer.OrderCallByCall(regionIndex, keyword);
    try {
        for (const call of everyCall(tracedOrder(callTrace, order.shopClass, order.pizzaClass))) {
            const callerStep = stepOf.get(call.caller) ?? null;
            const step = {
                call,
                callerStep,
                object: objects.find(candidate => candidate.names.has(qualifierOf(call.name))) ?? null,
                ran: orderCalls.call(functionOf(call.name)),
            };
            stepOf.set(call, step);
            steps.push(step);
        }
    } finally {
        orderCalls.delete();
    }
    return steps;
}

const callTrace = readCallTrace(document.getElementById('call-trace').textContent);
const stepButton = document.getElementById('step');
const restartButton = document.getElementById('step-restart');
const stepStatus = document.getElementById('step-status');
const sequenceBox = document.getElementById('call-sequence-box');

// The order being stepped through, and the index of its current call: -1 before the first.
const stepping = {label: '', steps: [], current: -1};

// What a call ran on: "the shop (NYPizzaShop)", with its object's own class.
function objectText(step) {
    return step.object === null ? 'no object (a free function)'
                                : `${step.object.role} (${shortName(step.object.className)})`;
}

const callText = step => `${step.call.name} on ${objectText(step)}`;

function callerText(step) {
    return step.callerStep === null ? step.call.caller.name : callText(step.callerStep);
}

const printedBy = step => step.ran?.printed ?? '';

// The order's calls as nested lists, each call in the list of its caller's calls.
function drawSequence() {
    const listOf = new Map();
    const top = element('ol', {id: 'call-sequence'});
    stepping.steps.forEach((step, index) => {
        const line = element('div', {className: 'call-line'}, code(step.call.name), ' ',
                             element('span', {className: 'object'}, `on ${objectText(step)}`));
        const printed = printedBy(step);
        if (printed !== '') {
            line.append(element('pre', {className: 'printed'}, printed));
        }
        if (step.ran?.returned !== undefined) {
            line.append(element('pre', {className: 'printed'}, `returns: ${step.ran.returned}`));
        }
        const item = element('li', {}, line);
        item.dataset.step = index;
        const list = step.callerStep === null ? top : listOf.get(step.callerStep);
        list.append(item);
        const calls = element('ol');
        item.append(calls);
        listOf.set(step, calls);
    });
    for (const empty of top.querySelectorAll('ol:empty')) {
        empty.remove();
    }
    document.getElementById('call-sequence').replaceWith(top);
}

function showStep() {
    const {steps, current, label} = stepping;
    const step = steps[current];
    for (const item of document.querySelectorAll('#call-sequence li')) {
        if (Number(item.dataset.step) === current) {
            item.setAttribute('aria-current', 'step');
        } else {
            item.removeAttribute('aria-current');
        }
    }
    // The list scrolls in its own box, and the page not at all, so that the buttons stay put.
    const currentLine = document.querySelector('#call-sequence [aria-current="step"] > .call-line');
    if (currentLine === null) {
        sequenceBox.scrollTop = 0;
    } else {
        const line = currentLine.getBoundingClientRect();
        const box = sequenceBox.getBoundingClientRect();
        if (line.top < box.top || line.bottom > box.bottom) {
            sequenceBox.scrollTop += line.top - box.top - sequenceBox.clientHeight / 3;
        }
    }
    const printed = step === undefined ? '' : printedBy(step);
    document.getElementById('step-caller').textContent = step === undefined ? '' : callerText(step);
    document.getElementById('step-callee').textContent = step === undefined ? '' : callText(step);
    document.getElementById('step-printed').textContent = printed;
    if (steps.length === 0) {
        stepStatus.textContent = `The recorded run made no ${label} order: there are no calls to step through.`;
    } else if (step === undefined) {
        stepStatus.textContent = `The ${label} order: ${steps.length} calls. Step goes to the first.`;
    } else {
        const printedLines = printed === '' ? '' : ` It printed: ${printed.trim().split(/\s*\n\s*/).join(' ')}`;
        const last = current === steps.length - 1 ? ' That is the order\'s last call.' : '';
        stepStatus.textContent = `Call ${current + 1} of ${steps.length}: ${callText(step)}, called by ` +
                                 `${callerText(step)}.${printedLines}${last}`;
    }
    pictureMarks.callee = step?.object?.picturedAs ?? null;
    pictureMarks.caller = step?.callerStep?.object?.picturedAs ?? null;
    markPicture();
    // A disabled button would leave the keyboard's focus nowhere: the other one takes it.
    const atEnd = current === steps.length - 1;
    const atStart = current === -1;
    if (document.activeElement === stepButton && atEnd) {
        restartButton.disabled = false;
        restartButton.focus();
    } else if (document.activeElement === restartButton && atStart && steps.length > 0) {
        stepButton.disabled = false;
        stepButton.focus();
    }
    stepButton.disabled = atEnd;
    restartButton.disabled = atStart;
}

function startStepping(label, steps) {
    Object.assign(stepping, {label, steps, current: -1});
    drawSequence();
    showStep();
}

stepButton.addEventListener('click', () => {
    stepping.current = Math.min(stepping.current + 1, stepping.steps.length - 1);
    showStep();
});
restartButton.addEventListener('click', () => {
    stepping.current = -1;
    showStep();
});

async function openExplorer() {
    const explorer = await PizzaExplorer();
    const patterns = explorer.patterns();
    patterns.regions.forEach((region, index) => shopSelect.add(new Option(region.name, index)));
    drawPicture(patterns);
    // The drawing fits the figure's width: a new width draws it anew.
    let drawnWidth = picture.clientWidth;
    new ResizeObserver(() => {
        if (picture.clientWidth !== drawnWidth) {
            drawnWidth = picture.clientWidth;
            drawPicture(patterns);
        }
    }).observe(picture);
    const placeOrder = () => {
        const keyword = keywordInput.value;
        const regionIndex = Number(shopSelect.value);
        // One order at every shop: the chosen one's in full, and all of them side by side.
        const orders = patterns.regions.map((region, index) =>
            ({region, order: explorer.order(index, keyword)}));
        const chosen = orders[regionIndex];
        showOrder(chosen.order, keyword);
        showFamilies(orders);
        startStepping(`${chosen.region.name} ${JSON.stringify(keyword)}`,
                      orderSteps(explorer, patterns, regionIndex, keyword, chosen.order));
    };
    document.getElementById('order-form').addEventListener('submit', event => {
        event.preventDefault();
        placeOrder();
    });
    placeOrder();
    // Until now, the form had nothing to order with.
    document.getElementById('order').disabled = false;
}

playParty();
openExplorer();
