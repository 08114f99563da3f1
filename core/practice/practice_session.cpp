#include "practice/practice_session.h"

#include "practice/entry_words.h"
#include "practice/practice_words.h"
#include "practice/seating_words.h"
#include "terminal/screen_texts.h"

#include <charconv>
#include <vector>

namespace telvora {

namespace {

/// What East checks on the summary, and what the two answers do.
constexpr std::string_view eastChecks
    = "Nu geeft Noord de Telvora aan Oost. Oost controleert op het scherm het spelnummer, het paar en "
      "de richting van de leiders, het contract, het resultaat en de score. Klopt alles, dan drukt Oost "
      "op 'JA'; klopt er iets niet, dan drukt Oost op 'NEE' en voert Noord het contract opnieuw in.";

// Reads a whole number from 0 to `most`; nothing for empty text, for a number too large for an
// int, or for anything left over after the digits, such as "3x".
std::optional<int> number(std::string_view text, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus sign and stops quietly at the first character that is no digit,
    // hence the checks on the sign and on the end besides its own error.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

// One key for each decimal digit, the highest first: 12 adds the keys 1 and 2. The value must not
// be negative, as a minus sign has no digit key; rightKeys() passes the absolute number of tricks.
void addDigits(std::vector<KeyCode>& keys, int value)
{
    for (const char c : std::to_string(value))
        keys.push_back(digitKey(c - '0'));
}

/// Every key of a right entry of `table` with the declarers `pair`, in order.
std::vector<KeyCode> rightKeys(const PlayedBoard& table, int pair, bool northSouth)
{
    std::vector<KeyCode> keys;
    addDigits(keys, table.board);
    keys.push_back(KeyCode::ConfirmButton);
    addDigits(keys, pair);
    keys.push_back(northSouth ? KeyCode::NZButton : KeyCode::OWButton);
    keys.push_back(KeyCode::ConfirmButton);
    if (table.passedOut) {
        keys.push_back(KeyCode::PassButton);
    } else {
        keys.push_back(digitKey(table.contract.level));
        keys.push_back(strainKey(table.contract.strain));
        if (table.contract.doubling == Doubling::Doubled)
            keys.push_back(KeyCode::DoubletButton);
        if (table.contract.doubling == Doubling::Redoubled)
            keys.push_back(KeyCode::RedoubletButton);
        if (table.result == 0) {
            keys.push_back(KeyCode::ContractButton);
        } else {
            keys.push_back(table.result > 0 ? KeyCode::PlusButton : KeyCode::MinusButton);
            addDigits(keys, std::abs(table.result));
        }
    }
    keys.push_back(KeyCode::ConfirmButton); // the contract
    keys.push_back(KeyCode::ConfirmButton); // East's check
    return keys;
}

/// What the screen and the stage tell of an entry: two entries that agree
/// on it take the same keys alike.
bool sameState(const ScoreEntry& a, const ScoreEntry& b)
{
    return a.stage() == b.stage() && a.screen() == b.screen();
}

/// How many of `keys` lead a fresh entry to the state of `now`, at most;
/// nothing when no prefix of them does.
std::optional<std::size_t> matchedKeys(
    const PracticeRound& round, const std::vector<KeyCode>& keys, const ScoreEntry& now)
{
    ScoreEntry replay(tableOf(round));
    std::optional<std::size_t> matched;
    for (std::size_t pressed = 0;; ++pressed) {
        if (sameState(replay, now))
            matched = pressed;
        if (pressed == keys.size())
            return matched;
        replay.press(keys[pressed]);
        if (replay.message().has_value())
            replay.messageOver();
    }
}

/// "1 in één keer goed, 1 zelf verbeterd, 0 met hulp".
std::string tallyInWords(const RoundTally& tally)
{
    return std::to_string(tally.firstTime) + " in één keer goed, " + std::to_string(tally.corrected)
        + " zelf verbeterd, " + std::to_string(tally.helped) + " met hulp";
}

} // namespace

std::string PracticePlace::kept() const
{
    std::string marks;
    if (tries.objected)
        marks += 'o';
    if (tries.wrong)
        marks += 'w';
    if (tries.helped)
        marks += 'h';
    return series + "/" + std::to_string(roundIndex) + "/" + std::to_string(boardIndex) + "/"
        + std::to_string(tally.firstTime) + "/" + std::to_string(tally.corrected) + "/"
        + std::to_string(tally.helped) + "/" + (marks.empty() ? "-" : marks);
}

namespace {

std::optional<BoardTries> triesFromKept(std::string_view marks)
{
    BoardTries tries;
    if (marks == "-")
        return tries;
    for (const char mark : marks) {
        bool& tried = mark == 'o' ? tries.objected : mark == 'w' ? tries.wrong : tries.helped;
        if ((mark != 'o' && mark != 'w' && mark != 'h') || tried)
            return std::nullopt;
        tried = true;
    }
    return marks.empty() ? std::nullopt : std::optional(tries);
}

} // namespace

std::optional<PracticePlace> PracticePlace::fromKept(std::string_view kept)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t slash = kept.find('/', from);
        parts.push_back(kept.substr(from, slash - from));
        if (slash == std::string_view::npos)
            break;
        from = slash + 1;
    }
    // Four parts and five were kept before the tally had three counts: a
    // board right "with help" then was one with a hint or another try.
    if ((parts.size() < 4 || parts.size() > 5) && parts.size() != 7)
        return std::nullopt;
    if (parts[0].empty() || seriesName(parts[0]) != parts[0])
        return std::nullopt;
    const auto round = number(parts[1], 9999);
    const auto board = number(parts[2], BoardsInRound - 1);
    if (!round || !board)
        return std::nullopt;
    const auto first = number(parts[3], *board);
    if (!first)
        return std::nullopt;
    if (parts.size() != 7) {
        // Every board before the one asked was done: those not right the
        // first time were done with help.
        if (parts.size() == 5 && !number(parts[4], *board - *first))
            return std::nullopt;
        return PracticePlace{std::string(parts[0]), *round, *board, {*first, 0, *board - *first}, {}};
    }
    const auto corrected = number(parts[4], *board);
    const auto helped = number(parts[5], *board);
    const auto tries = triesFromKept(parts[6]);
    if (!corrected || !helped || !tries)
        return std::nullopt;
    const RoundTally tally{*first, *corrected, *helped};
    // Every board before the one asked was done, each counted once.
    if (tally.done() != *board)
        return std::nullopt;
    return PracticePlace{std::string(parts[0]), *round, *board, tally, *tries};
}

