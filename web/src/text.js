// The core's texts are Windows-1252 bytes with CR LF line breaks, as the
// terminal has them; the page shows them as Unicode.

const windows1252 = new TextDecoder('windows-1252');

/** The Symbol face's suit signs, codes 167 to 170. */
const suitSigns = new Map([[167, '\u2663'], [168, '\u2666'], [169, '\u2665'], [170, '\u2660']]);

/**
 * The text of Windows-1252 bytes; with `suits`, codes 167 to 170 are the
 * suit signs, as in the Symbol face.
 * @param {Uint8Array} bytes
 * @param {boolean} [suits]
 */
export function unicodeText(bytes, suits = false) {
  if (!suits) return windows1252.decode(bytes);
  let text = '';
  for (const byte of bytes) text += suitSigns.get(byte) ?? windows1252.decode(Uint8Array.of(byte));
  return text;
}

/**
 * The lines of a stored text, split at its CR LF breaks.
 * @param {string} text
 */
export function linesOf(text) {
  return text.split('\r\n');
}

/** The bytes of an ASCII text, for the few captions the page itself sets. */
export function asciiBytes(text) {
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}
