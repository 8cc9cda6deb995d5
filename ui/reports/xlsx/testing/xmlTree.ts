// A small strict XML reader for tests: throws on anything not well-formed, returns a plain tree.

export interface XmlElement {
  name: string;
  attributes: Record<string, string>;
  children: XmlElement[];
  text: string;
}

const NAME = /^[A-Za-z_][\w.:-]*/;
const ALLOWED_CHARACTERS = /^[\t\n\r\u0020-\uD7FF\uE000-\uFFFD\u{10000}-\u{10FFFF}]*$/u;

function decode(raw: string, where: number): string {
  if (raw.includes('<')) throw new Error(`"<" inside character data at ${where}`);
  return raw.replace(/&([^;]*);|&/g, (_match, entity: string | undefined) => {
    if (entity === undefined) throw new Error(`bare "&" at ${where}`);
    const named: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
    if (entity in named) return named[entity]!;
    const numeric = /^#(?:x([0-9A-Fa-f]+)|(\d+))$/.exec(entity);
    if (!numeric) throw new Error(`unknown entity &${entity}; at ${where}`);
    const decoded = String.fromCodePoint(parseInt(numeric[1] ?? numeric[2]!, numeric[1] ? 16 : 10));
    if (!ALLOWED_CHARACTERS.test(decoded)) throw new Error(`forbidden character reference &${entity}; at ${where}`);
    return decoded;
  });
}

/** Parses a whole document (an optional XML declaration and one root element). */
export function parseXml(xml: string): XmlElement {
  if (!ALLOWED_CHARACTERS.test(xml)) throw new Error('document holds characters XML 1.0 forbids');
  let at = 0;
  const declaration = /^<\?xml[^?]*\?>\s*/.exec(xml);
  if (declaration) at = declaration[0].length;
  const stack: XmlElement[] = [];
  let root: XmlElement | undefined;
  while (at < xml.length) {
    if (xml[at] !== '<') {
      const end = xml.indexOf('<', at);
      const raw = xml.slice(at, end === -1 ? xml.length : end);
      const top = stack[stack.length - 1];
      if (!top) {
        if (raw.trim() !== '') throw new Error(`text outside the root at ${at}`);
      } else top.text += decode(raw, at);
      at = end === -1 ? xml.length : end;
      continue;
    }
    if (xml.startsWith('</', at)) {
      const close = /^<\/([A-Za-z_][\w.:-]*)\s*>/.exec(xml.slice(at));
      const open = stack.pop();
      if (!close || !open || open.name !== close[1]) throw new Error(`mismatched closing tag at ${at}`);
      at += close[0].length;
      continue;
    }
    const name = NAME.exec(xml.slice(at + 1));
    if (!name) throw new Error(`bad tag at ${at}`);
    const element: XmlElement = { name: name[0], attributes: {}, children: [], text: '' };
    at += 1 + name[0].length;
    for (;;) {
      const space = /^\s*/.exec(xml.slice(at))![0];
      at += space.length;
      if (xml.startsWith('/>', at) || xml[at] === '>') break;
      const attribute = /^([A-Za-z_][\w.:-]*)="([^"]*)"/.exec(xml.slice(at));
      if (!attribute || space === '') throw new Error(`bad attribute at ${at} in <${element.name}>`);
      if (attribute[1]! in element.attributes) throw new Error(`repeated attribute ${attribute[1]} at ${at}`);
      element.attributes[attribute[1]!] = decode(attribute[2]!, at);
      at += attribute[0].length;
    }
    const parent = stack[stack.length - 1];
    if (parent) parent.children.push(element);
    else if (root) throw new Error(`second root element at ${at}`);
    else root = element;
    if (xml.startsWith('/>', at)) at += 2;
    else {
      at += 1;
      stack.push(element);
    }
  }
  if (!root || stack.length > 0) throw new Error('document ends inside an element');
  return root;
}

/** Every descendant element of that name, in document order. */
export function findAll(element: XmlElement, name: string): XmlElement[] {
  const found: XmlElement[] = [];
  const visit = (node: XmlElement) => {
    for (const child of node.children) {
      if (child.name === name) found.push(child);
      visit(child);
    }
  };
  visit(element);
  return found;
}

export function findOne(element: XmlElement, name: string): XmlElement {
  const [first] = findAll(element, name);
  if (!first) throw new Error(`no <${name}> in <${element.name}>`);
  return first;
}
