// An abstract product has no code of its own; compiling its header here keeps it self-contained.
#include "modern/ingredients/Cheese.h"
