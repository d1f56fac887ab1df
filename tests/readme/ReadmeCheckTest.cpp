// The README's check over a small tree of its own: a README that agrees with the code passes, and
// each kind of broken claim fails, naming the README's line and what the code has instead.

#include "tests/readme/ReadmeCheck.h"
#include "tests/readme/ScratchTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tree the READMEs describe. Some names appear only where they are not code: in a comment, in
// a string literal, in the build directory, in a source and not a header.
class ReadmeCheckTree : public ScratchTree {
protected:
    void SetUp() override {
        ScratchTree::SetUp();
        write(root / "shop/Shop.h", "#pragma once\n"
                                    "\n"
                                    "#include <string>\n"
                                    "\n"
                                    "// Says deliver() in a comment only.\n"
                                    "class Shop {\n"
                                    "public:\n"
                                    "    void orderPizza(std::string kind);\n"
                                    "    int count = 0;\n"
                                    "};\n");
        write(root / "shop/Oven.h", "#pragma once\n"
                                    "\n"
                                    "struct Oven final {\n"
                                    "    void bake();\n"
                                    "};\n");
        write(root / "shop/Kitchen.h", "#pragma once\n"
                                       "\n"
                                       "#include <string>\n"
                                       "#include <vector>\n"
                                       "\n"
                                       "struct Oven;\n"
                                       "\n"
                                       "class Kitchen {\n"
                                       "public:\n"
                                       "    Kitchen() = default;\n"
                                       "    Kitchen(const Kitchen&) = delete;\n"
                                       "    void prepare();\n"
                                       "    std::string* describe() const;\n"
                                       "    virtual Oven* makeOven() const = 0;\n"
                                       "    std::vector<Oven*> ovens;\n"
                                       "\n"
                                       "protected:\n"
                                       "    void clean();\n"
                                       "};\n");
        write(root / "shop/Heater.h", "#pragma once\n"
                                      "\n"
                                      "enum class Heat { Low, High };\n"
                                      "\n"
                                      "class Heater {\n"
                                      "public:\n"
                                      "    virtual ~Heater() = default;\n"
                                      "    virtual void heat() = 0;\n"
                                      "};\n"
                                      "\n"
                                      "struct GasHeater final : Heater {\n"
                                      "    void heat() override;\n"
                                      "};\n");
        write(root / "tests/pizza_party_roles.tsv", "# class\tone role\tanother\n"
                                                    "Kitchen\t-\tAbstractFactory\n"
                                                    "NYKitchen\t-\tConcreteFactory\n"
                                                    "Shop\tCreator\t-\n");
        write(root / "shop/NYKitchen.h", "#pragma once\n"
                                         "\n"
                                         "#include \"shop/Kitchen.h\"\n"
                                         "\n"
                                         "class NYKitchen final : public Kitchen {\n"
                                         "public:\n"
                                         "    NYKitchen();\n"
                                         "    Oven* makeOven() const override;\n"
                                         "};\n");
        write(root / "shop/NYKitchen.cpp", "\n");
        write(root / "shop/main.cpp", "class Secret {\n"
                                      "public:\n"
                                      "    void tell();\n"
                                      "};\n"
                                      "\n"
                                      "int main() {\n"
                                      "    const char* text = \"call(me)\";\n"
                                      "    return text == nullptr ? 1 : 0;\n"
                                      "}\n");
        // What the program calls, as the golden call record writes it.
        write(root / "shop/trace.txt", "main() {\n"
                                       "  NYKitchen::NYKitchen();\n"
                                       "  visit() {\n"
                                       "    Kitchen::prepare() {\n"
                                       "      NYKitchen::makeOven() {\n"
                                       "        Oven::Oven();\n"
                                       "      } /* NYKitchen::makeOven */\n"
                                       "      Oven::bake(#2 Oven) = 1; /* shop/Oven.cpp:3 */\n"
                                       "    } /* Kitchen::prepare */\n"
                                       "    Kitchen::describe();\n"
                                       "    Kitchen::prepare() {\n"
                                       "      NYKitchen::makeOven() {\n"
                                       "        Oven::Oven();\n"
                                       "      } /* NYKitchen::makeOven */\n"
                                       "      Oven::bake();\n"
                                       "    } /* Kitchen::prepare */\n"
                                       "  } /* visit */\n"
                                       "} /* main */\n");
        write(root / "other/Shop.h", "#pragma once\n"
                                     "\n"
                                     "namespace other {\n"
                                     "\n"
                                     "class Shop {\n"
                                     "public:\n"
                                     "    void close();\n"
                                     "};\n"
                                     "\n"
                                     "} // namespace other\n");
        write(root / "tests/pizza_party_transcript.txt", "Ann walks into a shop\n");
        write(root / "examples/two.patch", "diff --git a/shop/Shop.h b/shop/Shop.h\n"
                                           "diff --git a/shop/Oven.h b/shop/Oven.h\n"
                                           "+struct Pan {\n"
                                           "+};\n");
        write(root / "examples/region/Region.h", "#pragma once\n");
        write(root / "examples/region/sources/Region.cpp", "\n");
        write(root / "examples/region/sources/CMakeLists.txt", "\n");
        write(root / "examples/region/RegionTest.cpp", "\n");
        // Neither a header its tests share nor its companion is a classic file of the folder.
        write(root / "examples/region/RegionTest.h", "#pragma once\n");
        write(root / "examples/region/modern/Region.h", "#pragma once\n");
        writeUntracked(root / "build/Hidden.h", "class Hidden {};\n");
        // What git leaves untracked beside the files it tracks counts for nothing.
        writeUntracked(root / "examples/region/Region.h.rej", "\n");
        writeUntracked(root / "examples/region/.DS_Store", "\n");
        writeUntracked(root / "shop/Secret.h", "class Untracked {};\n");
        // The sources of the generated parts: an excerpt's marked pieces, a patch's hunks, the
        // struct of texts and its values.
        write(root / "shop/Oven.cpp", "#include \"shop/Oven.h\"\n"
                                      "\n"
                                      "// readme: bake\n"
                                      "void Oven::bake() {\n"
                                      "    // readme: end\n"
                                      "    heat();\n"
                                      "    // readme: bake\n"
                                      "    turn();\n"
                                      "}\n"
                                      "// readme: end: and the other operations\n"
                                      "void Oven::clean() {}\n");
        write(root / "examples/pan.patch", "diff --git a/shop/Oven.cpp b/shop/Oven.cpp\n"
                                           "index 1111111..2222222 100644\n"
                                           "--- a/shop/Oven.cpp\n"
                                           "+++ b/shop/Oven.cpp\n"
                                           "@@ -1,2 +1,2 @@\n"
                                           " #include \"shop/Oven.h\"\n"
                                           "-\n"
                                           "+#include \"shop/Pan.h\"\n"
                                           "@@ -6,3 +6,3 @@ void Oven::bake() {\n"
                                           "     heat();\n"
                                           "-    turn();\n"
                                           "+    turnOver();\n"
                                           "diff --git a/shop/Pan.h b/shop/Pan.h\n"
                                           "new file mode 100644\n"
                                           "@@ -0,0 +1 @@ void Oven::bake() {\n"
                                           "+#pragma once\n"
                                           "-- \n"
                                           "2.39.2\n");
        write(root / "tests/Region.h", "struct Region {\n"
                                       "    // As a failure names it.\n"
                                       "    const char* name;\n"
                                       "    const char* crust;\n"
                                       "    const char* cheese;\n"
                                       "    PerKeyword<KeywordTable::PizzaClasses> pizzaClasses;\n"
                                       "};\n");
        write(root / "tests/Region.cpp",
              "#include \"tests/Region.h\"\n"
              "\n"
              "const Region newYork{\"NewYork\", \"Thin Crust\",\n"
              "                     \"Reggiano Cheese\", {\"A\", \"B\"}};\n"
              "\n"
              "const Region chicago{\"Chicago\", \"Thick Crust\", "
              "\"Mozzarella Cheese\", {\"C\"}};\n");
    }

