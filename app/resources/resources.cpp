/*
 * Runs Q_INIT_RESOURCE through a function-local static, whose initialisation runs only once.
 */
#include "app/resources/resources.h"

#include <QtGlobal>

static void registerQuendalResources()
{
    Q_INIT_RESOURCE(quendal);
}

namespace thisapp {

void initResources()
{
    static const bool registered = (registerQuendalResources(), true);
    (void)registered;
}

} // namespace thisapp
