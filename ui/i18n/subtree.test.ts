// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { startLiveTranslation, translateSubtree } from './subtree';

const scope = '[data-report-scope]';

function page(html: string): HTMLElement {
  const root = document.createElement('div');
  root.innerHTML = html;
  document.body.append(root);
  return root;
}

function textOf(root: Element, selector: string): string | null {
  return root.querySelector(selector)!.textContent;
}

// Mutation callbacks run as microtasks; one macrotask later they have all run.
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => {
  document.body.innerHTML = '';
});

describe('translateSubtree', () => {
  it.each([
    ['plain text', '<p id="t"> Spremljeno </p>', ' Saved '],
    ['nested text', '<section><div><span id="t">Natrag</span></div></section>', 'Back'],
    ['no-translate element', '<div data-no-translate><span id="t">Natrag</span></div>', 'Natrag'],
    ['no-translate on the element itself', '<span id="t" data-no-translate>Natrag</span>', 'Natrag'],
    ['text area', '<textarea id="t">Natrag</textarea>', 'Natrag'],
    ['script', '<script id="t">"Natrag"</script>', '"Natrag"'],
    ['style', '<style id="t">/* Natrag */</style>', '/* Natrag */'],
    ['report scope', '<div data-report-scope><p id="t">Natrag</p></div>', 'Natrag'],
    ['next to the report scope', '<div data-report-scope>Natrag</div><p id="t">Natrag</p>', 'Back'],
  ])('%s', (_case, html, expected) => {
    const root = page(html);
    translateSubtree(root, 'en', scope);
    expect(textOf(root, '#t')).toBe(expected);
  });

  it('translates the report scope when no scope is excluded', () => {
    const root = page('<div data-report-scope><p id="t">Natrag</p></div>');
    translateSubtree(root, 'en');
    expect(textOf(root, '#t')).toBe('Back');
  });

  it('translates the three attributes of the element and its descendants, text areas included', () => {
    const root = page(
      '<input id="a" placeholder="Pretraži radnika" title="Natrag">' +
        '<textarea id="b" placeholder="Napomena"></textarea>' +
        '<div data-no-translate><button id="c" aria-label="Zatvori">x</button></div>' +
        '<span id="d" title="" data-x="Natrag">—</span>',
    );
    root.setAttribute('title', 'Postavke');
    translateSubtree(root, 'en', scope);
    expect(root.getAttribute('title')).toBe('Settings');
    expect(root.querySelector('#a')!.getAttribute('placeholder')).toBe('Search employee');
    expect(root.querySelector('#a')!.getAttribute('title')).toBe('Back');
    expect(root.querySelector('#b')!.getAttribute('placeholder')).toBe('Note');
    expect(root.querySelector('#c')!.getAttribute('aria-label')).toBe('Close');
    expect(root.querySelector('#d')!.getAttribute('title')).toBe('');
    expect(root.querySelector('#d')!.getAttribute('data-x')).toBe('Natrag');
  });

  it('leaves attributes inside the report scope alone', () => {
    const root = page('<div data-report-scope title="Natrag"><input placeholder="Napomena"></div>');
    translateSubtree(root, 'en', scope);
    expect(root.querySelector('[data-report-scope]')!.getAttribute('title')).toBe('Natrag');
    expect(root.querySelector('input')!.getAttribute('placeholder')).toBe('Napomena');
  });

  it('translates a text node given on its own, unless its parent is skipped', () => {
    const root = page('<p>Natrag</p><textarea>Natrag</textarea>');
    translateSubtree(root.querySelector('p')!.firstChild!, 'en', scope);
    translateSubtree(root.querySelector('textarea')!.firstChild!, 'en', scope);
    expect(textOf(root, 'p')).toBe('Back');
    expect(textOf(root, 'textarea')).toBe('Natrag');
  });

  it('changes nothing in Croatian', () => {
    const html = '<p title="Natrag"> Spremljeno </p><input placeholder="Napomena">';
    const root = page(html);
    translateSubtree(root, 'hr', scope);
    expect(root.innerHTML).toBe(html);
  });

  it('writes only texts that change', () => {
    const root = page('<p>Natrag</p><p>Ivana Horvat</p>');
    translateSubtree(root, 'en');
    const observer = new MutationObserver(() => {});
    observer.observe(root, { subtree: true, characterData: true, attributes: true });
    translateSubtree(root, 'en');
    expect(observer.takeRecords()).toEqual([]);
    observer.disconnect();
  });
});

