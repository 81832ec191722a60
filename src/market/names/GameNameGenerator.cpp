/*
 * Builds game titles and studio names by drawing words from fixed lists and joining them in a
 * drawn pattern. Both public generators come in two forms: the short one hands the shared random
 * generator to the long one, which takes its numbers from the given function alone. The same
 * sequence of draws therefore gives the same name, as long as the lists and the order of the draws
 * stay as they are. Each drawn number is checked before use, and nothing is stored between calls.
 */
#include "market/names/GameNameGenerator.h"

#include "core/data/GameGenre.h"
#include "core/data/GameTheme.h"
#include "core/random/GlobalRandom.h"
#include "core/text/StringUtility.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brannoch {

namespace {

using Words = std::span<const std::string_view>;

// Serves twice: as the closing word of title pattern 1 for every genre, and as the genre list for
// keys without one of their own. In these arrays the stated size has to match the number of words,
// since a larger one would add blank words that can be drawn.
constexpr std::array<std::string_view, 51> CommonWords { "Empire", "Quest", "Legends", "Chronicles", "Odyssey", "Saga",
    "Frontier", "Tale", "Legacy", "Realm", "Rise", "Shadow", "Destiny", "Infinity", "Guardian", "Awakening", "Genesis",
    "Horizon", "Secrets", "Echoes", "Winds", "Prophecy", "Whispers", "Vault", "Glory", "Honor", "Valor", "Thunder",
    "Storm", "Ember", "Blaze", "Spectre", "Oath", "Nightmare", "Dawn", "Eclipse", "Fallen", "Mystery", "Adventure",
    "Explorer", "Dream", "Wonder", "Journey", "Vision", "Flame", "Spirit", "Beacon", "Pulse", "Orbit", "Spark",
    "Signal" };

// Set before the theme or the genre's word, with the blank added by the pattern. Entries such as
// "Return to" therefore end without one.
constexpr std::array<std::string_view, 20> Prefixes { "The", "A", "Project", "Operation", "Beyond", "Under", "Over",
    "Return to", "Escape from", "Call of", "Last", "Age of", "Rise of", "Fall of", "Curse of", "Legacy of",
    "Battle for", "Tales of", "Chronicles of", "Realm of" };

// Follow the theme's word only, in pattern 4: "Space" with the first entry gives "Space
// Remastered".
constexpr std::array<std::string_view, 20> Suffixes { "Remastered", "Definitive Edition", "Redux", "HD", "Reborn", "X",
    "VR", "2000", "2077", "3D", "Ultimate", "Gold Edition", "Chronicles", "Origins", "Online", "Infinite", "Enhanced",
    "Legendary Edition", "Extended", "Anniversary" };

// Join two words in patterns 1 and 5; pattern 3 has its "of" written out and draws none.
constexpr std::array<std::string_view, 10> Connectors { "of", "and", "in", "from", "with", "without", "against", "for",
    "beyond", "beneath" };

constexpr std::array<std::string_view, 47> ActionWords { "Strike", "Battle", "Chaos", "Arena", "Rampage", "Force",
    "Assault", "Conflict", "Raid", "Siege", "Blitz", "Warzone", "Crusade", "Duel", "Clash", "Combat", "Uprising",
    "Melee", "Havoc", "Rumble", "Annihilation", "Storm", "Wrath", "Onslaught", "Gladiator", "Vendetta", "Riot",
    "Mayhem", "Brawl", "Inferno", "Rage", "Ambush", "Showdown", "Purge", "Outrage", "Rush", "Confrontation",
    "Overdrive", "Berserk", "Vortex", "Explosion", "Crisis", "Nemesis", "Impact", "Reactor", "Shock", "Strikepoint" };

// "Champion" stands twice, so it comes up twice as often.
constexpr std::array<std::string_view, 50> RpgWords { "Quest", "Kingdom", "Hero", "Myth", "Fate", "Saga", "Blade",
    "Prophecy", "Guardian", "Realm", "Legacy", "Chronicles", "Destiny", "Spell", "Sorcery", "Adventure", "Champion",
    "Ranger", "Mage", "Warrior", "Legend", "Mystic", "Oath", "Scrolls", "Covenant", "Ascension", "Reckoning",
    "Awakening", "Secrets", "Ancients", "Lore", "Summoner", "Pathfinder", "Rebirth", "Pilgrimage", "Bloodlines",
    "Runes", "Empire", "Paladin", "Wisdom", "Sanctum", "Cataclysm", "Warden", "Eclipse", "Divinity", "Echoes", "Hollow",
    "Throne", "Arcanum", "Champion" };

constexpr std::array<std::string_view, 47> AdventureWords { "Journey", "Expedition", "Mystery", "Explorer", "Lost",
    "Wonders", "Discovery", "Escape", "Secrets", "Voyage", "Treasure", "Legend", "Chronicle", "Pursuit", "Expanse",
    "Odyssey", "Quest", "Frontier", "Realm", "Path", "Trail", "Enigma", "Adventure", "Passage", "Horizon", "Pilgrimage",
    "Venture", "Encounter", "Riddle", "Legacy", "Island", "Search", "Map", "Uncharted", "Echoes", "Destiny", "Tales",
    "Mysteries", "Ruins", "Gateway", "Crossroads", "Voyager", "Trailblazer", "Wonder", "Whispers", "Hollow",
    "Outpost" };

constexpr std::array<std::string_view, 47> SimulationWords { "Simulator", "Vantor", "Builder", "Manager", "Factory",
    "City", "Empire", "World", "Workshop", "Studio", "Architect", "Planner", "Corporation", "Farm", "Industry",
    "Trader", "Production", "Market", "Business", "Trade", "Agency", "Economy", "Campus", "Resort", "Casino",
    "Paradise", "Academy", "Capital", "Estate", "Zoo", "Safari", "Universe", "Dynasty", "Network", "Garage", "Showroom",
    "Constructor", "Project", "System", "Guild", "Framework", "Enterprise", "Automation", "Lab", "Company",
    "Organization", "District" };

constexpr std::array<std::string_view, 44> StrategyWords { "Conquest", "Dominion", "Tactics", "Legion", "Command",
    "Siege", "Alliance", "Front", "Campaign", "Empire", "Frontier", "Order", "Coalition", "Generals", "Diplomacy",
    "Reign", "Fortress", "Kingdom", "Offensive", "Defensive", "Stronghold", "Outpost", "Colony", "Province", "Invasion",
    "Resistance", "Blockade", "Warfare", "Strategy", "Formation", "Squadron", "Armada", "Regiment", "Platoon",
    "Sovereign", "Revolution", "Doctrine", "Ambush", "Division", "Liberation", "Annexation", "Treason", "Unification",
    "Frontlines" };

constexpr std::array<std::string_view, 51> CasualWords { "Fun", "Dash", "Puzzle", "Party", "Cute", "Jolly", "Happy",
    "Blast", "Joy", "Pop", "Jump", "Rush", "Delight", "Splash", "Frenzy", "Bounce", "Jam", "Match", "Bubble", "Charm",
    "Wonder", "Picnic", "Smash", "Fiesta", "Blossom", "Candy", "Sprint", "Glee", "Cheer", "Bliss", "Giggles",
    "Carnival", "Festival", "Whimsy", "Magic", "Sparkle", "Sprinkle", "Glitter", "Dazzle", "Harmony", "Surprise",
    "Wonderland", "Craze", "Amusement", "Jubilee", "Twinkle", "Breeze", "Joyride", "Muffin", "Toys", "Zing" };

// The first word of a studio in three of the five forms.
constexpr std::array<std::string_view, 18> StudioAdjectives { "Dark", "Neon", "Pixel", "Silent", "Epic", "Frozen",
    "Lunar", "Cyber", "Golden", "Quantum", "Infinite", "Hyper", "Lost", "Solar", "Iron", "Electric", "Fire", "Wild" };

// Opens the name in two forms and stands in the middle in one.
constexpr std::array<std::string_view, 17> StudioNouns { "Void", "Echo", "Storm", "Nova", "Phoenix", "Eclipse",
    "Vortex", "Shadow", "Binary", "Circuit", "Titan", "Dawn", "Chaos", "Glitch", "Sage", "Zenith", "Synth" };

// Closes every studio name, whatever its form.
constexpr std::array<std::string_view, 15> StudioEndings { "Wolf", "Games", "Studios", "Interactive", "Pixel", "Forge",
    "Works", "Lab", "Entertainment", "Productions", "Soft", "Code", "Vision", "Craft", "Realm" };

// The view refers to a constant list that lives as long as the program, so it may be kept. Keys
// are compared exactly, letter case included, and an unknown one gets the common words instead of
// an error.
Words GenreWords(const std::string& genreKey)
{
    if (genreKey == "action")
        return ActionWords;
    if (genreKey == "rpg")
        return RpgWords;
    if (genreKey == "adventure")
        return AdventureWords;
    if (genreKey == "simulation")
        return SimulationWords;
    if (genreKey == "strategy")
        return StrategyWords;
    if (genreKey == "casual")
        return CasualWords;
    return CommonWords;
}

/// A word of the list; a draw outside it is a fault of the caller's generator.
std::string Pick(Words words, const GameNameGenerator::Draw& draw)
{
    // Each pick takes exactly one draw, so a sequence of draws can be followed word by word.
    const std::int32_t index = draw(static_cast<std::int32_t>(words.size()));
    // The span's own index operator checks nothing, so a bad draw has to be stopped here.
    if (index < 0 || static_cast<std::size_t>(index) >= words.size())
        throw std::out_of_range("A name draw fell outside its word list.");
    // A string of its own lets the callers join it with `+`, beginning with a literal as well.
    return std::string(words[static_cast<std::size_t>(index)]);
}

// Chooses the pattern or form. A number outside the range would otherwise slip into a `default` or
// an `else` branch and give a plausible name instead of an error.
std::int32_t DrawNumber(std::int32_t count, const GameNameGenerator::Draw& draw)
{
    const std::int32_t number = draw(count);
    if (number < 0 || number >= count)
        throw std::out_of_range("A name draw fell outside its range.");
    return number;
}

// Fits the shared generator to `Draw`; the upper end is left out, so a count of 9 gives 0 to 8.
std::int32_t SharedDraw(std::int32_t count)
{
    return GlobalRandom::Range(0, count);
}

} // namespace

