#pragma once

#include <array>
#include <cstddef>

// The keywords a shop takes, in the order of every PerKeyword table's entries.
inline constexpr std::array keywords{"cheese", "clam", "pepperoni", "veggie"};

// The entry of a kind that a shop does not make, in a region's tables (tests/Region.h): the one
// entry a table may leave without a text, and then by name.
inline constexpr const char* notOnTheMenu = nullptr;

// The tables that hold one entry per keyword, each by its name, so that a compile error says which.
enum class KeywordTable {
    PizzaClasses,
    StyleNames,
    Preparations,
    Descriptions,
    OtherCaseMisses,
    PrefixMisses,
    ExtensionMisses
};

// One text per keyword, in the order of keywords. A std::array would fill a short initializer
// with null pointers, which a test meets only at run time (a struct's missing field is caught by
// -Wmissing-field-initializers, an array's missing element by nothing); here a row with an entry
// too few or too many, as every row is once a keyword is added, does not compile. The error
// names the table ("[with ... KeywordTable table = KeywordTable::StyleNames]") and the line of
// the initializer that holds the row ("required from here").
template <KeywordTable table> class PerKeyword {
public:
    // At least one entry, so that an empty row, {}, names the table too ("could not convert").
    template <class... Entries>
    constexpr PerKeyword(const char* first, Entries... more) : entries{first, more...} {
        static_assert(1 + sizeof...(Entries) == keywords.size(),
                      "a keyword table needs one entry per keyword, in the order of keywords");
    }

    // The entry of keywords.at(index).
    constexpr const char* at(std::size_t index) const { return entries.at(index); }

private:
    std::array<const char*, keywords.size()> entries;
};