    std::vector<std::string> check(const std::string& readme) const {
        write(root / "README.md", readme);
        return checkLesson(tracked(), "README.md", false);
    }
};

// What the tree writes after each marker: an excerpt of two marked pieces, a patch's hunk, the
// families table and the cost table's counts.
const std::string writtenParts = R"md(
<!-- excerpt: shop/Oven.cpp bake -->
```cpp
// shop/Oven.cpp
void Oven::bake() {
    // ...
    turn();
}
// ... and the other operations
```

<!-- excerpt: examples/pan.patch shop/Oven.cpp bake -->
```diff
@@ -6,3 +6,3 @@ void Oven::bake() {
     heat();
-    turn();
+    turnOver();
```

<!-- families: tests/Region.cpp -->
| Region | Cheese | Crust |
|:--|---|---|
| New York | Reggiano Cheese | Thin Crust |
| Chicago | Mozzarella Cheese | Thick Crust |

<!-- costs -->
| Change | Classic | All |
|---|---|---|
| Two | `examples/two.patch`: 0 classic files | 2 files |
| Region | `examples/region/`: 3 classic files, `examples/two.patch` | 6 files |
)md";

TEST_F(ReadmeCheckTree, ReadmeThatAgreesWithTheCodePasses) {
    const std::string readme = R"md(# A shop

`shop/Shop.h` declares `Shop`, and `examples/region/` and `examples/two.patch` change it.
Build outputs, headers, commands and URLs are no paths: `build/test/shop`, `<string>`,
`cmake --build build`, `https://example.org/index.html`, `shop/...`, `"shop/Oven.h"`.
`Shop::orderPizza` orders, `other::Shop` closes, `std::vector` holds, and the patch adds a `Pan`.

| Role | Class | Files |
|---|---|---|
| ConcreteFactory | `NYKitchen` | `shop/NYKitchen.h`, `shop/NYKitchen.cpp` and `shop/` |

```mermaid
classDiagram
    %% code: shop/
    direction LR
    class Kitchen {
        <<AbstractFactory>>
        +prepare()
        +describe() string&ast;
        +makeOven()* Oven&ast;
        +ovens : vector~Oven&ast;~
        #clean()
    }
    class Kitchens["NYKitchen and the kitchens to come"] {
        +makeOven() Oven&ast;
    }
    class Shop {
        +orderPizza(kind)
        +count : int
    }
    class Text["std::string"]
    Shop : +orderPizza(kind)
    Kitchen <|-- Kitchens
    Kitchens --|> Kitchen
    Kitchens ..> Oven : creates
    Kitchen ..> Oven : "calls bake(), and say(this)"
    Kitchen *-- Oven
    Oven --* Kitchen
    Oven <.. Kitchens
    Heater <|.. GasHeater
    Shop -- Oven
```

```mermaid
classDiagram
    %% code: other/ namespace other
    class Shop {
        +close()
    }
```

```mermaid
classDiagram
    %% roles: the participants alone
    class AbstractFactory {
        +createProductA()* ProductA
    }
    class Creator
    AbstractFactory <|-- ConcreteFactory1
    AbstractFactory <|-- ConcreteFactory2
```

```mermaid
sequenceDiagram
    %% code: shop/
    %% trace: shop/trace.txt
    participant V as visit (the customer)
    participant K as NYKitchen
    participant O as Oven
    V->>K: prepare(), written once in Kitchen
    K->>K: makeOven(), a virtual call
    Note over K: makeOven makes the oven, and prepare bakes in it
    K->>O: new Oven(), then bake(), not std::make_unique(...)
    O-->>K: bakes("it")
    V->>K: describe()
```

## Elsewhere

<!-- code: elsewhere -->
Qt's `QWidget` is no class here.

```sh
make
```
)md" + writtenParts;
    EXPECT_EQ(check(readme), std::vector<std::string>{});
}