PracticeSession::PracticeSession(PracticePlace place)
    : place_(std::move(place))
    , terminal_(SeatingScreen{})
{
    place_.series = seriesName(place_.series);
    if (place_.series.empty())
        place_.series = randomSeries();
    round_ = dealRound(seedOfSeries(place_.series), place_.roundIndex);
    // The boards before the one asked were entered right: the terminal
    // keeps them recorded.
    std::vector<int> recorded;
    for (int index = 0; index < place_.boardIndex; ++index)
        recorded.push_back(round_.boards.at(static_cast<std::size_t>(index)).board);
    terminal_ = Terminal(seatingOf(round_), std::move(recorded));
    // Back at a board after a break: the terminal is on and waits for it.
    if (place_.boardIndex != 0 || place_.tries != BoardTries{})
        startBoard();
}

PracticeSession::Phase PracticeSession::phase() const
{
    if (judgedRight_)
        return Phase::Verdict;
    switch (terminal_.state()) {
    case Terminal::State::Off: return Phase::Off;
    case Terminal::State::Seating: return Phase::RoundShown;
    case Terminal::State::Entering: return Phase::Entering;
    case Terminal::State::RoundOver: return Phase::RoundOver;
    }
    return Phase::Off;
}

const PlayedBoard& PracticeSession::table() const
{
    return round_.boards.at(static_cast<std::size_t>(place_.boardIndex));
}

void PracticeSession::startBoard()
{
    if (eastsTurn())
        terminal_.beginCheck(northsEntry(round_));
    else
        terminal_.beginBoard();
    northCorrects_ = false;
    hintAsked_ = false;
}

