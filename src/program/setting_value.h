// A value of the settings file whose type is whatever was read: a number,
// a text, or nothing (an empty line). Used where the file must give back
// exactly what it received.
#pragma once

#include <string>

namespace pelkor {

struct SettingValue {
    enum class Kind { Empty, Number, Text };

    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;

    static SettingValue empty() { return {}; }
    static SettingValue of(double n) { return {Kind::Number, n, {}}; }
    static SettingValue of(std::string t) { return {Kind::Text, 0, std::move(t)}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }

    friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

}  // namespace pelkor
