// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Public-domain texts the recitation tests and the benchmark are read from.

namespace versewell::recite_texts {

// A text's title and whole body; LinesOf splits the body into the lines that SpokenWordsOf and the
// fault makers work on.
struct Text {
    const char* Title;
    const char* Body;  // lines separated by '\n'
};

// Stanzas are parted by empty lines, which LinesOf keeps as empty strings; the body also has
// dashes and "wingèd", characters outside plain ASCII.
inline constexpr Text kAnnabelLee{"Annabel Lee",
    "It was many and many a year ago,\n"
    "In a kingdom by the sea,\n"
    "That a maiden there lived whom you may know\n"
    "By the name of Annabel Lee;\n"
    "And this maiden she lived with no other thought\n"
    "Than to love and be loved by me.\n"
    "\n"
    "I was a child and she was a child,\n"
    "In this kingdom by the sea,\n"
    "But we loved with a love that was more than love—\n"
    "I and my Annabel Lee—\n"
    "With a love that the wingèd seraphs of Heaven\n"
    "Coveted her and me.\n"
    "\n"
    "And this was the reason that, long ago,\n"
    "In this kingdom by the sea,\n"
    "A wind blew out of a cloud, chilling\n"
    "My beautiful Annabel Lee;\n"
    "So that her highborn kinsmen came\n"
    "And bore her away from me,\n"
    "To shut her up in a sepulchre\n"
    "In this kingdom by the sea."};

// A quotation opens in the second line and closes after the last word, and a run of spaced full
// stops sits inside a line; the name Ozymandias is one the lexicon test expects letter-to-sound to
// make.
inline constexpr Text kOzymandias{"Ozymandias",
    "I met a traveller from an antique land,\n"
    "Who said—\"Two vast and trunkless legs of stone\n"
    "Stand in the desert. . . . Near them, on the sand,\n"
    "Half sunk a shattered visage lies, whose frown,\n"
    "And wrinkled lip, and sneer of cold command,\n"
    "Tell that its sculptor well those passions read\n"
    "Which yet survive, stamped on these lifeless things,\n"
    "The hand that mocked them, and the heart that fed;\n"
    "And on the pedestal, these words appear:\n"
    "My name is Ozymandias, King of Kings;\n"
    "Look on my Works, ye Mighty, and despair!\n"
    "Nothing beside remains. Round the decay\n"
    "Of that colossal Wreck, boundless and bare\n"
    "The lone and level sands stretch far away.\""};

// Rich in contracted archaic forms such as "dimm'd", "ow'st", "wander'st", "grow'st" and
// "untrimm'd", the kind ByStem pronounces from a stem; some of its lines are in the language test.
inline constexpr Text kSonnet18{"Sonnet 18",
    "Shall I compare thee to a summer's day?\n"
    "Thou art more lovely and more temperate:\n"
    "Rough winds do shake the darling buds of May,\n"
    "And summer's lease hath all too short a date;\n"
    "Sometime too hot the eye of heaven shines,\n"
    "And often is his gold complexion dimm'd;\n"
    "And every fair from fair sometime declines,\n"
    "By chance or nature's changing course untrimm'd;\n"
    "But thy eternal summer shall not fade,\n"
    "Nor lose possession of that fair thou ow'st;\n"
    "Nor shall death brag thou wander'st in his shade,\n"
    "When in eternal lines to time thou grow'st:\n"
    "So long as men can breathe or eyes can see,\n"
    "So long lives this, and this gives life to thee."};

// Has "-eth" and "-est" verb forms such as maketh, leadeth, restoreth, preparest and anointest,
// and some long lines with several clauses each.
inline constexpr Text kPsalm23{"Psalm 23",
    "The Lord is my shepherd; I shall not want.\n"
    "He maketh me to lie down in green pastures:\n"
    "he leadeth me beside the still waters.\n"
    "He restoreth my soul:\n"
    "he leadeth me in the paths of righteousness for his name's sake.\n"
    "Yea, though I walk through the valley of the shadow of death,\n"
    "I will fear no evil: for thou art with me;\n"
    "thy rod and thy staff they comfort me.\n"
    "Thou preparest a table before me in the presence of mine enemies:\n"
    "thou anointest my head with oil; my cup runneth over.\n"
    "Surely goodness and mercy shall follow me all the days of my life:\n"
    "and I will dwell in the house of the Lord for ever."};

// Short lines in four stanzas with blank lines between them, many of them ending in '?' or '!',
// which LineEnd keeps as the line's closing mark.
inline constexpr Text kTyger{"The Tyger",
    "Tyger Tyger, burning bright,\n"
    "In the forests of the night;\n"
    "What immortal hand or eye,\n"
    "Could frame thy fearful symmetry?\n"
    "\n"
    "In what distant deeps or skies.\n"
    "Burnt the fire of thine eyes?\n"
    "On what wings dare he aspire?\n"
    "What the hand, dare seize the fire?\n"
    "\n"
    "And what shoulder, and what art,\n"
    "Could twist the sinews of thy heart?\n"
    "And when thy heart began to beat,\n"
    "What dread hand? and what dread feet?\n"
    "\n"
    "What the hammer? what the chain,\n"
    "In what furnace was thy brain?\n"
    "What the anvil? what dread grasp,\n"
    "Dare its deadly terrors clasp!"};

// Has "o'er", the hyphenated "never-ending" and the capitalised "Fluttering" and "Continuous" at
// line starts, with one blank line between its two stanzas.
inline constexpr Text kDaffodils{"Daffodils",
    "I wandered lonely as a cloud\n"
    "That floats on high o'er vales and hills,\n"
    "When all at once I saw a crowd,\n"
    "A host, of golden daffodils;\n"
    "Beside the lake, beneath the trees,\n"
    "Fluttering and dancing in the breeze.\n"
    "\n"
    "Continuous as the stars that shine\n"
    "And twinkle on the milky way,\n"
    "They stretched in never-ending line\n"
    "Along the margin of a bay:\n"
    "Ten thousand saw I at a glance,\n"
    "Tossing their heads in sprightly dance."};

// Every text above, in order, for the tests and the benchmark to run through; the texts with
// stanza breaks yield some empty lines.
inline constexpr Text kAll[] = {kAnnabelLee, kOzymandias, kSonnet18, kPsalm23, kTyger, kDaffodils};

} // namespace versewell::recite_texts
