#pragma once

// The tutorial's round as a front end keeps it across a reload: every input
// that moved the round on, and the step it reached. The core is
// deterministic, so replaying the inputs brings a new run to the same place.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvora {

struct KeptRound {
    /// One input that moved the round on.
    struct Input {
        enum class Kind : char {
            BoxButton = 'o', ///< the info box's button
            Verder = 'v',
            Key = 'k',  ///< a key, by its code
            Tick = 't', ///< a timer's tick, by its place in AllTimers (its value)
        };
        Kind kind = Kind::BoxButton;
        int number = 0;
        bool operator==(const Input&) const = default;
    };

    /// More inputs than any round takes: a record with more is refused.
    static constexpr std::size_t MaxInputs = 5000;

    /// The step the inputs reach, 1 to the script's steps.
    int step = 0;
    std::vector<Input> inputs;

    /// As kept: the step, a colon, then the inputs separated by blanks:
    /// "2:o v", "18:o v k4 t2".
    std::string text() const;
    /// Nothing when `text` is not such a record.
    static std::optional<KeptRound> fromText(std::string_view text);

    bool operator==(const KeptRound&) const = default;
};

} // namespace telvora
