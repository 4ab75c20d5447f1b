#include "registro/ValorAusente.h"

QVariant ValorAusente::marcador() { return QVariant::fromValue(ValorAusente{}); }

bool ValorAusente::es(const QVariant& v) { return v.metaType() == QMetaType::fromType<ValorAusente>(); }
