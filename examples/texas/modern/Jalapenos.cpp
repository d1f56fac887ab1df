#include "examples/texas/modern/Jalapenos.h"

namespace modern {

std::string Jalapenos::text() const {
    return "Jalapenos";
}

} // namespace modern