// The lesson's budget, 3,500 words as `wc -w` counts them: runs of anything but white space, so
// that "a,b" and "--" are a word each, however many spaces, tabs and line breaks are between.
TEST_F(ReadmeCheckTree, ReadmeOverTheLessonsBudgetFails) {
    const int budget = 3500;
    std::string words;
    for (int word = 1; word <= budget; ++word) {
        words += word % 2 == 0 ? "--\n" : "a,b \t";
    }
    EXPECT_EQ(check(words), std::vector<std::string>{});
    EXPECT_EQ(check(words + "one"),
              std::vector<std::string>{
                  "README.md: 3,501 words, more than the 3,500 the lesson may have"});
    // Only the README is the lesson.
    write(root / "GUIDE.md", words + "one");
    EXPECT_EQ(checkLesson(tracked(), "GUIDE.md", false), std::vector<std::string>{});
    // Nor are its markers: lines that are an HTML comment alone.
    EXPECT_EQ(check(words + "<!-- costs -->\n<!-- code: elsewhere -->\n"),
              std::vector<std::string>{});
}

using BrokenClaim = BrokenText;

// A class diagram of shop/ with these lines, from the README's line 4 on.
std::string classDiagram(const std::string& lines) {
    return "```mermaid\nclassDiagram\n    %% code: shop/\n" + lines + "```\n";
}

// A sequence diagram of shop/ and its trace with these messages, from the README's line 8 on.
std::string sequenceDiagram(const std::string& messages) {
    return "```mermaid\nsequenceDiagram\n    %% code: shop/\n    %% trace: shop/trace.txt\n"
           "    participant V as visit\n    participant K as NYKitchen\n"
           "    participant O as Oven\n" +
           messages + "```\n";
}

class ReadmeCheckBrokenClaimTest : public ReadmeCheckTree,
                                   public testing::WithParamInterface<BrokenClaim> {};

TEST_P(ReadmeCheckBrokenClaimTest, FailsNamingTheLineAndWhatTheCodeHas) {
    EXPECT_EQ(check(GetParam().text), GetParam().failures);
}

