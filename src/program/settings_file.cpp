#include "program/settings_file.h"

#include "document/text_items.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace pelkor {

namespace {

// ---------------------------------------------------------------------------
// A value whose type is what was read: the text item is taken as a number
// when it looks like one.

std::optional<double> ParseDecimal(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j == expStart)
            return std::nullopt;
        i = j;
    }
    if (i != s.size())
        return std::nullopt;

    std::string_view body = s;
    if (!body.empty() && body.front() == '+')
        body.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

SettingValue DynamicValue(std::string_view item)
{
    std::string_view trimmed = item;
    while (!trimmed.empty() && IsBlank(trimmed.back()))
        trimmed.remove_suffix(1);
    if (trimmed.empty())
        return SettingValue::empty();
    if (const auto n = ParseDecimal(trimmed))
        return SettingValue::of(*n);
    return SettingValue::of(std::string(item));
}

// ---------------------------------------------------------------------------
// The 23 values, in file order (1-based line numbers).

enum Line : int {
    kLongFils = 1,
    kPasGrille,
    kCouleurCuivre,
    kCouleurVernis,
    kCouleurComposants,
    kCouleurEdition,
    kXPastDIL,
    kYPastDIL,
    kDiamPastComp,
    kRetraceEffacement,
    kInclusionTexte,
    kReserveLigne12,
    kUniteMillimetres,
    kLiaisonPiste,
    kZoom,
    kHautFenetre,
    kGaucheFenetre,
    kLargeurFenetre,
    kHauteurFenetre,
    kReserveFin1,  // lines 20 to 23
};

const Program& StartupProgram()
{
    static const Program p = [] {
        Program q;
        SetStartupDefaults(q);
        return q;
    }();
    return p;
}

// The values as read, before the corrections and checks; a value not read
// keeps what the program held.
struct RawSettings {
    std::array<SettingValue, kSettingsValueCount + 1> line{};  // [1..23]
    int count = 0;  // values read
};

bool IsWhole(double v) { return std::nearbyint(v) == v; }

// A number read where a number belongs: an empty line counts as 0, a text
// as if it were not there (the start-up value), since arithmetic on it
// would fail.
double NumberOr(const SettingValue& v, double startValue)
{
    if (v.isNumber())
        return v.number;
    if (v.isEmpty())
        return 0;
    return startValue;
}

// A value for an integer variable: a fraction rounds half to even; a value
// the variable cannot hold takes the start-up value instead of overflowing.
template <class Field>
Field IntegerField(double v, Field startValue)
{
    int64_t whole = 0;
    if (!RoundToRange(v, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max(), whole))
        return startValue;
    return static_cast<Field>(whole);
}

// Every grid step is divided by and written to the board file, whose reader
// refuses a step below 1.
int16_t GridStep(double v, int16_t startValue)
{
    const int16_t step = IntegerField(v, startValue);
    return step >= 1 ? step : startValue;
}

// The picture's scale divides by the zoom: one of 0 or less takes the 2 that
// the correction of a zoom of 0 gives.
double ZoomOr(double v)
{
    constexpr double kZoomCorrige = 2;
    return v > 0 ? v : kZoomCorrige;
}

// Window values are single-precision twips; a value no screen could hold
// is taken as 0.
double Twips(double v)
{
    constexpr double kLimit = 2147483647.0;
    return (v >= -kLimit && v <= kLimit) ? static_cast<double>(static_cast<float>(v)) : 0;
}

// Values of the program as they stand, by line.
std::array<SettingValue, kSettingsValueCount + 1> CurrentValues(const Program& p)
{
    std::array<SettingValue, kSettingsValueCount + 1> v{};
    const auto n = [](double x) { return SettingValue::of(x); };
    v[kLongFils] = n(p.parts.LongFils);
    v[kPasGrille] = n(p.view.PasGrille);
    v[kCouleurCuivre] = n(p.colours.CouleurCuivre);
    v[kCouleurVernis] = n(p.colours.CouleurVernis);
    v[kCouleurComposants] = n(p.colours.CouleurComposants);
    v[kCouleurEdition] = n(p.colours.CouleurEdition);
    v[kXPastDIL] = n(p.parts.XPastDIL);
    v[kYPastDIL] = n(p.parts.YPastDIL);
    v[kDiamPastComp] = n(p.parts.DiamPastComp);
    v[kRetraceEffacement] = n(p.settings.RetraceEffacement);
    v[kInclusionTexte] = n(p.settings.InclusionTexte);
    v[kReserveLigne12] = p.settings.ReserveLigne12;
    v[kUniteMillimetres] = p.settings.UniteMillimetres;
    v[kLiaisonPiste] = n(p.settings.LiaisonPiste);
    v[kZoom] = n(p.view.Zoom);
    v[kHautFenetre] = n(p.settings.HautFenetre);
    v[kGaucheFenetre] = n(p.settings.GaucheFenetre);
    v[kLargeurFenetre] = n(p.settings.LargeurFenetre);
    v[kHauteurFenetre] = n(p.settings.HauteurFenetre);
    for (size_t i = 0; i < p.settings.ReservesFin.size(); ++i)
        v[kReserveFin1 + i] = p.settings.ReservesFin[i];
    return v;
}