std::string GameNameGenerator::ThemeWord(const std::string& themeKey)
{
    // Works on a copy. Every underscore turns into a blank, so a key of three parts becomes three
    // words.
    std::string word = themeKey;
    std::replace(word.begin(), word.end(), '_', ' ');
    return StringUtility::ToCap(word);
}

std::string GameNameGenerator::GenerateGameName(const GameTheme& theme, const GameGenre& genre)
{
    return GenerateGameName(theme, genre, SharedDraw);
}

std::string GameNameGenerator::GenerateStudioName()
{
    return GenerateStudioName(SharedDraw);
}

std::string GameNameGenerator::GenerateGameName(const GameTheme& theme, const GameGenre& genre, const Draw& draw)
{
    const std::string t = ThemeWord(theme.key);
    // The genre's word is drawn for every pattern, also those that leave it out.
    const std::string w = Pick(GenreWords(genre.key), draw);
    // With an even draw the nine patterns are equally likely. For "deep_sea" and "rpg", the draws
    // 0 and 2 give "Deep sea: Quest", while 0, 0 and 7 give "Return to Deep sea".
    switch (DrawNumber(9, draw)) {
    case 0:
        return Pick(Prefixes, draw) + " " + t;
    case 1: {
        // Drawn in a statement of its own because C++ leaves open which operand of `+` is
        // evaluated first. Of the patterns only this one draws twice, and in a single expression
        // the two words could swap their draws.
        const std::string connector = Pick(Connectors, draw);
        return t + " " + connector + " " + Pick(CommonWords, draw);
    }
    case 2:
        return t + ": " + w;
    case 3:
        return w + " of " + t;
    case 4:
        return t + " " + Pick(Suffixes, draw);
    case 5:
        return w + " " + Pick(Connectors, draw) + " " + t;
    case 6:
        return Pick(Prefixes, draw) + " " + w;
    case 7:
        return w + ": " + t;
    // Only number 8 gets here, since DrawNumber has refused anything outside 0 to 8.
    default:
        return t + " " + w;
    }
}

std::string GameNameGenerator::GenerateStudioName(const Draw& draw)
{
    // Each word is drawn in its own statement: the order of the draws is the order of the words.
    const std::int32_t form = DrawNumber(5, draw);
    // Forms 0, 1 and 4 open with an adjective, 2 and 3 with a noun. The draws 0, 1, 1 give "Neon
    // Games", and 2, 0, 1 give "Void Games".
    std::string name = form == 2 || form == 3 ? Pick(StudioNouns, draw) : Pick(StudioAdjectives, draw);
    // The longest form takes one draw more than the others: 4, 0, 0, 2 gives "Dark Void Studios".
    if (form == 4)
        name += " " + Pick(StudioNouns, draw);
    name += " " + Pick(StudioEndings, draw);
    return name;
}

} // namespace brannoch
