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
                                       "    void prepare();\n"
                                       "    std::string* describe() const;\n"
                                       "    virtual Oven* makeOven() const = 0;\n"
                                       "    std::vector<Oven*> ovens;\n"
                                       "};\n");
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
        // What the prose counts: regions are the shops deriving from PizzaShop, customers the
        // visits of the transcript, kinds what its customers order.
        write(root / "ordering/Shops.h", "class PizzaShop {};\n"
                                         "class NYPizzaShop : public PizzaShop {};\n"
                                         "class ChicagoPizzaShop final : public PizzaShop {};\n");
        write(root / "tests/pizza_party_transcript.txt", "Ann walks into a shop\n"
                                                         "   I'd like a cheese pizza\n"
                                                         "Bob walks into a shop\n"
                                                         "   I'd like a clam pizza\n"
                                                         "   I'd like a cheese pizza\n");
        write(root / "examples/two.patch", "diff --git a/shop/Shop.h b/shop/Shop.h\n"
                                           "diff --git a/shop/Oven.h b/shop/Oven.h\n"
                                           "+struct Pan {\n"
                                           "+};\n");
        write(root / "examples/region/Region.h", "#pragma once\n");
        write(root / "examples/region/sources/Region.cpp", "\n");
        write(root / "examples/region/sources/CMakeLists.txt", "\n");
        write(root / "build/Hidden.h", "class Hidden {};\n");
    }

    std::vector<std::string> check(const std::string& readme) const {
        write(root / "README.md", readme);
        return checkReadme(root / "README.md");
    }
};

TEST_F(ReadmeCheckTree, ReadmeThatAgreesWithTheCodePasses) {
    const std::string readme = R"md(# A shop

`shop/Shop.h` declares `Shop`; `examples/region/` has 3 files, `examples/two.patch` touches 2 files.
Build outputs, headers, commands and URLs are no paths: `build/test/shop`, `<string>`,
`cmake --build build`, `https://example.org/index.html`, `shop/...`, `"shop/Oven.h"`.
`Shop::orderPizza` orders, `other::Shop` closes, `std::vector` holds, and the patch adds a `Pan`.
The two regions are two
regional shops, for 2 customers; one shop serves four pizzas of the two pizza kinds.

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
        -ovens : vector~Oven&ast;~
    }
    class Kitchens["NYKitchen and the kitchens to come"] {
        +makeOven() Oven&ast;
    }
    class Shop {
        +orderPizza(kind)
        -count : int
    }
    class Text["std::string"]
    Shop : +orderPizza(kind)
    Kitchen <|-- Kitchens
    Kitchens --|> Kitchen
    Kitchens ..> Oven : creates
    Shop ..> Kitchen : "calls bake(), and say(this)"
```

```mermaid
classDiagram
    %% code: other/ namespace other
    class Shop {
        +close()
    }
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