INSTANTIATE_TEST_SUITE_P(
    ClassDiagrams, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"RenamedClass",
                    classDiagram("    class Shp {\n    }\n"),
                    {"README.md:4: no such class Shp in shop/ (nearest: Shop)"}},
        BrokenClaim{"ClassOnlyInAnUntrackedFolder",
                    "```mermaid\nclassDiagram\n    %% code: build/\n    class Hidden\n```\n",
                    {"README.md:3: no such folder build/"}},
        BrokenClaim{"ClassOnlyInASource",
                    classDiagram("    class Secret\n"),
                    {"README.md:4: no such class Secret in shop/"}},
        BrokenClaim{"ClassOfAnotherFolder",
                    "```mermaid\nclassDiagram\n    %% code: other/ namespace other\n"
                    "    class Kitchen\n```\n",
                    {"README.md:4: no such class Kitchen in other/ namespace other"}},
        BrokenClaim{"ClassOfAnotherNamespace",
                    "```mermaid\nclassDiagram\n    %% code: other/\n    class Shop\n```\n",
                    {"README.md:4: no such class Shop in other/"}},
        BrokenClaim{"DiagramWithoutItsCode",
                    "```mermaid\nclassDiagram\n    class Shop\n```\n",
                    {"README.md:1: a diagram needs a \"%% code: FOLDER/ ...\" line: the folders "
                     "of the program it draws"}},
        BrokenClaim{"CodeInAMissingFolder",
                    "```mermaid\nclassDiagram\n    %% code: shp/\n```\n",
                    {"README.md:3: no such folder shp/ (nearest: shop)"}},
        BrokenClaim{"ClassMisspeltInALabel",
                    classDiagram("    class Kitchens[\"NYKitchen, NYKitchn\"]\n"),
                    {"README.md:4: no such class NYKitchn in shop/ (nearest: NYKitchen)"}},
        BrokenClaim{"LabelOfProseOnly",
                    classDiagram("    class Kitchens[\"the kitchens\"]\n"),
                    {"README.md:4: the label of Kitchens names no class: a label's class names "
                     "are capitalised, and its prose is in lower case"}},
        BrokenClaim{"RelationToNoClass",
                    classDiagram("    Kitchen <|-- NYKitchenx\n"),
                    {"README.md:4: no such class NYKitchenx in shop/ (nearest: NYKitchen)"}},
        BrokenClaim{"BaseThatIsNone",
                    classDiagram("    Shop <|-- NYKitchen\n    Oven --|> Kitchen\n"),
                    {"README.md:4: NYKitchen does not derive from Shop (its bases: Kitchen)",
                     "README.md:5: Oven does not derive from Kitchen (it has no base)"}},
        BrokenClaim{"AbstractMarkerDropped",
                    classDiagram("    class Kitchen {\n        +makeOven() Oven&ast;\n    }\n"),
                    {"README.md:5: Kitchen::makeOven is pure virtual (= 0): mark it \"*\""}},
        BrokenClaim{"AbstractMarkerOfAnOverride",
                    classDiagram("    class NYKitchen {\n        +makeOven()* Oven&ast;\n    }\n"),
                    {"README.md:5: NYKitchen::makeOven is not pure virtual: drop the \"*\""}},
        BrokenClaim{"ReturnTypeWrongOrLeftOut",
                    classDiagram("    class Kitchen {\n        +describe() string\n"
                                 "        +makeOven()*\n    }\n"),
                    {"README.md:5: Kitchen::describe returns string*, not string",
                     "README.md:6: Kitchen::makeOven returns Oven*, not void"}},
        BrokenClaim{"OperationOfAnotherClass",
                    classDiagram("    class Shop {\n        +bake()\n    }\n"),
                    {"README.md:5: no such operation bake in Shop (shop/Shop.h)"}},
        BrokenClaim{"OperationOnlyInAComment",
                    classDiagram("    class Shop {\n        +deliver()\n    }\n"),
                    {"README.md:5: no such operation deliver in Shop (shop/Shop.h)"}},
        BrokenClaim{"OperationOfTheClassOfAnotherNamespace",
                    classDiagram("    class Shop {\n        +close()\n    }\n"),
                    {"README.md:5: no such operation close in Shop (shop/Shop.h)"}},
        BrokenClaim{"FieldMisspeltOrOfAnotherType",
                    classDiagram("    class Shop {\n        +counts : int\n"
                                 "        +count : long\n    }\n"),
                    {"README.md:5: no such field counts in Shop (shop/Shop.h) (nearest: count)",
                     "README.md:6: Shop::count has type int, not long"}},
        BrokenClaim{"OperationDrawnAsAField",
                    classDiagram("    class Shop {\n        +orderPizza : void\n    }\n"),
                    {"README.md:5: no such field orderPizza in Shop (shop/Shop.h)"}},
        BrokenClaim{"MemberOutsideTheBraces",
                    classDiagram("    class Shop\n    Shop : +orderPizzas()\n"),
                    {"README.md:5: no such operation orderPizzas in Shop (shop/Shop.h) (nearest: "
                     "orderPizza)"}},
        BrokenClaim{"MemberOfALabelledGroup",
                    classDiagram("    class Kitchens[\"NYKitchen\"] {\n        +bakes()\n    }\n"),
                    {"README.md:5: no such operation bakes in NYKitchen (shop/NYKitchen.h)"}},
        BrokenClaim{"StereotypeOfAnotherRoleOrOfNone",
                    classDiagram("    class NYKitchen {\n        <<AbstractFactory>>\n    }\n"
                                 "    class Oven {\n        <<Product>>\n    }\n"),
                    {"README.md:5: NYKitchen is no AbstractFactory: its roles in "
                     "tests/pizza_party_roles.tsv are ConcreteFactory",
                     "README.md:8: Oven has no role in tests/pizza_party_roles.tsv"}},
        BrokenClaim{
            "UseReversed",
            classDiagram("    Oven --> Kitchen\n    Kitchen <.. Oven\n    Oven *-- Kitchen\n"),
            {"README.md:4: Oven's code names none of Kitchen, which the relation says it "
             "uses or holds",
             "README.md:5: Oven's code names none of Kitchen, which the relation says it "
             "uses or holds",
             "README.md:6: Oven's code names none of Kitchen, which the relation says it "
             "uses or holds"}},
        BrokenClaim{"ReversedAtAStandardClass",
                    classDiagram("    class Text[\"std::string\"]\n    Text --> Kitchen\n"
                                 "    Oven <|-- Text\n    Kitchen --> Text\n"),
                    {"README.md:5: std::string's code names none of Kitchen, which the relation "
                     "says it uses or holds",
                     "README.md:6: std::string does not derive from Oven (it is the standard "
                     "library's)"}},
        BrokenClaim{"AccessMarkedWrong",
                    classDiagram("    class Kitchen {\n        #prepare()\n        +clean()\n"
                                 "        -ovens : vector~Oven&ast;~\n    }\n"),
                    {"README.md:5: Kitchen::prepare is public, not protected",
                     "README.md:6: Kitchen::clean is protected, not public",
                     "README.md:7: Kitchen::ovens is public, not private"}},
        BrokenClaim{"RealizationOfAClassWithABody",
                    classDiagram("    Kitchen <|.. NYKitchen\n    NYKitchen ..|> Kitchen\n"),
                    {"README.md:4: Kitchen is no interface, as prepare is not pure virtual: draw "
                     "its subclasses with <|--",
                     "README.md:5: Kitchen is no interface, as prepare is not pure virtual: draw "
                     "its subclasses with <|--"}},
        BrokenClaim{"DefaultedOrDeletedIsNoPure",
                    classDiagram("    class Kitchen {\n        +Kitchen()*\n    }\n"),
                    {"README.md:5: Kitchen::Kitchen is not pure virtual: drop the \"*\""}},
        BrokenClaim{"EnumClassIsNoClass",
                    classDiagram("    class Heat\n"),
                    {"README.md:4: no such class Heat in shop/ (nearest: Heater)"}},
        BrokenClaim{"ClassOfTheCodeInADiagramOfRoles",
                    "```mermaid\nclassDiagram\n    %% roles: the participants\n    class Creator\n"
                    "    class Kitchens\n    CreatorShop <|-- NYKitchen\n```\n",
                    {"README.md:5: Kitchens is no role in tests/pizza_party_roles.tsv: a \"%% "
                     "roles:\" diagram draws the participants alone",
                     "README.md:6: CreatorShop is no role in tests/pizza_party_roles.tsv: a \"%% "
                     "roles:\" diagram draws the participants alone",
                     "README.md:6: NYKitchen is no role in tests/pizza_party_roles.tsv: a \"%% "
                     "roles:\" diagram draws the participants alone"}},
        BrokenClaim{"LinesTheCheckCannotRead",
                    classDiagram("    Shop <-> Kitchen\n    class Shop {\n        +int count\n"
                                 "        ~orderPizza(kind)\n    }\n"),
                    {"README.md:4: the check cannot read this line: Shop <-> Kitchen",
                     "README.md:6: the check cannot read this line: +int count",
                     "README.md:7: the check cannot read this line: ~orderPizza(kind)"}}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    SequenceDiagrams, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"CallRenamed",
                    sequenceDiagram("    V->>K: prepare()\n    K->>O: bakes()\n"),
                    {"README.md:9: shop/trace.txt has no call bakes() from K (NYKitchen) to O "
                     "(Oven) after its line 4 (nearest: bake)"}},
        BrokenClaim{"CallFromTheWrongParticipant",
                    sequenceDiagram("    V->>K: prepare()\n    V->>O: new Oven()\n"),
                    {"README.md:9: shop/trace.txt has no call Oven() from V (visit) to O (Oven) "
                     "after its line 4 (its line 6 is Oven::Oven called from "
                     "NYKitchen::makeOven)"}},
        BrokenClaim{"CallToTheWrongParticipant",
                    sequenceDiagram("    V->>K: prepare()\n    K->>K: bake()\n"),
                    {"README.md:9: shop/trace.txt has no call bake() from K (NYKitchen) to K "
                     "(NYKitchen) after its line 4 (its line 8 is Oven::bake called from "
                     "Kitchen::prepare)"}},
        BrokenClaim{"CallsSwapped",
                    sequenceDiagram("    V->>K: prepare()\n    K->>O: bake(), Oven()\n"),
                    {"README.md:9: shop/trace.txt has no call Oven() from K (NYKitchen) to O "
                     "(Oven) after its line 8 (its line 6 is Oven::Oven called from "
                     "NYKitchen::makeOven)"}},
        BrokenClaim{"CallOfTheNextOrder",
                    sequenceDiagram("    V->>K: prepare()\n    V->>K: describe()\n"
                                    "    K->>K: makeOven()\n"),
                    {"README.md:10: shop/trace.txt has no call makeOven() from K (NYKitchen) to "
                     "K (NYKitchen) after its line 10 (its line 5 is NYKitchen::makeOven called "
                     "from Kitchen::prepare)"}},
        BrokenClaim{"FirstCallNotInTheTrace",
                    sequenceDiagram("    V->>K: prepares()\n"),
                    {"README.md:8: shop/trace.txt has no call prepares() from V (visit) to K "
                     "(NYKitchen) (nearest: prepare)"}},
        BrokenClaim{
            "ParticipantRenamed",
            "```mermaid\nsequenceDiagram\n    %% code: shop/\n    %% trace: shop/trace.txt\n"
            "    participant K as Kitchn (the kitchen)\n    participant V as visit\n"
            "    V->>K: prepare()\n```\n",
            {"README.md:5: no such class or traced function Kitchn in shop/ or "
             "shop/trace.txt (nearest: Kitchen)"}},
        BrokenClaim{"MessageToNoParticipant",
                    sequenceDiagram("    V->>X: prepare()\n"),
                    {"README.md:8: no participant X"}},
        BrokenClaim{"ArrowsTheCheckCannotRead",
                    sequenceDiagram("    V-)K: prepare()\n    V->K: prepare()\n"),
                    {"README.md:8: the check cannot read this line: V-)K: prepare()",
                     "README.md:9: the check cannot read this line: V->K: prepare()"}},
        BrokenClaim{
            "ParticipantOfTheWrongClass",
            "```mermaid\nsequenceDiagram\n    %% code: shop/\n    %% trace: shop/trace.txt\n"
            "    participant V as visit\n    participant K as Shop\n"
            "    participant O as Oven\n    V->>K: prepare()\n    K->>O: bake()\n"
            "    V->>O: bake()\n```\n",
            {"README.md:6: K is Shop, but the trace's calls of its messages at lines 8, 9 "
             "are Kitchen's",
             "README.md:10: shop/trace.txt has no call bake() from V (visit) to O (Oven) "
             "(its line 8 is Oven::bake called from Kitchen::prepare)"}},
        BrokenClaim{"DiagramWithoutItsTrace",
                    "```mermaid\nsequenceDiagram\n    %% code: shop/\n```\n",
                    {"README.md:1: a sequence diagram needs a \"%% trace: FILE\" line: the call "
                     "trace it draws"}},
        BrokenClaim{"TraceMissing",
                    "```mermaid\nsequenceDiagram\n    %% code: shop/\n"
                    "    %% trace: shop/trace.text\n```\n",
                    {"README.md:1: no such path shop/trace.text (nearest: shop/trace.txt)"}}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    NamesInProse, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"ClassMisspelt",
                    "The shop is\n`Shp`.\n",
                    {"README.md:2: no such class Shp (nearest: Shop)"}},
        BrokenClaim{
            "ClassOnlyInASource", "`Secret` tells.\n", {"README.md:1: no such class Secret"}},
        BrokenClaim{"MemberMisspelt",
                    "`Shop::orderPizzas` orders.\n",
                    {"README.md:1: no such member orderPizzas in Shop (nearest: orderPizza)"}},
        BrokenClaim{"OtherCodeOnlyToTheNextHeading",
                    "<!-- code: elsewhere -->\n`QWidget`\n## Next\n`QWidget`\n",
                    {"README.md:4: no such class QWidget"}},
        BrokenClaim{"WrongButExistingFileInATable",
                    "| Kitchen | `NYKitchen` | `shop/Kitchen.h` |\n|---|---|---|\n"
                    "| Oven | the oven | `shop/Oven.h` |\n",
                    {"README.md:1: shop/Kitchen.h is the file of no class that this row names",
                     "README.md:3: shop/Oven.h is the file of no class that this row names"}},
        BrokenClaim{"RoleThatAParticipantDoesNotPlay",
                    "| Role | Here |\n|---|---|\n| ConcreteFactory | `NYKitchen` |\n"
                    "| AbstractFactory | `NYKitchen`, `Shop` and `Oven` |\n",
                    {"README.md:4: NYKitchen is no AbstractFactory: its roles in "
                     "tests/pizza_party_roles.tsv are ConcreteFactory",
                     "README.md:4: Shop is no AbstractFactory: its roles in "
                     "tests/pizza_party_roles.tsv are Creator"}},
        BrokenClaim{
            "CodeCellsNotInTheirColumnsProgram",
            "<!-- columns: Shop: shop/; Other: other/ -->\n| Change | Shop | Other |\n"
            "|---|---|---|\n"
            "| Kept | `void orderPizza(std::string kind);`, `Kitchen` | `void close();` |\n"
            "| Elided | `class Kitchen { ... };` | `namespace other { ... } // namespace other` |\n"
            "| Word dropped | `orderPizza(std::string kind);` | `class Shop {` |\n"
            "| Other program | `void close();` | `class Kitchen {` |\n"
            "| Elided wrong | `class Oven { ... };`, `Kitch` | ok |\n"
            "\n| Shop |\n|---|\n| `void close();` |\n",
            {"README.md:6: `orderPizza(std::string kind);` is no line of shop/",
             "README.md:7: `void close();` is no line of shop/",
             "README.md:7: `class Kitchen {` is no line of other/",
             "README.md:8: no such class Kitch (nearest: Kitchen)",
             "README.md:8: `class Oven { ... };` is no line of shop/",
             "README.md:8: `Kitch` is no code of shop/"}}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    Paths, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"MisspeltPath",
                    "The shop is in\n`shop/Shp.h`.\n",
                    {"README.md:2: no such path shop/Shp.h (nearest: shop/Shop.h)"}},
        BrokenClaim{"BareFileName",
                    "See `Oven.h`.\n",
                    {"README.md:1: no such path Oven.h (nearest: shop/Oven.h)"}},
        BrokenClaim{"BareFileNameThatTwoFoldersHold",
                    "See `Shop.h`.\n",
                    {"README.md:1: no such path Shop.h (nearest: shop/Shop.h)"}},
        BrokenClaim{"MissingFolder",
                    "See `shop/kitchen/`.\n",
                    {"README.md:1: no such path shop/kitchen/ (nearest: shop/Kitchen.h)"}},
        BrokenClaim{"MissingIncludeInQuotes",
                    "See `\"shop/Ovn.h\"`.\n",
                    {"README.md:1: no such path shop/Ovn.h (nearest: shop/Oven.h)"}},
        BrokenClaim{"UntrackedFiles",
                    "`shop/Secret.h` is no path, `Untracked` no class.\n",
                    {"README.md:1: no such path shop/Secret.h (nearest: shop/Heater.h)",
                     "README.md:1: no such class Untracked"}},
        BrokenClaim{"IndentedFence",
                    "1. Run:\n\n   ```sh\n   make\n   ```\n",
                    {"README.md:3: an indented fence: a fence starts at the line's start",
                     "README.md:5: an indented fence: a fence starts at the line's start"}},
        BrokenClaim{"FenceThatNeverCloses",
                    "```sh\nmake\n\n`Shp`\n",
                    {"README.md:1: this fence never closes"}}),
    testing::PrintToStringParamName());

