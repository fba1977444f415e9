#include "ui/Resources.h"

#include <QtGlobal>

void init_korvane_resources()
{
    Q_INIT_RESOURCE(korvane);
}
