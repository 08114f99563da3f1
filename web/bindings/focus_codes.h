#pragma once

// How the page tells the core where its focus is, beside a place in the
// Tab order (0 and up). The page takes these numbers from the layout JSON.

namespace telvora::web {

enum class FocusCode : int {
    /// On nothing that keeps it (the document's body).
    Nowhere = -1,
    /// On something of the page's own outside the window, which keeps it.
    Elsewhere = -2,
    /// The page may not move the focus now.
    NotToMove = -3,
    /// A kept round replayed out of sight: nothing moves and nothing is told.
    Unseen = -4,
};

} // namespace telvora::web
