// The workbook's shared string table: every text cell refers to one entry by index.
import { escapeXml } from './xmlText';

export class SharedStrings {
  private readonly indexes = new Map<string, number>();
  private readonly texts: string[] = [];
  private references = 0;

  indexOf(text: string): number {
    this.references += 1;
    let index = this.indexes.get(text);
    if (index === undefined) {
      index = this.texts.length;
      this.indexes.set(text, index);
      this.texts.push(text);
    }
    return index;
  }

  toXml(): string {
    const items = this.texts.map((text) => {
      // Leading or trailing blanks and line breaks survive only with xml:space="preserve".
      const preserve = /^\s|\s$|\n/.test(text) ? ' xml:space="preserve"' : '';
      return `<si><t${preserve}>${escapeXml(text)}</t></si>`;
    });
    return (
      '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n' +
      `<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="${this.references}" uniqueCount="${this.texts.length}">` +
      items.join('') +
      '</sst>'
    );
  }
}