// The corrections made after a complete read; each sees the earlier ones.
struct Corrected {
    double x, y, zoom, top, left, width, height;
};

void Correct(Corrected& c)
{
    if (c.x == 0)
        c.y = 3;
    if (c.x > 3)
        c.y = 3;
    if (c.y == 0)
        c.y = 3;
    if (c.y > 4)
        c.y = 4;
    if (c.zoom > 6 || c.zoom == 0)
        c.zoom = 2;
    if (c.width > 11000 || c.width <= 0)
        c.width = 10000;
    if (c.height <= 0 || c.height > 10000)
        c.height = 9000;
    if (c.left > c.width)
        c.left = 0;
    if (c.top > c.height)
        c.top = 0;
}

// Stores the values read into the program: numbers where numbers belong,
// corrected when the read was complete. Beyond the corrections a value is
// kept as read, unless it would make the program fail (see the helpers
// above).
void StoreValues(Program& p, const RawSettings& raw)
{
    const Program& start = StartupProgram();
    std::array<SettingValue, kSettingsValueCount + 1> v = CurrentValues(p);
    for (int i = 1; i <= raw.count; ++i)
        v[i] = raw.line[i];

    const auto num = [&](int line, double startValue) { return NumberOr(v[line], startValue); };

    // The corrections compare the values as their variables hold them, so
    // that what they leave reads back the same.
    Corrected c{double(IntegerField(num(kXPastDIL, start.parts.XPastDIL), start.parts.XPastDIL)),
                double(IntegerField(num(kYPastDIL, start.parts.YPastDIL), start.parts.YPastDIL)),
                num(kZoom, start.view.Zoom),
                Twips(num(kHautFenetre, start.settings.HautFenetre)),
                Twips(num(kGaucheFenetre, start.settings.GaucheFenetre)),
                Twips(num(kLargeurFenetre, start.settings.LargeurFenetre)),
                num(kHauteurFenetre, start.settings.HauteurFenetre)};
    if (raw.count == kSettingsValueCount)
        Correct(c);

    p.parts.LongFils = IntegerField(num(kLongFils, start.parts.LongFils), start.parts.LongFils);
    p.view.PasGrille = GridStep(num(kPasGrille, start.view.PasGrille), start.view.PasGrille);
    p.colours.CouleurCuivre = IntegerField(num(kCouleurCuivre, start.colours.CouleurCuivre),
                                           start.colours.CouleurCuivre);
    p.colours.CouleurVernis = IntegerField(num(kCouleurVernis, start.colours.CouleurVernis),
                                           start.colours.CouleurVernis);
    p.colours.CouleurComposants = IntegerField(num(kCouleurComposants, start.colours.CouleurComposants),
                                               start.colours.CouleurComposants);
    p.colours.CouleurEdition = IntegerField(num(kCouleurEdition, start.colours.CouleurEdition),
                                            start.colours.CouleurEdition);
    p.parts.XPastDIL = static_cast<int16_t>(c.x);
    p.parts.YPastDIL = static_cast<int16_t>(c.y);
    p.parts.DiamPastComp = IntegerField(num(kDiamPastComp, start.parts.DiamPastComp), start.parts.DiamPastComp);
    p.settings.RetraceEffacement = IntegerField(num(kRetraceEffacement, start.settings.RetraceEffacement),
                                                start.settings.RetraceEffacement);
    p.settings.InclusionTexte = IntegerField(num(kInclusionTexte, start.settings.InclusionTexte),
                                             start.settings.InclusionTexte);
    p.settings.ReserveLigne12 = v[kReserveLigne12];
    p.settings.UniteMillimetres = v[kUniteMillimetres];
    p.settings.LiaisonPiste = IntegerField(num(kLiaisonPiste, start.settings.LiaisonPiste),
                                           start.settings.LiaisonPiste);
    p.view.Zoom = ZoomOr(c.zoom);
    p.settings.HautFenetre = c.top;
    p.settings.GaucheFenetre = c.left;
    p.settings.LargeurFenetre = c.width;
    p.settings.HauteurFenetre = static_cast<int32_t>(c.height);
    for (size_t i = 0; i < p.settings.ReservesFin.size(); ++i)
        p.settings.ReservesFin[i] = v[kReserveFin1 + i];
}