describe('startLiveTranslation', () => {
  it('translates the page at once and then every added element and changed text', async () => {
    const root = page('<p id="first">Natrag</p><div data-report-scope><p id="report">Natrag</p></div>');
    const stop = startLiveTranslation(root, 'en', scope);
    expect(textOf(root, '#first')).toBe('Back');

    const added = document.createElement('section');
    added.innerHTML = '<h2>Postavke</h2><input placeholder="Napomena">';
    root.append(added);
    root.querySelector('#first')!.firstChild!.nodeValue = 'Spremljeno';
    root.querySelector('#report')!.firstChild!.nodeValue = 'Spremljeno';
    const reportAddition = document.createElement('em');
    reportAddition.textContent = 'Zatvori';
    root.querySelector('[data-report-scope]')!.append(reportAddition);
    await settle();

    expect(textOf(root, 'h2')).toBe('Settings');
    expect(root.querySelector('section input')!.getAttribute('placeholder')).toBe('Note');
    expect(textOf(root, '#first')).toBe('Saved');
    expect(textOf(root, '#report')).toBe('Spremljeno');
    expect(textOf(root, 'em')).toBe('Zatvori');
    stop();
  });

  it('translates a text node added on its own and a changed tooltip', async () => {
    const root = page('<p id="p"></p><button title="Natrag">x</button>');
    const stop = startLiveTranslation(root, 'en', scope);
    root.querySelector('#p')!.append(document.createTextNode('Zatvori'));
    root.querySelector('button')!.setAttribute('title', 'Postavke');
    await settle();
    expect(textOf(root, '#p')).toBe('Close');
    expect(root.querySelector('button')!.getAttribute('title')).toBe('Settings');
    stop();
  });

  it('stops translating once stopped', async () => {
    const root = page('<p id="p">Natrag</p>');
    const stop = startLiveTranslation(root, 'en', scope);
    stop();
    root.querySelector('#p')!.firstChild!.nodeValue = 'Spremljeno';
    const added = document.createElement('span');
    added.textContent = 'Zatvori';
    root.append(added);
    await settle();
    expect(textOf(root, '#p')).toBe('Spremljeno');
    expect(added.textContent).toBe('Zatvori');
  });

  it('neither translates nor observes in Croatian', async () => {
    const root = page('<p id="p">Natrag</p>');
    const stop = startLiveTranslation(root, 'hr', scope);
    root.querySelector('#p')!.firstChild!.nodeValue = 'Spremljeno';
    await settle();
    expect(textOf(root, '#p')).toBe('Spremljeno');
    expect(stop).not.toThrow();
  });

  it('settles after its own writes', async () => {
    const root = page('<p id="p">Natrag</p>');
    let batches = 0;
    const counter = new MutationObserver(() => batches++);
    counter.observe(root, { subtree: true, characterData: true, childList: true });
    const stop = startLiveTranslation(root, 'en', scope);
    for (let i = 0; i < 5; i++) {
      root.querySelector('#p')!.firstChild!.nodeValue = i % 2 ? 'Natrag' : 'Spremljeno';
      await settle();
    }
    expect(textOf(root, '#p')).toBe('Saved');
    const before = batches;
    await settle();
    await settle();
    expect(batches).toBe(before);
    stop();
    counter.disconnect();
  });
});
