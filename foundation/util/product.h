#pragma once
// Who the program is: the maker's product records and organisation name.

#include <string>

namespace kestrow {

struct Product
{
    int id;
    const char *name; // UTF-8
};

// The maker's organisation: Qt organisation name and domain, the first
// element of the settings path and of the per-user data folder.
inline constexpr const char *OrganizationName = "Kestrow";

inline constexpr int ThisProductId = 40;
inline constexpr Product ThisProduct {ThisProductId, "Quendal"};

// In ascending id order.
inline constexpr Product ProductTable[] = {
    ThisProduct,
};

// The name of the first row with this id; "" when there is none.
std::string getProductName(int productId);

} // namespace kestrow