std::string replaced(std::string text, const std::string& from, const std::string& replacement) {
    return text.replace(text.find(from), from.size(), replacement);
}

// The failure of a generated part that is not what the tree writes.
std::string stale(int line, const std::string& part, int marker, const std::string& has,
                  const std::string& writes) {
    return "README.md:" + std::to_string(line) + ": the " + part + " (its marker at line " +
           std::to_string(marker) + ") is not what the tree writes: " + has +
           ", where the tree writes " + writes +
           "; write it with `cmake --build --preset test --target update-readme`";
}

const std::string excerpt = "excerpt shop/Oven.cpp bake";
const std::string hunk = "excerpt examples/pan.patch shop/Oven.cpp bake";

INSTANTIATE_TEST_SUITE_P(
    GeneratedParts, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"ExcerptLineChanged",
                    replaced(writtenParts, "    turn();\n}", "    turn(2);\n}"),
                    {stale(7, excerpt, 2, "\"    turn(2);\"", "\"    turn();\"")}},
        BrokenClaim{"ElisionLeftOut",
                    replaced(writtenParts, "    // ...\n", ""),
                    {stale(6, excerpt, 2, "\"    turn();\"", "\"    // ...\"")}},
        BrokenClaim{"ExcerptCutShort",
                    replaced(writtenParts, "// ... and the other operations\n", ""),
                    {stale(9, excerpt, 2, "\"```\"", "\"// ... and the other operations\"")}},
        BrokenClaim{"HunkLineChanged",
                    replaced(writtenParts, "turnOver", "turnAround"),
                    {stale(17, hunk, 12, "\"+    turnAround();\"", "\"+    turnOver();\"")}},
        BrokenClaim{"FamilyCellChanged",
                    replaced(writtenParts, "Mozzarella", "Feta"),
                    {stale(24, "families table of tests/Region.cpp", 20,
                           "\"| Chicago | Feta Cheese | Thick Crust |\"",
                           "\"| Chicago | Mozzarella Cheese | Thick Crust |\"")}},
        BrokenClaim{"FamilyLeftOut",
                    replaced(writtenParts, "| Chicago | Mozzarella Cheese | Thick Crust |\n", ""),
                    {stale(24, "families table of tests/Region.cpp", 20, "nothing",
                           "\"| Chicago | Mozzarella Cheese | Thick Crust |\"")}},
        BrokenClaim{"CostCountsChanged",
                    replaced(replaced(writtenParts, "| 2 files |", "| 3 files |"), "3 classic",
                             "2 classic"),
                    {stale(29, "cost table", 26,
                           "\"| Two | `examples/two.patch`: 0 classic files | 3 files |\"",
                           "\"| Two | `examples/two.patch`: 0 classic files | 2 files |\"")}},
        BrokenClaim{
            "ClassicCountChanged",
            replaced(writtenParts, "3 classic", "2 classic"),
            {stale(30, "cost table", 26,
                   "\"| Region | `examples/region/`: 2 classic files, `examples/two.patch` | "
                   "6 files |\"",
                   "\"| Region | `examples/region/`: 3 classic files, `examples/two.patch` | "
                   "6 files |\"")}},
        BrokenClaim{"MarkNotInTheSource",
                    "<!-- excerpt: shop/Oven.cpp fry -->\n",
                    {"README.md:1: shop/Oven.cpp marks no excerpt \"// readme: fry\""}},
        BrokenClaim{
            "SourceNotTracked",
            "<!-- excerpt: shop/Secret.h bake -->\n<!-- excerpt: shop/Ovn.cpp bake -->\n",
            {"README.md:1: no such path shop/Secret.h", "README.md:2: no such path shop/Ovn.cpp"}},
        BrokenClaim{"HunkNotInThePatch",
                    "<!-- excerpt: examples/pan.patch shop/Oven.cpp fry -->\n"
                    "<!-- excerpt: examples/pan.patch shop/Pan.cpp bake -->\n",
                    {"README.md:1: examples/pan.patch has no hunk of shop/Oven.cpp in fry",
                     "README.md:2: examples/pan.patch has no hunk of shop/Pan.cpp in bake"}},
        BrokenClaim{"ColumnOfNoField",
                    "<!-- families: tests/Region.cpp -->\n| Region | Sauce |\n|---|---|\n",
                    {"README.md:1: no text field sauce in Region (tests/Region.h)"}},
        BrokenClaim{"CountsOfNothing",
                    "<!-- costs -->\n| A | 3 files |\n| B | `examples/gone/`: 1 file |\n",
                    {"README.md:1: a row that counts files names no `examples/NAME.patch` or "
                     "`examples/NAME/`: | A | 3 files |",
                     "README.md:1: no such patch or folder examples/gone/",
                     "README.md:3: no such path examples/gone/"}},
        BrokenClaim{"MarkerTheGeneratorCannotRead",
                    "<!-- excerpt: shop/Oven.cpp -->\n<!-- costs: examples/two.patch -->\n",
                    {"README.md:1: the generator cannot read this marker: <!-- excerpt: "
                     "shop/Oven.cpp -->",
                     "README.md:2: the generator cannot read this marker: <!-- costs: "
                     "examples/two.patch -->"}}),
    testing::PrintToStringParamName());

