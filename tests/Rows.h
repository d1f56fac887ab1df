#pragma once

#include "tests/PizzaKind.h"
#include "tests/Region.h"

#include <string>

// The rows of the typed suites. Each is a type: a version of the program, through its traits
// (tests/ClassicVersion.h, tests/modern/ModernVersion.h), with its classes for one region or kind,
// and what the tests expect of them. A test program names each row once, outside any namespace,
// so that each test's name ends with the row's own: <NewYork>.

// A shop as one version of the program plays a region, for the shop suite. A row whose shop is
// made otherwise than by its default constructor hides makeShop with its own.
template <class VersionTraits, class ConcreteShop, const Region& expected> struct ShopRow {
    using Version = VersionTraits;
    using Shop = ConcreteShop;
    static Shop makeShop() { return {}; }
    static constexpr const Region& region = expected;

    // The name of a pizza's class as the region's row spells it. A region in a folder of its own
    // whose shop makes a class of its own hides this with its own, so that no shared table names
    // a class of that folder:
    //   static std::string className(const Pizza& pizza) {
    //       return Classic::className(pizza, {{typeid(OwnCheesePizza), "OwnCheesePizza"}});
    //   }
    // and the companion's row the same with `const modern::Pizza&` and Modern::className.
    template <class Pizza> static std::string className(const Pizza& pizza) {
        return Version::className(pizza);
    }
};

// A region as one version of the program plays it: its shop, and its ingredient factory for the
// factory suite.
template <class VersionTraits, class ConcreteFactory, class ConcreteShop, const Region& expected>
struct RegionRow : ShopRow<VersionTraits, ConcreteShop, expected> {
    using Factory = ConcreteFactory;
};

// A kind as one version of the program has it.
template <class VersionTraits, class ConcreteKind, const PizzaKind& expected> struct KindRow {
    using Version = VersionTraits;
    using Kind = ConcreteKind;
    // A new pizza of this kind with a fake factory that notes in `record` what it is asked for.
    static auto withFake(typename Version::Fake::Record& record) {
        return Version::template withFake<Kind>(record);
    }
    static constexpr const PizzaKind& kind = expected;
};

// The numbers GoogleTest gives the rows by default, named here as clang's -Wpedantic asks every
// typed suite to name its generator: ctest's discovery shows each row by its type instead.
struct RowNumber {
    template <class Row> static std::string GetName(int number) { return std::to_string(number); }
};
