'use strict';

// The party: the classic program in the console pane, a fresh instance of its module for each run.
const consolePane = document.getElementById('console');
const consoleErrors = document.getElementById('console-errors');
const enterButton = document.getElementById('enter');
const runAgainButton = document.getElementById('run-again');
const exitStatus = document.getElementById('exit-status');

// While the program waits at its prompt: hands it the line that Enter ends.
let answerPrompt = null;

// An output callback for FS.init, which Emscripten calls with each byte as the program writes it
// (and with null where it flushes), so the pane shows every write as it happens.
function byteWriter(element) {
    const decoder = new TextDecoder();
    const text = element.appendChild(document.createTextNode(''));
    return byte => {
        if (byte !== null) {
            text.appendData(decoder.decode(Uint8Array.of(byte), {stream: true}));
            element.hidden = false;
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

function code(text) {
    return element('code', {}, text);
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

// The two patterns, drawn from the classes the explorer module names: each pattern's base, the
// regions' classes that derive from it, and below them what those create.
function drawPicture(patterns) {
    const boxHeight = 24;
    const gap = 10;
    const characterWidth = 7.3;
    const width = 720;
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
    let y = 0;
    let baseBox = null;
    for (const row of rows) {
        if (row.title !== undefined || row.caption !== undefined) {
            y += row.title !== undefined ? 22 : 16;
            svg.append(svgElement('text', {x: row.title !== undefined ? 0 : width / 2, y,
                                           class: row.title !== undefined ? 'title' : 'caption'},
                                  row.title ?? row.caption));
            y += 6;
            continue;
        }
        const widths = row.classes.map(name => shortName(name).length * characterWidth + 16);
        let x = (width - widths.reduce((sum, w) => sum + w + gap, -gap)) / 2;
        row.classes.forEach((name, index) => {
            const box = svgElement('g', {'data-class': name, class: row.base ? 'base' : ''});
            box.append(svgElement('rect', {x, y, width: widths[index], height: boxHeight, rx: 3}),
                       svgElement('text', {x: x + widths[index] / 2, y: y + 16}, shortName(name)));
            svg.append(box);
            if (row.inherits) {
                svg.append(svgElement('line', {x1: x + widths[index] / 2, y1: y,
                                               x2: baseBox.x, y2: baseBox.y,
                                               'marker-end': 'url(#derives-from)'}));
            }
            if (row.base) {
                baseBox = {x: x + widths[index] / 2, y: y + boxHeight};
            }
            x += widths[index] + gap;
        });
        y += boxHeight + 12;
    }
    svg.setAttribute('viewBox', `-4 0 ${width + 8} ${y}`);
    document.getElementById('picture').prepend(svg);
}

function markInPicture(classes) {
    for (const box of document.querySelectorAll('#picture g[data-class]')) {
        box.classList.toggle('current', classes.has(box.dataset.class));
    }
}

function noPizzaReason(keyword) {
    const known = keywords.map(kind => JSON.stringify(kind)).join(', ');
    return `Keywords match exactly, letter for letter: makePizza compares the keyword with ${known},` +
           ` and ${JSON.stringify(keyword)} is none of them, so orderPizza returns no pizza.`;
}

function showOrder(order, keyword) {
    document.getElementById('shop-class').textContent = order.shopClass;
    document.getElementById('factory-class').textContent = order.ingredientFactoryClass;
    document.getElementById('pizza-class').textContent = order.pizzaClass ?? 'no pizza';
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
    markInPicture(new Set([order.shopClass, order.ingredientFactoryClass, order.pizzaClass,
                           ...order.ingredients.map(ingredient => ingredient.kind)]));
}

// One column for each region: the same pizza class from three families of ingredients.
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
    orders[0].order.ingredients.forEach((ingredient, index) => {
        rows.push(row(code(ingredient.kind), orders.map(({order}) => {
            const made = order.ingredients[index];
            return element('span', {}, code(made.className), element('br'), made.text);
        })));
    });
    document.getElementById('families-table').replaceChildren(...rows);
}

async function openExplorer() {
    const explorer = await PizzaExplorer();
    const patterns = explorer.patterns();
    patterns.regions.forEach((region, index) => shopSelect.add(new Option(region.name, index)));
    drawPicture(patterns);
    const placeOrder = () => {
        const keyword = keywordInput.value;
        // One order at every shop: the chosen one's in full, and all three side by side.
        const orders = patterns.regions.map((region, index) =>
            ({region, order: explorer.order(index, keyword)}));
        showOrder(orders[Number(shopSelect.value)].order, keyword);
        showFamilies(orders);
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