// Writing puts what the tree has after each marker, in place of what was there or of nothing;
// then the README passes, and writing again changes nothing.
TEST_F(ReadmeCheckTree, WritingTheGeneratedPartsGivesWhatTheTreeHas) {
    const std::string stale = R"md(
<!-- excerpt: shop/Oven.cpp bake -->

<!-- excerpt: examples/pan.patch shop/Oven.cpp bake -->
```diff
@@ the patch before @@
```

<!-- families: tests/Region.cpp -->
| Region | Cheese | Crust |
|:--|---|---|
| Boston | Feta Cheese | No Crust |

<!-- costs -->
| Change | Classic | All |
|---|---|---|
| Two | `examples/two.patch`: 7 classic files | 9 files |
| Region | `examples/region/`: 1 classic files, `examples/two.patch` | 1 files |
)md";
    write(root / "README.md", stale);
    EXPECT_EQ(checkLesson(tracked(), "README.md", true), std::vector<std::string>{});
    EXPECT_EQ(read(root / "README.md"), writtenParts);
    EXPECT_EQ(checkLesson(tracked(), "README.md", true), std::vector<std::string>{});
    EXPECT_EQ(read(root / "README.md"), writtenParts);
}

// A changed line of a source inside a marked piece fails the check, naming the excerpt, until the
// README is written again.
TEST_F(ReadmeCheckTree, SourceChangedInsideAMarkedPieceFailsNamingTheExcerpt) {
    write(root / "shop/Oven.cpp", replaced(read(root / "shop/Oven.cpp"), "turn();", "spin();"));
    EXPECT_EQ(check(writtenParts),
              std::vector<std::string>{stale(7, excerpt, 2, "\"    turn();\"", "\"    spin();\"")});
    EXPECT_EQ(checkLesson(tracked(), "README.md", true), std::vector<std::string>{});
    EXPECT_EQ(checkLesson(tracked(), "README.md", false), std::vector<std::string>{});
}

TEST_F(ReadmeCheckTree, MarkedPieceThatNeverEndsFails) {
    write(root / "shop/Fryer.cpp", "\n// readme: fry\nvoid fry() {}\n");
    EXPECT_EQ(check("<!-- excerpt: shop/Fryer.cpp fry -->\n"),
              std::vector<std::string>{"README.md:1: shop/Fryer.cpp:2: \"// readme: fry\" has no "
                                       "\"// readme: end\" after it"});
}

// An end whose marker went with the branch it opened would shorten the excerpt unseen.
TEST_F(ReadmeCheckTree, EndOfNoPieceFails) {
    write(root / "shop/Fryer.cpp", "// readme: fry\nvoid fry() {}\n// readme: end\n"
                                   "void stir() {}\n// readme: end\n");
    EXPECT_EQ(check("<!-- excerpt: shop/Fryer.cpp fry -->\n"),
              std::vector<std::string>{
                  "README.md:1: shop/Fryer.cpp:5: \"// readme: end\" ends no piece"});
}

} // namespace
