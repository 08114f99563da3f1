// Where the page may move the keyboard focus by itself. As the top-level
// page it always may. Inside another page (a club's website showing it in
// an iframe) it leaves that page's focus alone until the user acts on the
// tutorial: a click or Tab into it gives its document the focus.

export function focusIsOurs() {
  return window.self === window.top || document.hasFocus();
}
