// A table of style names that lacks the last keyword's, as every table is once a keyword is added
// without its entries: PerKeyword must refuse to compile it, naming the table.
#include "tests/PerKeyword.h"

extern const PerKeyword<KeywordTable::StyleNames> anEntryShort;
const PerKeyword<KeywordTable::StyleNames> anEntryShort{
    "Short Style Cheese Pizza", "Short Style Clam Pizza", "Short Style Pepperoni Pizza"};