bool PracticeSession::press(KeyCode key)
{
    ignored_.reset();
    ignoredKey_.reset();
    takenBack_.clear();
    const Phase now = phase();
    switch (now) {
    case Phase::Off:
    case Phase::RoundShown:
        if (key != KeyCode::ConfirmButton) {
            ignored_ = "'JA'";
            return false;
        }
        // JA switches the terminal on, and at the seating begins the
        // round's first board.
        if (now == Phase::Off)
            terminal_.press(key);
        else
            startBoard();
        hintAsked_ = false;
        return true;
    case Phase::Entering: break;
    case Phase::Verdict:
    case Phase::RoundOver: return false;
    }
    const ScoreEntry& entry = terminal_.entry();
    // East's answer to a board North entered, or to North's correction.
    const bool eastAnswers = entry.eastsCheck() && entry.stage() == ScoreEntry::Stage::Summary;
    const ScoreEntry before = entry;
    if (!terminal_.press(key)) {
        ignoredKey_ = ignoredKeyInWords(key, entry);
        return false;
    }
    hintAsked_ = false;
    if (entry.objection() != ScoreEntry::Objection::None)
        place_.tries.objected = true;
    if (eastAnswers) {
        eastAnswered(key == KeyCode::ConfirmButton, before.entered());
        return true;
    }
    // What NEE took back is said; East's answer is the verdict's to judge.
    takenBack_ = takenBackSaid(key, before, entry);
    if (entry.stage() == ScoreEntry::Stage::Complete)
        judge(enteredRight(entry.entered(), table()), verdictOn(entry.entered(), table()));
    return true;
}

void PracticeSession::eastAnswered(bool agreed, const PlayedBoard& summary)
{
    const bool summaryRight = enteredRight(summary, table());
    if (!agreed && !summaryRight) {
        // East was right to refuse: as at the table, North now enters the
        // correction, and East checks it. A correction of one's own that
        // East refuses again was put right by the user.
        if (northCorrects_)
            place_.tries.wrong = true;
        northCorrects_ = true;
        return;
    }
    // JA to a right summary, or NEE to a right one or JA to a wrong one.
    judge(agreed == summaryRight,
        northCorrects_ ? correctionVerdictOn(summary, table(), agreed)
                       : eastsVerdictOn(summary, table(), agreed));
}

void PracticeSession::judge(bool right, std::string verdict)
{
    if (right) {
        const BoardTries& tries = place_.tries;
        ++(tries.helped                         ? place_.tally.helped
                : tries.objected || tries.wrong ? place_.tally.corrected
                                                : place_.tally.firstTime);
    } else {
        place_.tries.wrong = true;
    }
    judgedRight_ = right;
    verdict_ = std::move(verdict);
    completeShown_ = false;
}

void PracticeSession::messageOver()
{
    if (!terminal_.entering() || !terminal_.entry().message().has_value())
        return;
    // While the verdict stands INVOER COMPLEET goes, but the terminal
    // records the board only at VERDER: after the round's last board, its
    // end shows with the round's tally, not beside the board's verdict.
    if (judgedRight_) {
        completeShown_ = true;
        return;
    }
    terminal_.messageOver();
}

void PracticeSession::goOn()
{
    if (phase() == Phase::Verdict) {
        afterVerdict();
        return;
    }
    if (phase() == Phase::RoundOver) {
        place_ = PracticePlace{place_.series, place_.roundIndex + 1, 0, {}, {}};
        round_ = dealRound(seedOfSeries(place_.series), place_.roundIndex);
        // The terminal stays on: it shows the new round at once.
        terminal_ = Terminal(seatingOf(round_));
        terminal_.press(KeyCode::ConfirmButton);
        hintAsked_ = false;
    }
}

void PracticeSession::afterVerdict()
{
    const bool right = *judgedRight_;
    judgedRight_.reset();
    completeShown_ = false;
    // East confirmed the board (JA): the terminal records it as its
    // message goes. After East's NEE it waits for North's contract.
    const bool confirmed = terminal_.entry().stage() == ScoreEntry::Stage::Complete;
    const int entered = terminal_.entry().entered().board;
    if (confirmed)
        terminal_.messageOver();
    if (!right) {
        if (confirmed)
            terminal_.reopen(entered);
        startBoard();
        return;
    }
    place_.tries = {};
    // After the round's last board the terminal, every board recorded,
    // shows the round's end.
    if (place_.boardIndex + 1 < BoardsInRound) {
        ++place_.boardIndex;
        startBoard();
    }
}

