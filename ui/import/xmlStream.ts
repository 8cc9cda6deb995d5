// A streaming XML reader over unpacked bytes. A document type declaration is refused before its
// first entity could be declared, and entities other than XML's five are never expanded.
import { SaxesParser, type SaxesTag } from 'saxes';
import { DAMAGED_WORKBOOK, ReadRefusal, UNSAFE_XML } from './messages';

export interface XmlHandlers {
  open(name: string, attributes: Readonly<Record<string, string>>): void;
  text(text: string): void;
  close(name: string): void;
}

export interface XmlStream {
  write(chunk: Uint8Array): void;
  end(): void;
}

/** The element's name without its namespace prefix: writers differ in the prefixes they choose. */
function localName(name: string): string {
  const colon = name.indexOf(':');
  return colon < 0 ? name : name.slice(colon + 1);
}

function refusalOf(error: unknown): ReadRefusal {
  if (error instanceof ReadRefusal) return error;
  const message = error instanceof Error ? error.message : String(error);
  return new ReadRefusal(/entity|doctype/i.test(message) ? UNSAFE_XML : DAMAGED_WORKBOOK);
}

export function xmlStream(handlers: XmlHandlers): XmlStream {
  const parser = new SaxesParser({ position: false });
  let failure: ReadRefusal | null = null;
  parser.on('doctype', () => {
    throw new ReadRefusal(UNSAFE_XML);
  });
  parser.on('error', (error) => {
    throw refusalOf(error);
  });
  parser.on('opentag', (tag: SaxesTag) => handlers.open(localName(tag.name), tag.attributes as Record<string, string>));
  parser.on('closetag', (tag: SaxesTag) => handlers.close(localName(tag.name)));
  parser.on('text', (text) => handlers.text(text));
  parser.on('cdata', (text) => handlers.text(text));
  const decoder = new TextDecoder('utf-8');
  const guard = (step: () => void) => {
    if (failure) throw failure;
    try {
      step();
    } catch (error) {
      failure = refusalOf(error);
      throw failure;
    }
  };
  return {
    write: (chunk) => guard(() => parser.write(decoder.decode(chunk, { stream: true }))),
    end: () =>
      guard(() => {
        const rest = decoder.decode();
        if (rest) parser.write(rest);
        parser.close();
      }),
  };
}