// Reads the values of the file into raw; stops at the first failure.
// Lines 14 and 19 are number items of 16 and 32 bits, which skip line ends
// before their value; the others are taken as they stand on their line.
SettingsResult ReadItems(std::string_view text, RawSettings& raw)
{
    ItemReader reader(text);
    try {
        for (int line = 1; line <= kSettingsValueCount; ++line) {
            if (line == kLiaisonPiste)
                raw.line[line] = SettingValue::of(reader.int16());
            else if (line == kHauteurFenetre)
                raw.line[line] = SettingValue::of(reader.int32());
            else
                raw.line[line] = DynamicValue(reader.rawText());
            raw.count = line;
        }
    } catch (const FileError& e) {
        return {false, e.what()};
    }
    return {};
}

SettingsResult WriteReplacing(const std::filesystem::path& path, const std::string& bytes)
{
    try {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        WriteFileReplacing(path, bytes);
    } catch (const FileError& e) {
        return {false, e.what()};
    }
    return {};
}

void AppendValue(std::string& out, const SettingValue& v)
{
    if (v.isNumber())
        out += FormatSettingNumber(v.number);
    else if (v.isText())
        out += v.text;
    out += "\r\n";
}

}  // namespace

std::string FormatSettingNumber(double v)
{
    if (v == 0)
        v = 0;  // no "-0"
    std::string digits;
    const double magnitude = std::fabs(v);
    if (IsWhole(magnitude) && magnitude < 1e15) {
        digits = std::to_string(static_cast<long long>(magnitude));
    } else {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
        digits.assign(buf, ec == std::errc() ? end : buf);
        if (digits.rfind("0.", 0) == 0)
            digits.erase(0, 1);
        for (char& ch : digits)
            if (ch == 'e')
                ch = 'E';
    }
    return (v < 0 ? "-" : " ") + digits + " ";
}

SettingsResult ReadSettingsText(Program& p, std::string_view text)
{
    RawSettings raw;
    SettingsResult result = ReadItems(text, raw);
    StoreValues(p, raw);
    return result;
}

std::string SettingsText(const Program& p)
{
    const auto values = CurrentValues(p);
    std::string out;
    for (int line = 1; line <= kSettingsValueCount; ++line)
        AppendValue(out, values[line]);
    return out;
}

void TakeWindowPlacement(SettingsState& s, const WindowPlacement& w)
{
    s.HautFenetre = Twips(w.top);
    s.GaucheFenetre = Twips(w.left);
    s.LargeurFenetre = Twips(w.width);
    const double h = std::nearbyint(w.height);  // halves to even
    const double lo = std::numeric_limits<int32_t>::min();
    const double hi = std::numeric_limits<int32_t>::max();
    s.HauteurFenetre = static_cast<int32_t>(h < lo ? lo : (h > hi ? hi : h));
}

void ReadLanguageChoiceText(LanguageState& l, std::string_view text)
{
    try {
        ItemReader reader(text);
        l.NumLangue = reader.int16();
    } catch (const FileError&) {
        // No stored choice: the language stays as it is.
    }
}

void ReadLanguageChoice(LanguageState& l, const std::filesystem::path& folder)
{
    try {
        ReadLanguageChoiceText(l, ReadFileBytes(folder / kLanguageFileName));
    } catch (const FileError&) {
        // No stored choice: the language stays as it is.
    }
}

SettingsResult WriteLanguageChoice(const LanguageState& l, const std::filesystem::path& folder)
{
    return WriteReplacing(folder / kLanguageFileName, FormatSettingNumber(l.NumLangue) + "\r\n");
}

SettingsResult LectureIni(Program& p, const std::filesystem::path& folder)
{
    if (folder.empty())
        return {};  // no usable per-user folder: the start values stand
    ReadLanguageChoice(p.language, folder);
    std::string text;
    try {
        text = ReadFileBytes(folder / kSettingsFileName);
    } catch (const FileError& e) {
        return {false, e.what()};
    }
    return ReadSettingsText(p, text);
}

SettingsResult EcritureIni(Program& p, const std::filesystem::path& folder,
                           const std::optional<WindowPlacement>& normalWindow)
{
    if (normalWindow)
        TakeWindowPlacement(p.settings, *normalWindow);
    if (folder.empty())
        return {};  // no usable per-user folder: nothing is kept
    SettingsResult result = WriteReplacing(folder / kSettingsFileName, SettingsText(p));
    if (!result)
        return result;
    return WriteLanguageChoice(p.language, folder);
}

}  // namespace pelkor
