/*
 * Holds saved data as keys with values of a few kinds. Asked for a kind it does not hold, a
 * `Value` gives 0, an empty text or a null list, and a `Store` answers an absent key with an
 * undefined `Value`, so callers can read without checking first.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "save/defaults.h"
#include "save/item.h"

namespace ambrelo {

/// What a key holds: a number, a text, the inventory list, or nothing. Nothing equals no number and no text.
class Value {
public:
    Value() = default;
    // Flags and enums become numbers too: true is held as 1, which `is_set` reads back as more
    // than 0.5.
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> Value(Number number)
        : held_(static_cast<double>(number)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(const InventoryList& list) : held_(list) {}

    bool is_defined() const { return held_.index() != 0; }
    bool is_number() const { return std::holds_alternative<double>(held_); }
    bool is_text() const { return std::holds_alternative<std::string>(held_); }
    /// As a flag.
    bool is_set() const { return number() > 0.5; }

    double number(double otherwise = 0) const { return is_number() ? std::get<double>(held_) : otherwise; }
    int integer() const;
    std::string text() const { return is_text() ? std::get<std::string>(held_) : std::string(); }
    // Points into this value, so it must not be used after the value changes or is gone.
    const InventoryList* list() const { return std::get_if<InventoryList>(&held_); }

    /// For the log.
    std::string describe() const;
    bool operator==(const Value& other) const;

private:
    // `std::monostate` has to stay first: `is_defined` takes index 0 for nothing, and a default
    // `Value` starts there.
    std::variant<std::monostate, double, std::string, InventoryList> held_;
};

class Store {
public:
    Store() = default;
    explicit Store(std::span<const savefile_defaults::Entry> defaults);

    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value value);

    const std::map<std::string, Value, std::less<>>& entries() const { return entries_; }
    bool operator==(const Store&) const = default;

private:
    // `std::less<>` lets `get` look up a `std::string_view` without making a string.
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace ambrelo
