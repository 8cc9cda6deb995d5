// Translating the rendered page: a subtree once, or live as its texts appear and change.
import type { InterfaceLanguage } from './language';
import { translateText } from './translate';

const skippedText = 'script, style, textarea, [data-no-translate]';
const translatedAttributes = ['placeholder', 'title', 'aria-label'] as const;
const attributeCarriers = '[placeholder], [title], [aria-label]';

// DOM constants by value, so that the code runs against any window (tests, benchmarks).
const elementNode = 1;
const textNode = 3;

function isInside(element: Element, selector: string | undefined): boolean {
  return selector !== undefined && selector !== '' && element.closest(selector) !== null;
}

function skipsText(element: Element | null, excludedSelector: string | undefined): boolean {
  if (element === null) return true;
  const selector = excludedSelector ? `${skippedText}, ${excludedSelector}` : skippedText;
  return element.closest(selector) !== null;
}

function skipsOwnText(element: Element, excludedSelector: string | undefined): boolean {
  const tag = element.localName;
  return (
    tag === 'script' ||
    tag === 'style' ||
    tag === 'textarea' ||
    element.hasAttribute('data-no-translate') ||
    (excludedSelector !== undefined && excludedSelector !== '' && element.matches(excludedSelector))
  );
}

function translateTextNode(node: Text, language: InterfaceLanguage): void {
  const text = node.data;
  const translated = translateText(text, language);
  // Writing only real changes keeps an already translated page quiet for the observer.
  if (translated !== text) node.data = translated;
}

function translateAttributes(element: Element, language: InterfaceLanguage): void {
  for (const name of translatedAttributes) {
    const value = element.getAttribute(name);
    if (!value) continue;
    const translated = translateText(value, language);
    if (translated !== value) element.setAttribute(name, translated);
  }
}

// Depth-first over the subtree; a skipped element is never entered.
function translateTextsUnder(start: Node, language: InterfaceLanguage, excludedSelector: string | undefined): void {
  let current: Node | null = start.firstChild;
  while (current !== null) {
    let descend = false;
    if (current.nodeType === textNode) {
      translateTextNode(current as Text, language);
    } else if (current.nodeType === elementNode && current.firstChild !== null) {
      descend = !skipsOwnText(current as Element, excludedSelector);
    }
    if (descend) {
      current = current.firstChild;
      continue;
    }
    while (current !== null && current !== start && current.nextSibling === null) current = current.parentNode;
    if (current === null || current === start) return;
    current = current.nextSibling;
  }
}

/** Translates, in English, every text node and the placeholder, title and aria-label attributes under `node`. */
export function translateSubtree(node: Node, language: InterfaceLanguage, excludedSelector?: string): void {
  if (language !== 'en') return;

  if (node.nodeType === textNode) {
    if (!skipsText(node.parentElement, excludedSelector)) translateTextNode(node as Text, language);
    return;
  }

  const startElement = node.nodeType === elementNode ? (node as Element) : null;
  const textSkippedAtStart = startElement !== null && skipsText(startElement, excludedSelector);
  if (!textSkippedAtStart) {
    translateTextsUnder(node, language, excludedSelector);
  }

  if (startElement === null) return;
  // The attribute pass ignores the text skips: a text area's placeholder is translated too.
  if (isInside(startElement, excludedSelector)) return;
  if (startElement.matches(attributeCarriers)) translateAttributes(startElement, language);
  for (const element of Array.from(startElement.querySelectorAll(attributeCarriers))) {
    if (!isInside(element, excludedSelector)) translateAttributes(element, language);
  }
}

/**
 * Translates `element` and, in English, keeps translating whatever is added or changed
 * under it until the returned function is called.
 */
export function startLiveTranslation(
  element: Element,
  language: InterfaceLanguage,
  excludedSelector?: string,
): () => void {
  translateSubtree(element, language, excludedSelector);
  if (language !== 'en') return () => {};

  const view = element.ownerDocument.defaultView;
  const Observer = view?.MutationObserver ?? globalThis.MutationObserver;
  const observer = new Observer((records) => {
    const changedParents = new Set<Node>();
    const added = new Set<Node>();
    const attributeTargets = new Set<Element>();
    for (const record of records) {
      if (record.type === 'characterData') {
        const parent = record.target.parentNode;
        if (parent) changedParents.add(parent);
      } else if (record.type === 'childList') {
        record.addedNodes.forEach((addedNode) => added.add(addedNode));
      } else if (record.type === 'attributes') {
        attributeTargets.add(record.target as Element);
      }
    }
    for (const parent of changedParents) translateSubtree(parent, language, excludedSelector);
    for (const addedNode of added) {
      // A node added and removed again within one batch needs no work.
      if (!element.contains(addedNode)) continue;
      if (addedNode.nodeType === elementNode || addedNode.nodeType === textNode) {
        translateSubtree(addedNode, language, excludedSelector);
      }
    }
    for (const target of attributeTargets) {
      if (!isInside(target, excludedSelector)) translateAttributes(target, language);
    }
  });
  observer.observe(element, {
    subtree: true,
    childList: true,
    characterData: true,
    attributes: true,
    attributeFilter: [...translatedAttributes],
  });
  return () => observer.disconnect();
}