```cpp
// shop/Shop.h
// ...
#include <string>
// ...
class Shop {
public:
// ...
    int count = 0;
...
```
)md";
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
    EXPECT_EQ(checkReadme(root / "GUIDE.md"), std::vector<std::string>{});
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
        BrokenClaim{"ClassOnlyInTheBuildDirectory",
                    "```mermaid\nclassDiagram\n    %% code: build/\n    class Hidden\n```\n",
                    {"README.md:4: no such class Hidden in build/"}},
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
                    classDiagram("    class Shop {\n        -counts : int\n"
                                 "        -count : long\n    }\n"),
                    {"README.md:5: no such field counts in Shop (shop/Shop.h) (nearest: count)",
                     "README.md:6: Shop::count has type int, not long"}},
        BrokenClaim{"OperationDrawnAsAField",
                    classDiagram("    class Shop {\n        -orderPizza : void\n    }\n"),
                    {"README.md:5: no such field orderPizza in Shop (shop/Shop.h)"}},
        BrokenClaim{"MemberOutsideTheBraces",
                    classDiagram("    class Shop\n    Shop : +orderPizzas()\n"),
                    {"README.md:5: no such operation orderPizzas in Shop (shop/Shop.h) (nearest: "
                     "orderPizza)"}},
        BrokenClaim{"MemberOfALabelledGroup",
                    classDiagram("    class Kitchens[\"NYKitchen\"] {\n        +bakes()\n    }\n"),
                    {"README.md:5: no such operation bakes in NYKitchen (shop/NYKitchen.h)"}},
        BrokenClaim{"LinesTheCheckCannotRead",
                    classDiagram("    Shop <-> Kitchen\n    class Shop {\n        +int count\n"
                                 "    }\n"),
                    {"README.md:4: the check cannot read this line: Shop <-> Kitchen",
                     "README.md:6: the check cannot read this line: +int count"}}),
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
        BrokenClaim{"ArrowTheCheckCannotRead",
                    sequenceDiagram("    V-)K: prepare()\n"),
                    {"README.md:8: the check cannot read this line: V-)K: prepare()"}},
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
        BrokenClaim{"CountsOfRegionsAndCustomers",
                    "Three regions, 3 regional shops, the 3 customers: one\nand three\n"
                    "shops.\n",
                    {"README.md:1: the code has 2 regions, not three (classes in ordering/ "
                     "deriving from PizzaShop)",
                     "README.md:1: the code has 2 regional shops, not 3 (classes in ordering/ "
                     "deriving from PizzaShop)",
                     "README.md:1: the code has 2 customers, not 3 (visits in "
                     "tests/pizza_party_transcript.txt)",
                     "README.md:3: the code has 2 shops, not three (classes in ordering/ "
                     "deriving from PizzaShop)"}},
        BrokenClaim{"CountOfKindsOrderedTwice",
                    "The three pizza kinds.\n",
                    {"README.md:1: the code has 2 pizza kinds, not three (kinds ordered in "
                     "tests/pizza_party_transcript.txt)"}}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    PathsAndCounts, ReadmeCheckBrokenClaimTest,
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
        BrokenClaim{"PatchCountOffByOne",
                    "`git apply examples/two.patch` touches 3 files.\n",
                    {"README.md:1: examples/two.patch touches 2 files, not 3"}},
        BrokenClaim{"FolderCountOffByOne",
                    "`examples/region/` holds 1 file.\n",
                    {"README.md:1: examples/region/ holds 3 files, not 1"}},
        BrokenClaim{"EachCountAgainstTheLastNamedBeforeIt",
                    "`examples/region/`: 3 files; `examples/two.patch`: 2 files, not 3 files.\n",
                    {"README.md:1: examples/two.patch touches 2 files, not 3"}},
        BrokenClaim{"CountOfAMissingPatch",
                    "`examples/three.patch` touches 3 files.\n",
                    {"README.md:1: no such path examples/three.patch (nearest: examples/two.patch)",
                     "README.md:1: no such patch examples/three.patch (nearest: "
                     "examples/two.patch)"}}),
    testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    Excerpts, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"LineNotInTheFile",
                    "```cpp\n// shop/Shop.h\nclass Shop {\npublic:\n"
                    "    void orderPizzas(std::string kind);\n```\n",
                    {"README.md:5: shop/Shop.h has no line \"void orderPizzas(std::string kind);\" "
                     "there (it has: \"void orderPizza(std::string kind);\")"}},
        BrokenClaim{"LineTakenFromFurtherDown",
                    "```cpp\n// shop/Shop.h\nclass Shop {\npublic:\n    int count = 0;\n```\n",
                    {"README.md:5: shop/Shop.h has no line \"int count = 0;\" there (it has: "
                     "\"void orderPizza(std::string kind);\")"}},
        BrokenClaim{"LinesOutOfOrder",
                    "```cpp\n// shop/Shop.h\nint count = 0;\nclass Shop {\n```\n",
                    {"README.md:4: shop/Shop.h has no line \"class Shop {\" there (it has: "
                     "\"};\")"}},
        BrokenClaim{"NoSuchLineAnywhere",
                    "```cpp\n// shop/Shop.h\n    void orderPizzas(std::string kind);\n```\n",
                    {"README.md:3: shop/Shop.h has no line \"void orderPizzas(std::string kind);\" "
                     "(nearest: \"void orderPizza(std::string kind);\")"}},
        BrokenClaim{"ElidedRunsOutOfOrder",
                    "```cpp\n// shop/Shop.h\nint count = 0;\n// ...\nclass Shop {\n```\n",
                    {"README.md:5: shop/Shop.h has no line \"class Shop {\""}},
        BrokenClaim{"PartOfALine",
                    "```cpp\n// shop/Shop.h\nclass Shop {\npublic:\n"
                    "    void orderPizza(std::string kind)\n```\n",
                    {"README.md:5: shop/Shop.h has no line \"void orderPizza(std::string kind)\" "
                     "there (it has: \"void orderPizza(std::string kind);\")"}},
        BrokenClaim{"CommentTheFileLacks",
                    "```cpp\n// shop/Shop.h\n// Says bake() in a comment only.\nclass Shop {\n"
                    "```\n",
                    {"README.md:3: shop/Shop.h has no line \"// Says bake() in a comment only.\" "
                     "(nearest: \"// Says deliver() in a comment only.\")"}},
        BrokenClaim{"FromAMissingFile",
                    "```sh\n# shop/Shop.cpp\nmake\n```\n",
                    {"README.md:2: no such path shop/Shop.cpp (nearest: shop/Shop.h)"}}),
    testing::PrintToStringParamName());

} // namespace
