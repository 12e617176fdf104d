/*
 * Builds a per-product folder under the user's data folder from the organisation name, an optional
 * parent product name and the product name, and can create it. The two-argument form passes no
 * parent.
 */
#include "foundation/util/appdata.h"

#include "foundation/util/paths.h"
#include "foundation/util/product.h"
#include "platform/system.h"

namespace kestrow {

std::string getAppDataFolder(int parentProductId, int productId, bool create)
{
    const std::string userFolder = quendal::platform::getUserDataFolder();
    if (userFolder.empty())
        return {};
    const std::string productName = getProductName(productId);
    if (productName.empty())
        return {};
    std::string path = joinPath(userFolder, OrganizationName);
    // A parent id of 0, or one whose name comes back empty, adds no level, so the path is
    // organisation then product.
    if (parentProductId != 0) {
        const std::string parentName = getProductName(parentProductId);
        if (!parentName.empty())
            path = joinPath(path, parentName);
    }
    path = joinPath(path, productName);
    // A failed creation is not reported here: the caller sees it on first use.
    if (create && !quendal::platform::isDirectory(path))
        quendal::platform::createDirectories(path);
    return path;
}

std::string getAppDataFolder(int productId, bool create)
{
    return getAppDataFolder(0, productId, create);
}

} // namespace kestrow
