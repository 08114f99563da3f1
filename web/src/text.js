// The core's texts are Windows-1252 bytes with CR LF line breaks, as the
// terminal has them; the page shows them as Unicode.

const windows1252 = new TextDecoder('windows-1252');

/**
 * The text of Windows-1252 bytes; with `suitSigns` (the layout table's, by
 * code), the codes it names show as the suit face draws them.
 * @param {Uint8Array} bytes
 * @param {Record<string, string>} [suitSigns]
 */
export function unicodeText(bytes, suitSigns) {
  if (!suitSigns) return windows1252.decode(bytes);
  let text = '';
  for (const byte of bytes) text += suitSigns[byte] ?? windows1252.decode(Uint8Array.of(byte));
  return text;
}

/**
 * The lines of a stored text, split at its CR LF breaks.
 * @param {string} text
 */
export function linesOf(text) {
  return text.split('\r\n');
}

/**
 * The bytes of an ASCII text, for the few captions the page itself sets.
 * @param {string} text
 */
export function asciiBytes(text) {
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

/**
 * Lines broken by hand to a wide box's measure, flowed for a narrow one:
 * a line indented to continue the one above it joins it, and no line keeps
 * the blanks that placed it. Lists keep their items; blank lines stay.
 * @param {string[]} lines
 */
export function flowedLines(lines) {
  /** @type {string[]} */
  const flowed = [];
  for (const line of lines) {
    const text = line.trimStart();
    const continues = text !== '' && line !== text && flowed.length > 0 && flowed[flowed.length - 1] !== '';
    if (continues) flowed[flowed.length - 1] += ` ${text}`;
    else flowed.push(text);
  }
  return flowed;
}
