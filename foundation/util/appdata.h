#pragma once

#include <string>

namespace kestrow {

// <user data folder>/<organisation>[/<parent product>]/<product>, without a
// trailing separator; created with its parents when create is true.
// "" when the user's folder is unknown or the product id has no record.
std::string getAppDataFolder(int parentProductId, int productId, bool create);
std::string getAppDataFolder(int productId, bool create);

} // namespace kestrow