PracticePlace PracticeSession::place() const
{
    const Phase now = phase();
    const bool boardDone = (now == Phase::Verdict && *judgedRight_) || now == Phase::RoundOver;
    if (!boardDone)
        return place_;
    if (now == Phase::Verdict && place_.boardIndex + 1 < BoardsInRound)
        return {place_.series, place_.roundIndex, place_.boardIndex + 1, place_.tally, {}};
    return {place_.series, place_.roundIndex + 1, 0, {}, {}};
}

void PracticeSession::askHint()
{
    if (!keysTaken())
        return;
    hintAsked_ = true;
    if (phase() == Phase::Entering)
        place_.tries.helped = true;
}

std::string PracticeSession::tally() const
{
    return "Oefenspel " + std::to_string(boardNumberInRound()) + " van " + std::to_string(BoardsInRound)
        + ": " + tallyInWords(place_.tally);
}

std::string PracticeSession::explanation() const
{
    switch (phase()) {
    case Phase::Off:
    case Phase::RoundShown:
        return "Zelf oefenen, reeks " + place_.series + ", oefenronde "
            + std::to_string(place_.roundIndex + 1) + ".\r\r" + seatingInWords(round_)
            + "\r\rBij elk spel leest u hier wat er aan tafel gebeurde. Voer het in op de "
              "Telvora, "
              "zoals in de demonstratie, maar nu zonder aanwijzingen. Weet u niet verder, druk dan op "
              "'Welke toets?'.\r\rWie dezelfde reeks kiest, krijgt dezelfde spellen."
            + (ignored_ ? "\r\rDie toets doet nu niets: de Telvora wacht op " + *ignored_ + "."
                        : std::string());
    case Phase::Entering: {
        // What happened at the table first: East compares it with the
        // screen, and on a small screen it is what shows beside the
        // terminal. The tally is the round's controls' to show.
        std::string told = tableInWords(table());
        if (const std::string objection = objectionInWords(entry(), round_); !objection.empty())
            told += "\r\r" + objection;
        // What East found in North's entry, while the user corrects it.
        if (northCorrects_)
            told += "\r\r" + refusalInWords(northsEntry(round_), table());
        else if (entry().eastsCheck())
            told += "\r\r" + eastsTaskInWords();
        else if (entry().stage() == ScoreEntry::Stage::Check || entry().stage() == ScoreEntry::Stage::Summary)
            told += "\r\r" + std::string(eastChecks);
        // The hint at East's check: what East compares, beside its key.
        if (const std::string compared = hintedKey() ? eastsComparison(entry(), table()) : std::string();
            !compared.empty())
            told += "\r\r" + compared;
        if (!takenBack_.empty())
            told += "\r\r" + takenBack_;
        if (ignoredKey_)
            told += "\r\r" + ignoredKey_->why;
        return told;
    }
    // The verdict first, where a small screen shows it with the terminal;
    // what happened at the table below it.
    case Phase::Verdict: return verdict_ + "\r\r" + tableInWords(table());
    case Phase::RoundOver:
        return "Einde van oefenronde " + std::to_string(place_.roundIndex + 1) + ". Van de "
            + std::to_string(BoardsInRound) + " spellen: " + tallyInWords(place_.tally)
            + ".\r\rMet VERDER krijgt u een nieuwe ronde met nieuwe spellen.";
    }
    return {};
}

