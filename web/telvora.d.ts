// The core's module as the build writes it beside the page (site/telvora.js,
// made by emscripten from bindings/entry_points.cpp): the calls the page
// makes on it, for the page's types alone. Addresses are byte offsets into
// the core's memory; texts there end in a zero byte.

/** The core's module once loaded; its memory's views are replaced as it grows. */
export interface TelvoraModule {
  readonly HEAPU8: Uint8Array;
  readonly HEAP32: Int32Array;
  /** The layout table as JSON (bindings/layout_json.h). */
  _telvora_layout(): number;
  /** Room for `size` bytes of text that the next call reads. */
  _telvora_text_in(size: number): number;
  // Each input answers with the address of an Answer (entry_points.cpp).
  _telvora_start(focus: number): number;
  _telvora_press_at(x: number, y: number, focus: number): number;
  _telvora_press_key(code: number, focus: number): number;
  _telvora_key_with_shortcut(character: number): number;
  _telvora_click(widget: number, focus: number): number;
  _telvora_tick(timer: number, focus: number): number;
  _telvora_settle(focus: number): number;
  _telvora_open(keptLength: number, practising: number, askedLength: number, focus: number): number;
  _telvora_restart(focus: number): number;
  _telvora_type(character: number, focus: number): number;
  _telvora_choose(choice: number, focus: number): number;
  _telvora_round_controls(): number;
  _telvora_round_question(choice: number): number;
  _telvora_keep_tutorial(length: number): void;
  _telvora_keep_practice(length: number): void;
  _telvora_resume_tutorial(length: number): number;
  _telvora_tutorial_place(): number;
  _telvora_practice_place(): number;
  _telvora_practice_series(): number;
  _telvora_practice_shelf(): number;
  _telvora_opening_question(): number;
  _telvora_answer_opening(yes: number, focus: number): number;
  _telvora_practice_board(): number;
  _telvora_progress(): number;
  _telvora_enabled_keys(): number;
  _telvora_set_surroundings(finger: number, above: number): void;
}

/**
 * Loads the core. Its widget operations call `host.page`
 * (bindings/page_output.cpp); `wasmBinary`, where given, is the core's
 * WebAssembly, not fetched then.
 */
export default function createTelvora(host: { page: unknown; wasmBinary?: ArrayBuffer | Uint8Array }): Promise<TelvoraModule>;
