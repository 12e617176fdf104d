/*
 * Scans ProductTable in order and returns the first name whose id matches, else an empty string.
 */
#include "foundation/util/product.h"

namespace kestrow {

std::string getProductName(int productId)
{
    for (const Product &product : ProductTable) {
        if (product.id == productId)
            return product.name;
    }
    return {};
}

} // namespace kestrow
