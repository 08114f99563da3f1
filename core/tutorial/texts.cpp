/*
 * Holds the Dutch wording of the tutorial as constants and rewords two of them, the welcome and
 * the first step, for the user's surroundings. Both functions copy a constant into a string and
 * swap a phrase in that copy, so the constants stay as the mouse-and-side-by-side wording. The
 * phrases they swap are separate constants that repeat part of the larger text, and the two must
 * agree byte for byte. The step texts follow the order of the round and lean on each other: many
 * describe a screen that the previous step's keys have brought about. Including the header first
 * matters, because its extern declarations give these const objects external linkage.
 */
#include "tutorial/texts.h"

// All texts are written in UTF-8 and use only characters that Windows-1252
// has. "\r" breaks a line, "\r\r" separates paragraphs; no text ends in a
// line break. The panes and the info box wrap long lines themselves, except
// in T36, whose list is broken by hand (at most 73 characters a line).
namespace telvora::texts {

// In the welcome, and by itself for the welcome that leaves it out.
#define KEYBOARD_USE                                                                                         \
    "Zonder muis gaat het ook: met Tab gaat u langs de teksten en de toetsen, met Enter drukt u in. "        \
    "U kunt ook het teken van een toets typen, zoals J voor JA, R voor ruiten en P voor PAS. "               \
    "Een schermlezer leest elke stap voor."

// The macro is expanded here because only literals can be joined this way, not a string_view. The
// "\r\r" on each side of it matters: welcome() removes the paragraph together with the break
// before it and relies on the break after it to part its neighbours. The pieces are joined with
// nothing in between, so a piece that ends in mid-sentence needs its own trailing blank.
const std::string_view Welcome
    = "Welkom bij de virtuele Telvora!\r\r"
      "De Telvora is het scoresysteem waarmee de resultaten van de gespeelde spellen snel en eenvoudig "
      "worden ingevoerd en waarmee de uitslag wordt berekend. Met dit programma ervaart u zelf hoe dat "
      "in zijn werk gaat. Er volgt een aantal spellen; het resultaat van elk spel ziet u op het "
      "beeldscherm, en dat resultaat voert u in op de Telvora.\r\r"
      "De rode tekst geeft informatie over de Telvora en over het verloop van de spellen. De blauwe "
      "tekst vertelt welke toets u op dat moment moet indrukken. U drukt een toets in door er met de "
      "linkermuisknop op te klikken.\r\r" KEYBOARD_USE "\r\r"
      "Druk op OK om te beginnen met de demonstratie.";

// Must stay equal to the sentence in Welcome, full stop included. There it is split over two
// literals, but the joined text is the same. If the two differ, the search in welcome() finds
// nothing and a touch user keeps reading about the mouse button.
const std::string_view PressByClick = "U drukt een toets in door er met de linkermuisknop op te klikken.";
// May differ in length from PressByClick, since the replacement takes each one's own size: 56
// bytes here take the place of 65.
const std::string_view PressByTap = "U drukt een toets in door er met uw vinger op te tikken.";
// Built from the same macro as the paragraph in Welcome, so an edit to the macro changes both and
// welcome() goes on finding it.
const std::string_view KeyboardUse = KEYBOARD_USE;
#undef KEYBOARD_USE

// Works by subtraction from the mouse wording: a mouse gets Welcome unchanged, and any other
// pointer gets the tap sentence and loses the keyboard paragraph. A phrase that isn't found is
// left alone, so the result is still a complete text.
std::string welcome(Pointer pointer)
{
    std::string text(Welcome);
    if (pointer == Pointer::Mouse)
        return text;
    // The offsets here are bytes in UTF-8, not characters. That is fine because the search and the
    // replacement both count in bytes and the phrase is matched whole.
    const std::size_t at = text.find(PressByClick);
    // The guard is needed because replace() throws std::out_of_range for a position past the end,
    // which npos would be.
    if (at != std::string::npos)
        text.replace(at, PressByClick.size(), PressByTap);
    // A finger needs no keys to type.
    const std::string keyboard = "\r\r" + std::string(KeyboardUse);
    // Searched only now, after the replacement: the tap sentence is 9 bytes shorter and stands
    // earlier in the text, so an offset taken beforehand would point 9 bytes too far.
    const std::size_t keys = text.find(keyboard);
    // The erased stretch starts with its own "\r\r", so one paragraph break remains between the
    // tap sentence and the closing line about OK. Erasing the paragraph alone would leave two
    // breaks in a row, and so extra empty lines.
    if (keys != std::string::npos)
        text.erase(keys, keyboard.size());
    return text;
}

// The four leading breaks push the block down by four empty lines. Further on, a line that holds
// only "\r" makes an empty line between the groups.
const std::string_view Contact = "\r\r\r\r"
                                 "Neem voor meer informatie of om te bestellen contact op met:\r"
                                 "\r"
                                 "Telvora Scoresystemen B.V.\r"
                                 "Voorbeeldlaan 12\r"
                                 "1234 AB  Voorbeeldstad\r"
                                 "Telefoon: 012 - 345 67 89\r"
                                 "Fax: 012 - 345 67 90\r"
                                 "E-mail: info@telvora.example\r"
                                 "\r"
                                 "Of bezoek onze website:\r"
                                 "\r"
                                 "www.telvora.example";

// Opening: the terminal, switching it on, the round screen.

const std::string_view T1
    = "Rechts ziet u de Telvora, het apparaat waarmee aan elke tafel de scores worden ingevoerd.\r\r"
      "Een van de sterke punten van de Telvora is dat hij controleert of alles juist wordt "
      "ingevoerd. Zo blijft het aantal fouten tot een minimum beperkt. Daarvoor wordt de Telvora "
      "vóór het begin van de speelavond geladen met de gegevens van het speelschema. Dat is een "
      "kwestie van één korte handeling en een seconde geduld.\r\r"
      "In deze virtuele Telvora zijn de gegevens voor tafel 1 al geladen. We spelen samen één ronde "
      "van vier spellen.";

// The last paragraph sets the virtual terminal apart from the real one, which is why the text can
// describe switching off without the user having to hurry.
const std::string_view T2
    = "De Telvora wordt aangezet met de toets 'JA'. Een uitknop heeft de Telvora niet: wordt er een "
      "tijdje geen toets ingedrukt, dan schakelt hij zichzelf uit. Met 'JA' zet u hem daarna weer "
      "aan.\r\r"
      "Hoe lang de Telvora wacht voordat hij zichzelf uitschakelt, is in te stellen tussen 10 en 99 "
      "seconden. Dat spaart de batterijen, die daardoor enkele honderden speelavonden meegaan.\r\r"
      "Deze virtuele Telvora blijft wel aan als er geen toetsen worden ingedrukt. U kunt de uitleg "
      "dus op uw gemak lezen.";

// Round, boards, pairs and directions are typed out here and repeat TutorialRound: round 1, boards
// 1 to 4, pair 1 North-South, pair 2 East-West. A change to that constant has to be made here by
// hand as well.
const std::string_view T3
    = "De Telvora staat nu aan. Aan het begin van elke ronde laat hij zien welke paren aan deze tafel "
      "spelen, in welke richting zij zitten en welke spellen er gespeeld worden. Hier is dat ronde 1, "
      "de spellen 1 tot en met 4, met paar 1 op Noord-Zuid en paar 2 op Oost-West.\r\r"
      "Zo kunnen de spelers, nog voordat zij de kaarten uit het bord nemen, eenvoudig nagaan of de "
      "juiste spellen op tafel liggen en of zij in de goede richting zitten. Verkeerd zitten wordt "
      "daardoor vrijwel onmogelijk.";

// Must be the exact opening of T1, because t1() cuts off this many bytes (13) from the start
// without looking at what they are.
const std::string_view TerminalOnTheRight = "Rechts ziet u";
// Ends without a blank, like its counterpart, since the rest of T1 goes on with one: " de Telvora,
// het apparaat...".
const std::string_view TerminalAbove = "Hierboven ziet u";

// Only Above changes the wording; any other place gets T1 as it stands.
std::string t1(TerminalPlace terminal)
{
    std::string text(T1);
    // Replaces by position, not by search as welcome() does, so it rests on T1 beginning with
    // TerminalOnTheRight. The 13 bytes give way to 16 and the remainder moves up.
    if (terminal == TerminalPlace::Above)
        text.replace(0, TerminalOnTheRight.size(), TerminalAbove);
    return text;
}

// Board 1: 4 hearts +1 by pair 1 NZ.

const std::string_view T4
    = "Nadat de paren op het vorige scherm hebben gecontroleerd of zij goed zitten, zijn zij de "
      "spellen 1 tot en met 4 gaan spelen. Het eerste gespeelde spel is spel 1: Noord heeft 4 harten "
      "geboden en het resultaat is +1.\r\r"
      "Het knipperende streepje op het scherm geeft aan welke invoer de Telvora verwacht.\r\r"
      "Het registreren van een resultaat begint altijd met het spelnummer. De Telvora weet wel welke "
      "spellen er in deze ronde gespeeld worden, maar niet welk spel u nu gaat invoeren.";

const std::string_view T5
    = "Het ingevoerde spelnummer moet nu bevestigd worden. Het bevestigen van invoer gebeurt steeds "
      "met 'JA'.";

// Entry of the pair takes three steps: the number here, the direction in T7 and the confirmation
// in T8. The pair number has to agree with the "1 NZ" quoted in T9.
const std::string_view T6
    = "Het spelnummer is ingevoerd. Nu geven we aan welk paar het contract heeft geboden: eerst het "
      "paarnummer en daarna de richting waarin dat paar zat. Zo kan de Telvora controleren of het "
      "paar in de juiste richting heeft gezeten. Ondanks de informatie aan het begin van de ronde "
      "komt het namelijk toch weleens voor dat paren verkeerd om zitten.\r\r"
      "Op dit spel heeft paar 1 het contract geboden. Voer daarom paarnummer 1 in.";

const std::string_view T7 = "Nu voeren we de richting in waarin het paar heeft gezeten, in dit geval NZ.";

const std::string_view T8 = "Het ingevoerde paarnummer en richting dient weer bevestigd te worden.";

// Quotes the second screen line literally. The quote is plain text, so it has to be kept equal to
// what the terminal writes after board 1 and pair 1 NZ are confirmed.
const std::string_view T9
    = "Nu worden het contract en het resultaat ingevoerd.\r\r"
      "Op de tweede regel van het scherm staat \"spel 1, 1 NZ\". Zo bevestigt de Telvora wat er tot nu "
      "toe is ingevoerd: spel 1, gespeeld door paar 1, dat Noord-Zuid zat.\r\r"
      "Contract en resultaat zijn 4 harten +1. U voert ze in dezelfde volgorde in als op de "
      "scorekaart: eerst het contract, daarna het resultaat.";

// The result is counted from the contract: 4 hearts calls for 10 tricks, so +1 stands for 11.
const std::string_view T10
    = "De Telvora kan de kleuren weergeven met letters (K, R, H, S en SA) of met de kaartsymbolen. "
      "De club stelt dit in met het scoreprogramma op de computer. Een club waarvan de spelers liever "
      "letters zien, kan dus eenvoudig overschakelen.\r"
      "Deze virtuele Telvora gebruikt de kaartsymbolen.\r\r"
      "Nu wordt het resultaat ingevoerd: +1, dus één slag meer dan geboden.";

const std::string_view T11
    = "Het volledige contract en resultaat is nu ingevoerd. Druk op 'JA' om dit te bevestigen.";

// The +450 follows from the bridge scoring of 4 hearts +1, not vulnerable: 4 x 30 = 120 for the
// contract, 300 for game and 30 for the overtrick. Another contract or result for board 1 needs
// another figure here.
const std::string_view T12
    = "Net als bij het invullen van de scorekaart bedient Noord de Telvora. Een goede controle is "
      "daarbij belangrijk. Met de melding CONTROLE DOOR OOST geeft de Telvora aan dat Noord het "
      "apparaat nu aan Oost moet doorgeven. Oost controleert dan of alles juist is ingevoerd.\r\r"
      "Op het scherm staat nu een samenvatting van wat Noord heeft ingevoerd, ter controle, met de "
      "score die erbij hoort, hier +450. Dat is meteen een goede leerschool voor spelers die "
      "nog niet zo thuis zijn in de scoreberekening.\r"
      "U bent nu even Oost. U vindt de invoer juist en drukt op 'JA'.";

// The 15 seconds are only words and set no timer, so a change to how long the message stays has to
// be repeated here.
const std::string_view T13
    = "De invoer is compleet en de Telvora meldt dat met INVOER COMPLEET. Met een paar korte "
      "handelingen is het resultaat vastgelegd. De Telvora kan nu opzij worden gelegd, terwijl het "
      "volgende spel op tafel komt.\r\r"
      "Na 15 seconden verdwijnt de melding en schakelt de Telvora zichzelf uit. Op de echte Telvora "
      "zet u hem voor de volgende invoer weer aan met 'JA'.";

// Board 2: 6 clubs doubled, made, by pair 2 OW.

const std::string_view T14
    = "Spel 2 is gespeeld door paar 2, dat Oost-West zat. Het contract was 6 klaveren gedoubleerd en "
      "werd precies gemaakt. We voeren dit spel op dezelfde manier in als het vorige...";

// Describes the same signs that the DoubletBox overlay holds: ":" for doubled and "::" for
// redoubled. Board 2 needs the first.
const std::string_view T15
    = "Doublet wordt aangegeven door een dubbele punt achter het contract, redoublet door twee maal "
      "een dubbele punt.";

const std::string_view T16 = "Oost controleert de invoer weer en bevestigt die met 'JA'.";

// The order of the boards is a limit of the tutorial and not of the terminal, and the text says so
// to keep users from carrying it over to the real one.
const std::string_view T17
    = "Ook spel 2 is nu ingevoerd. Alle andere spellen gaan net zo snel en zonder problemen: de "
      "Telvora leidt u stap voor stap door de invoer.\r\r"
      "Bij deze virtuele Telvora voert u de spellen in de volgorde van hun nummers in. De echte "
      "Telvora accepteert de spellen in elke willekeurige volgorde. Dat is handig als meerdere tafels "
      "tegelijk dezelfde spellen "
      "spelen, want dan kunnen de spellen niet altijd op volgorde gespeeld worden.";

// Board 3: 3 spades -2 by pair 1 NZ, with a wrong board number and a wrong
// direction that are corrected.

const std::string_view T18
    = "Bij het invoeren maken spelers weleens een kleine vergissing. Aan de hand van spel 3 laten we "
      "zien hoe eenvoudig fouten te herstellen zijn en hoe de Telvora met verkeerde invoer omgaat.";

// The mistake is a 2 where 3 is meant. It is only typed and not confirmed, so the check that T29
// explains, which comes with 'JA', has not yet wiped it and the user can learn 'NEE' on it.
const std::string_view T19
    = "We voeren nu spel 3 in. Zuid heeft 3 schoppen geboden en is twee down gegaan.\r\r"
      "Ook nu begint de invoer met het spelnummer, maar per ongeluk toetst u een 2 in.";

// True only while the 2 from T19 is still on the screen, so the two steps have to stay together.
const std::string_view T20
    = "Op het scherm staat nu spel 2, en dat moet verbeterd worden. Dat doet u met 'NEE'. Met deze "
      "toets gaat u tijdens de invoer altijd één stap terug, zodat u een fout eenvoudig kunt "
      "herstellen.";

const std::string_view T21 = "Het foute spelnummer is verwijderd en we voeren nu het juiste nummer in.";

// Pair 1 does play at this table, so only the direction is wrong. That is what leads to the
// message in T23 and not to the wiped number of T31.
const std::string_view T22
    = "Ook bij het paarnummer gaat er iets mis: per ongeluk toetst u 1 OW in, terwijl paar 1 "
      "Noord-Zuid zat. Zo'n vergissing komt bij het invullen van de scorekaart met de hand net zo "
      "goed voor.";

// Explains the one check that warns without refusing: a wrong direction may be what really
// happened, so it can be kept, while a wrong board or pair number is wiped. Single "\r" breaks
// hold the two causes together as a list.
const std::string_view T23
    = "De Telvora ziet de invoerfout en meldt: \"CONTRAZIT!\" Volgens het speelschema hoort "
      "paar 1 in deze ronde immers Noord-Zuid te zitten, en niet Oost-West.\r\r"
      "Zo'n fout kan twee oorzaken hebben:\r"
      "- Noord heeft de verkeerde richting ingetoetst. Dat is eenvoudig op te lossen: druk op 'NEE' "
      "tot OW verdwenen is en voer daarna NZ in.\r"
      "- Paar 1 heeft echt Oost-West gespeeld; de paren zaten dus verkeerd om. De Telvora merkt dat "
      "op en meldt het aan de paren, zodat zij bij het volgende spel wel in de goede richting gaan "
      "zitten. Voor dit spel wordt de richting gewoon geaccepteerd. Het scoreprogramma van de club "
      "vergelijkt de score van deze paren op dit ene spel dan met die van de paren in de andere "
      "richting, zodat de uitslag toch eerlijk blijft.\r\r"
      "Zo helpt de Telvora u ook om de juiste richting in te voeren.";

// Picks the first of the two causes in T23, a wrongly typed direction, so the correction with
// 'NEE' follows from here.
const std::string_view T24
    = "In dit geval zaten de paren wel in de juiste richting, maar is de richting verkeerd "
      "ingetoetst. Dat verbeteren we nu.\r\r"
      "Zoals u eerder hebt gezien, laat de Telvora bovendien aan het begin van elke nieuwe ronde zien "
      "waar de paren moeten zitten. Daardoor wordt spelen in de verkeerde richting nog minder "
      "waarschijnlijk. Gebeurt het toch, dan wijst de Telvora u erop.";

// Asks for contract and result in one go, without the separate steps of board 1. Two down in 3
// spades means 7 tricks where 9 were needed.
const std::string_view T25 = "Voer het contract en resultaat in, 3 schoppen 2 down.";

// Mentions 'NEE' as a way back but asks for 'JA', because the entry of board 3 is right by now.
const std::string_view T26
    = "Vindt Oost de invoer niet juist, dan biedt 'NEE' ook hier uitkomst: daarmee gaat de Telvora "
      "terug naar de invoer, zodat de fout alsnog hersteld kan worden.\r\r"
      "In dit geval is de invoer juist. U drukt dus als Oost op 'JA'.";

const std::string_view T27
    = "Ook het resultaat van spel 3 is nu vastgelegd. Verkeerde invoer is eenvoudig te verbeteren. "
      "Toch laat de Telvora niet zomaar alles door: hij controleert de invoer nauwkeurig, zoals u bij "
      "het volgende spel zult zien.";

// Board 4: the terminal's own checks, 5 clubs +1.

const std::string_view T28
    = "De Telvora let goed op of wat u met 'JA' bevestigt ook klopt. Bij spel 4 ziet u hoe hij die "
      "controle uitvoert.";

// Two rules apply at once. With boards 1 to 3 recorded, 4 is the only number left: 2 is refused as
// already entered, and 7 as not in this round. The number goes when 'JA' is pressed, not while it
// is typed.
const std::string_view T29
    = "Een belangrijke controle is die op de ingevoerde spel- en paarnummers.\r"
      "In deze ronde worden de spellen 1 tot en met 4 gespeeld. Elk ander spelnummer is dus fout en "
      "wordt niet geaccepteerd: zodra u op 'JA' drukt, wordt het nummer gewist. Daaraan ziet u dat "
      "het nummer niet klopt.\r"
      "Ook een spel dat in deze ronde al is vastgelegd, kan niet nog een keer worden ingevoerd. "
      "Anders zou het eerder vastgelegde resultaat worden vervangen.\r\r"
      "Probeer het maar eens: voer een ander spelnummer in dan 4, bijvoorbeeld een spel dat al is "
      "ingevoerd, en bevestig met 'JA'.";

// Opens by reporting a refusal, so it fits only after a wrong number has been confirmed and wiped.
const std::string_view T30
    = "Het foute spelnummer is gewist; voor dat spel kan geen resultaat worden ingevoerd.\r\r"
      "Voer nu het juiste nummer in, dat van spel 4.";

// Pair 3, for example, is wiped, while 1 and 2 are both accepted. The choice of pair and direction
// is left to the user, so later texts for this board can't name the pair.
const std::string_view T31
    = "Ook de paarnummers worden gecontroleerd. In deze ronde spelen de paren 1 en 2 aan deze tafel. "
      "Een ander paarnummer wordt niet geaccepteerd: het paarnummer wordt gewist, voor Noord het teken dat "
      "het paarnummer niet klopt. Zo kan er nooit een resultaat voor een verkeerd paar worden "
      "vastgelegd, wat met scorekaarten weleens gebeurt.\r\r"
      "Voer eens een ander paarnummer in dan 1 of 2, kies een richting en bevestig met 'JA'; u ziet "
      "dan hoe de Telvora daarmee omgaat. Daarna kiest u zelf welk paar, 1 of 2, het contract heeft "
      "geboden.";

// Refers to the pair only as the one already chosen, since it may be 1 or 2. The contract and
// result are fixed all the same.
const std::string_view T32
    = "De Telvora controleert de invoer nauwkeurig en meldt het meteen als er iets niet klopt. Dat is "
      "voor de gebruiker een groot gemak.\r\r"
      "Van spel 4 moet het resultaat nog worden ingevoerd. U hebt al gekozen welk paar het contract "
      "heeft geboden. Contract en resultaat zijn 5 klaveren +1.";

// Written to follow another text, hence the opening paragraph break and the lower-case start in
// brackets. It matters because T31 leaves the direction free: pair 1 with OW, or pair 2 with NZ,
// sits the wrong way round.
const std::string_view T33
    = "\r\r(indien er sprake is van een contrazit kunt u eventueel teruggaan met 'NEE')";

// The end of the round.

const std::string_view T34
    = "Alle vier de spellen van deze ronde zijn gespeeld en de paren gaan door naar een andere tafel. "
      "De invoer op de Telvora is voor deze ronde compleet, en dat laat de Telvora ook zien: na "
      "enkele seconden verandert de melding INVOER COMPLEET in EINDE RONDE. Dat is een extra teken "
      "dat alle spellen van de ronde zijn ingevoerd, zodat er nooit een spel vergeten wordt.";

// Speaks of exactly one round, which holds because TutorialRound is the only round played. The
// transfer to the computer belongs to the end of a whole session, so it is told here rather than
// tried out.
const std::string_view T35
    = "U hebt nu een hele ronde met de Telvora gewerkt en gezien dat hij eenvoudig te bedienen is. "
      "Binnen één ronde hebt u de werkwijze al onder de knie, ook als u nog nooit met zo'n apparaat "
      "hebt gewerkt.\r\r"
      "Als alle ronden gespeeld zijn, geeft de Telvora op zijn scherm aan dat hij op de computer kan "
      "worden aangesloten. De scores worden dan binnen een seconde overgezet naar het scoreprogramma "
      "van de club. Omdat sommige tafels eerder klaar zijn dan andere, geven hun Telvora's de scores "
      "al door terwijl aan de andere tafels nog wordt gespeeld. Zo ligt de uitslag er al enkele "
      "seconden nadat de laatste tafel klaar is.";

// Shown in the info box. The list is broken by hand so that continuation lines
// stay indented under the text after the bullet.
const std::string_view T36 = "\r"
                             "            DE STERKE PUNTEN VAN DE TELVORA OP EEN RIJ\r"
                             "\r"
                             "• De Telvora is een scoreapparaat dat speciaal is ontwikkeld voor\r"
                             "  Nederlandse bridgespelers. Dankzij de duidelijke toetsen en\r"
                             "  schermteksten is invoeren eenvoudig voor jong en oud.\r"
                             "• Uitgebreide controles en informatie begeleiden de invoer en beperken\r"
                             "  het aantal fouten tot een minimum.\r"
                             "• Net als op de scorekaart kunnen eerdere resultaten worden getoond.\r"
                             "• Een ingebouwd menu biedt speciale functies voor de wedstrijdleider.\r"
                             "• Het apparaat is robuust en volledig fraudebestendig.\r"
                             "• De Telvora is uit te breiden met nieuwe mogelijkheden, zonder dat er\r"
                             "  een nieuw apparaat hoeft te worden aangeschaft.\r"
                             "• Na afloop van het spelen is de uitslag zeer snel en foutloos klaar.\r"
                             "\r"
                             "  Hartelijk dank voor het uitproberen van de virtuele Telvora.\r"
                             "  Wij hopen u binnenkort als nieuwe gebruiker te mogen verwelkomen!";

} // namespace telvora::texts
