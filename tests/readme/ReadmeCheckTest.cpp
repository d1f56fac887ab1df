// The README's check over a small tree of its own: a README that agrees with the code passes, and
// each kind of broken claim fails, naming the README's line and what the code has instead.

#include "tests/readme/ReadmeCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The tree the READMEs describe. Some names appear only where they are not code: in a comment, in
// a string literal, in the build directory.
class ReadmeCheckTree : public testing::Test {
protected:
    void SetUp() override {
        // One folder per test, so that ctest can run them side by side.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(folder.begin(), folder.end(), '/', '_');
        root = fs::path(README_CHECK_SCRATCH_DIR) / folder;
        fs::remove_all(root);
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
        write(root / "shop/main.cpp", "int main() {\n"
                                      "    const char* text = \"call(me)\";\n"
                                      "    return text == nullptr ? 1 : 0;\n"
                                      "}\n");
        write(root / "examples/two.patch", "diff --git a/shop/Shop.h b/shop/Shop.h\n"
                                           "diff --git a/shop/Oven.h b/shop/Oven.h\n");
        write(root / "examples/region/Region.h", "#pragma once\n");
        write(root / "examples/region/sources/Region.cpp", "\n");
        write(root / "examples/region/sources/CMakeLists.txt", "\n");
        write(root / "build/Hidden.h", "class Hidden {};\n");
    }

    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> check(const std::string& readme) const {
        write(root / "README.md", readme);
        return checkReadme(root / "README.md");
    }

    fs::path root;
};

TEST_F(ReadmeCheckTree, ReadmeThatAgreesWithTheCodePasses) {
    const std::string readme = R"md(# A shop

`shop/Shop.h` declares `Shop`; `examples/region/` has 3 files, `examples/two.patch` touches 2 files.
Build outputs, headers, commands and URLs are no paths: `build/test/shop`, `<string>`,
`cmake --build build`, `https://example.org/index.html`, `shop/...`, `"shop/Oven.h"`.

```mermaid
classDiagram
    class Shop {
        +orderPizza(kind)
        -count : int
    }
    class Kitchen["the oven and its kin"] {
        +bake()
    }
    class Text["std::string"]
    Shop : +orderPizza(kind)
    Shop ..> Kitchen : "calls bake(), and say(this)"
```

```mermaid
sequenceDiagram
    participant M as main (the program)
    participant O as Oven
    participant S as std::string
    M->>O: bake(), then std::make_unique(...) and Oven()
    M->>M: print "call(me)"
```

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

struct BrokenClaim {
    const char* name;
    const char* readme;
    std::vector<std::string> failures;
};

void PrintTo(const BrokenClaim& claim, std::ostream* out) {
    *out << claim.name;
}

class ReadmeCheckBrokenClaimTest : public ReadmeCheckTree,
                                   public testing::WithParamInterface<BrokenClaim> {};

TEST_P(ReadmeCheckBrokenClaimTest, FailsNamingTheLineAndWhatTheCodeHas) {
    EXPECT_EQ(check(GetParam().readme), GetParam().failures);
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, ReadmeCheckBrokenClaimTest,
    testing::Values(
        BrokenClaim{"RenamedClass",
                    "```mermaid\nclassDiagram\n    class Shp {\n    }\n```\n",
                    {"README.md:3: no such class Shp (nearest: Shop)"}},
        BrokenClaim{"ClassOnlyInTheBuildDirectory",
                    "```mermaid\nclassDiagram\n    class Hidden\n```\n",
                    {"README.md:3: no such class Hidden"}},
        BrokenClaim{"OperationOfAnotherClass",
                    "```mermaid\nclassDiagram\n    class Shop {\n        +bake()\n    }\n```\n",
                    {"README.md:4: no such operation bake in shop/Shop.h"}},
        BrokenClaim{"OperationOnlyInAComment",
                    "```mermaid\nclassDiagram\n    class Shop {\n        +deliver()\n    }\n```\n",
                    {"README.md:4: no such operation deliver in shop/Shop.h"}},
        BrokenClaim{
            "FieldMisspelt",
            "```mermaid\nclassDiagram\n    class Shop {\n        -counts : int\n    }\n```\n",
            {"README.md:4: no such field counts in shop/Shop.h (nearest: count)"}},
        BrokenClaim{"MemberOutsideTheBraces",
                    "```mermaid\nclassDiagram\n    class Shop\n    Shop : +orderPizzas()\n```\n",
                    {"README.md:4: no such operation orderPizzas in shop/Shop.h (nearest: "
                     "orderPizza)"}},
        BrokenClaim{"MemberOfALabelledGroup",
                    "```mermaid\nclassDiagram\n    class Kinds[\"the kinds\"] {\n        +bakes()\n"
                    "    }\n```\n",
                    {"README.md:4: no such operation bakes in any header (nearest: bake)"}},
        BrokenClaim{"ParticipantRenamed",
                    "```mermaid\nsequenceDiagram\n    participant S as Shops (the shop)\n```\n",
                    {"README.md:3: no such class or function Shops (nearest: Shop)"}},
        BrokenClaim{"CallOfANameOnlyInAStringLiteral",
                    "```mermaid\nsequenceDiagram\n    participant M as main\n    M->>M: call(me)\n"
                    "```\n",
                    {"README.md:4: no such operation or class call"}},
        BrokenClaim{"CallInsideACall",
                    "```mermaid\nsequenceDiagram\n    participant M as main\n"
                    "    M->>M: main(Oven::bakes())\n```\n",
                    {"README.md:4: no such operation or class bakes (nearest: bake)"}}),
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
        BrokenClaim{"FromAMissingFile",
                    "```sh\n# shop/Shop.cpp\nmake\n```\n",
                    {"README.md:2: no such path shop/Shop.cpp (nearest: shop/Shop.h)"}}),
    testing::PrintToStringParamName());

} // namespace
