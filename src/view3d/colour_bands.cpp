/*
 * Picks the board text that labels a two-lead part and turns it into colour bands. TexteValeur
 * scans the board texts with DansZoneValeur. DecodeBandes reads the first four characters of that
 * text with QuatrePremiers and applies the resistor or inductor rule chosen by the size index.
 * CanauxBande turns a band row and a shade into RGB channels from a divisor table. Nothing is kept
 * between calls.
 */
#include "view3d/colour_bands.h"

namespace pelkor {

namespace {

// A character of the value text: its code point, or none past the end.
constexpr char32_t kPasDeCaractere = char32_t(-1);
constexpr char32_t kMicro = 0x00B5;

// The first `count` characters of a UTF-8 text; a byte that does not start
// a valid sequence counts as one character of its own.
std::array<char32_t, 4> QuatrePremiers(std::string_view text)
{
    std::array<char32_t, 4> out;
    // Slots past the end of the text keep kPasDeCaractere, so a two-character text yields two code
    // points and two end markers.
    out.fill(kPasDeCaractere);
    size_t i = 0;
    for (char32_t& c : out) {
        if (i >= text.size())
            break;
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = b0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            extra = 3;
            cp = b0 & 0x07;
        }
        // A multi-byte lead is accepted only when all its continuation bytes lie inside the text;
        // a lead cut off at the end falls back to one character.
        bool valide = i + size_t(extra) < text.size();
        for (int k = 1; valide && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + size_t(k)]);
            // Each continuation byte must be 10xxxxxx and adds six bits: for C2 B5, cp = (0x02 <<
            // 6) | 0x35 = 0xB5, the micro sign.
            valide = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        // An invalid sequence consumes only its lead byte, so the next character is read from the
        // following byte.
        if (!valide) {
            c = b0;
            i += 1;
        } else {
            c = cp;
            i += size_t(extra) + 1;
        }
    }
    return out;
}

// Anything but an ASCII digit, the end marker included, reads as digit 0.
int Chiffre(char32_t c) { return c >= U'0' && c <= U'9' ? int(c - U'0') : 0; }
bool Vide(char32_t c) { return c == kPasDeCaractere; }

BandesValeur RegleResistance(const std::array<char32_t, 4>& s, std::string_view text)
{
    // The rules run in order and a later match overrides an earlier one. For example, "470K" ('0'
    // then 'K') gets row 4, "47K" gets row 3, "470" gets row 1, and "4.7" gets d2 = 7 with row 10.
    const auto [s1, s2, s3, s4] = s;
    BandesValeur b{Chiffre(s1), Chiffre(s2), 0};
    if (Vide(s3)) b.m = 0;
    if (s2 == U'K' && Vide(s3)) b.m = 2;
    if (s2 == U'M' && Vide(s3)) b.m = 5;
    if (s3 == U'K') b.m = 3;
    if (s3 == U'M') b.m = 6;
    if (s3 == U'0' && s4 == U'K') b.m = 4;
    if (s3 == U'0' && s4 == U'M') b.m = 7;
    if (s3 == U'0' && Vide(s4)) b.m = 1;
    if (Chiffre(s3) > 0 && s4 == U'K') { b.m = 2; b.d2 = Chiffre(s3); }
    if (Chiffre(s3) > 0 && s4 == U'M') { b.m = 5; b.d2 = Chiffre(s3); }
    if (s2 == U'.' && Vide(s4)) { b.d2 = Chiffre(s3); b.m = 10; }
    if (s2 == U'.' && s4 == U'M') b.m = 5;
    if (s2 == U'.' && s4 == U'K') b.m = 2;
    // The single text "1" is matched on the whole text and gives 1, 0 and row 10.
    if (text == "1") { b.d2 = 0; b.m = 10; }
    return b;
}

BandesValeur RegleSelf(const std::array<char32_t, 4>& s, std::string_view text)
{
    const auto [s1, s2, s3, s4] = s;
    // The micro sign counts as an end of text here, so "4.7µ" and "4.7" both give d1 4, d2 7 and
    // row 11, while "47µ" gives row 0.
    const bool finOuMicro4 = Vide(s4) || s4 == kMicro;
    BandesValeur b{Chiffre(s1), Chiffre(s2), 0};
    if (Vide(s3) || s3 == kMicro) b.m = 0;
    if (s2 == U'm' && Vide(s3)) b.m = 2;
    if (s3 == U'm') b.m = 3;
    if (s3 == U'0' && s4 == U'm') b.m = 4;
    if (s3 == U'0' && s4 == U'0') b.m = 2;
    if (s3 == U'0' && finOuMicro4) b.m = 1;
    if (Chiffre(s3) > 0 && s4 == U'm') { b.m = 2; b.d2 = Chiffre(s3); }
    if (s2 == U'.' && finOuMicro4) { b.d2 = Chiffre(s3); b.m = 11; }
    if (s2 == U'.' && s4 == U'm') b.m = 2;
    if (text == "1") { b.d2 = 0; b.m = 11; }
    return b;
}

}  // namespace

bool DansZoneValeur(const TwoLeadPart& part, int64_t tx, int64_t ty)
{
    const int64_t x = part.x, y = part.y, L = part.bodyLength;
    // The zone reaches bodyWidth + 2 on each side of the axis. With x = 100, L = 60 and
    // OrientRight, tx must lie strictly between 100 and 160.
    const int64_t marge = int64_t(part.bodyWidth) + 2;
    auto entre = [](int64_t lo, int64_t v, int64_t hi) { return lo < v && v < hi; };
    switch (part.orientation) {
    case OrientLeft: return entre(x - L, tx, x) && entre(y - marge, ty, y + marge);
    case OrientUp: return entre(y - L, ty, y) && entre(x - marge, tx, x + marge);
    case OrientRight: return entre(x, tx, x + L) && entre(y - marge, ty, y + marge);
    case OrientDown: return entre(y, ty, y + L) && entre(x - marge, tx, x + marge);
    default: return false;
    }
}

std::string TexteValeur(const Board& board, const TwoLeadPart& part)
{
    const BoardText* choisi = nullptr;
    // Index 0 is never read, and the loop stops at whichever is smaller of NbTextes and the vector
    // size; a later match replaces an earlier one.
    for (int32_t j = 1; j < board.NbTextes && size_t(j) < board.TabTextes.size(); ++j) {
        const BoardText& t = board.TabTextes[size_t(j)];
        if (DansZoneValeur(part, t.x, t.y))
            choisi = &t;
    }
    return choisi ? choisi->text : std::string();
}

BandesValeur DecodeBandes(std::string_view text, int16_t sizeIndex)
{
    const auto s = QuatrePremiers(text);
    if (sizeIndex == kTailleResistance)
        return RegleResistance(s, text);
    if (sizeIndex == kTailleSelf)
        return RegleSelf(s, text);
    // Sizes without a rule still take their digits from the first two characters, with row 0.
    return BandesValeur{Chiffre(s[0]), Chiffre(s[1]), 0};
}

std::array<double, 3> CanauxBande(int k, double v, const TableBandes& table)
{
    const DiviseursBande& d = table[k >= 0 && k < int(table.size()) ? size_t(k) : 0];
    // Row 2 at v = 255 gives 255 - 51, 255 - 255 and 255 - 255, that is 204, 0, 0.
    return {255 - v / d.r, 255 - v / d.g, 255 - v / d.b};
}

}  // namespace pelkor