std::string PracticeSession::instruction() const
{
    const Phase now = phase();
    if (const auto key = hintedKey()) {
        const std::string meaning = now == Phase::Off ? "zet de Telvora aan"
            : now == Phase::RoundShown                ? "begin met de invoer"
                                                      : keyMeaning(*key, entry());
        const std::string letter = lettersNamed_
            ? " (op het toetsenbord: " + std::string(1, keyInfo(*key).shortcut) + ")"
            : std::string();
        // At East's check the user presses as East.
        const bool asEast = now == Phase::Entering && entry().awaiting() == ScoreEntry::Awaiting::EastsAnswer;
        return (asEast ? "Druk als Oost op " : "Druk op ") + keyInPrompt(*key) + letter + ": " + meaning;
    }
    switch (now) {
    case Phase::Off: return ignored_ ? "Zet de Telvora aan met 'JA'" : "Zet de Telvora aan";
    case Phase::RoundShown: return ignored_ ? "Begin met de invoer: druk op 'JA'" : "Begin met de invoer";
    case Phase::Entering: {
        if (hintAsked_ && entry().message().has_value())
            return "Wacht tot de Telvora verdergaat";
        if (const std::string prompt = objectionPrompt(entry(), round_); !prompt.empty())
            return prompt;
        if (ignoredKey_)
            return ignoredKey_->prompt;
        if (entry().stage() == ScoreEntry::Stage::Check)
            return northCorrects_ ? "Oost controleert de verbetering" : "Oost controleert de invoer";
        if (entry().stage() == ScoreEntry::Stage::Summary) {
            return northCorrects_ ? "Controleer als Oost de verbetering: 'JA' als alles klopt, anders 'NEE'"
                                  : "Druk als Oost op 'JA' als alles klopt, anders op 'NEE'";
        }
        return northCorrects_ ? "Voer als Noord de verbetering in" : "Voer dit spel in";
    }
    case Phase::Verdict:
        // The verdict in a word where it is always in view; the red pane
        // tells why.
        if (!*judgedRight_) {
            return eastsTurn() ? "Niet goed. Druk op VERDER om dit spel opnieuw te controleren"
                               : "Niet goed. Druk op VERDER om dit spel opnieuw in te voeren";
        }
        return place_.boardIndex + 1 < BoardsInRound ? "Goed! Druk op VERDER voor het volgende spel"
                                                     : "Goed! Druk op VERDER om de ronde af te sluiten";
    case Phase::RoundOver: return "Druk op VERDER voor een nieuwe ronde";
    }
    return {};
}

Screen PracticeSession::screen() const
{
    if (completeShown_)
        return BlankScreen{};
    return terminal_.screen();
}

std::optional<int> PracticeSession::messageSeconds() const
{
    if (completeShown_ || !terminal_.entering())
        return std::nullopt;
    const std::optional<ScreenMessage> message = entry().message();
    return message ? secondsShown(*message) : std::nullopt;
}

std::optional<KeyCode> PracticeSession::hintedKey() const
{
    if (!hintAsked_)
        return std::nullopt;
    switch (phase()) {
    case Phase::Off:
    case Phase::RoundShown: return KeyCode::ConfirmButton;
    case Phase::Entering: return nextRightKey(round_, table(), entry());
    case Phase::Verdict:
    case Phase::RoundOver: break;
    }
    return std::nullopt;
}

std::optional<KeyCode> nextRightKey(
    const PracticeRound& round, const PlayedBoard& table, const ScoreEntry& now)
{
    if (now.message().has_value() || now.stage() == ScoreEntry::Stage::Complete)
        return std::nullopt;
    // East's answer to what North entered.
    if (now.eastsCheck() && now.stage() == ScoreEntry::Stage::Summary)
        return enteredRight(now.entered(), table) ? KeyCode::ConfirmButton : KeyCode::CancelButton;
    // A passed-out board may be entered by either pair, each in its own
    // direction; the entry follows whichever the user began.
    std::vector<std::vector<KeyCode>> ways;
    if (table.passedOut) {
        ways.push_back(rightKeys(table, round.northSouthPair, true));
        ways.push_back(rightKeys(table, round.eastWestPair, false));
    } else {
        ways.push_back(rightKeys(table, table.pair, table.northSouth));
    }
    std::optional<KeyCode> next;
    std::optional<std::size_t> longest;
    for (const std::vector<KeyCode>& keys : ways) {
        const auto matched = matchedKeys(round, keys, now);
        if (matched && (!longest || *matched > *longest) && *matched < keys.size()) {
            longest = matched;
            next = keys[*matched];
        }
    }
    // What is entered differs from the table: take it back first.
    return next ? next : std::optional<KeyCode>(KeyCode::CancelButton);
}

std::string keyInPrompt(KeyCode key)
{
    // Sans atout is not among the suits worded here and goes by its label in quotes, like the
    // other keys.
    switch (key) {
    case KeyCode::ClubButton: return "het klaverenteken";
    case KeyCode::DiamondButton: return "het ruitenteken";
    case KeyCode::HeartButton: return "het hartenteken";
    case KeyCode::SpadeButton: return "het schoppenteken";
    default: return "'" + std::string(keyInfo(key).label) + "'";
    }
}

} // namespace telvora
