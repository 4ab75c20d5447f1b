#pragma once
#include "ZelVuzazirExport.h"

#include <QMetaType>
#include <QVariant>

// Marks an optional default that the caller did not give. It differs from an
// empty QVariant, which is a default the caller gave and that happens to be
// empty: a read with no default leaves the caller's variable alone where one
// with an empty default would overwrite it.
struct ZEL_VUZAZIR_EXPORT ValorAusente {
  static QVariant marcador();
  static bool es(const QVariant& v);
  bool operator==(const ValorAusente&) const { return true; }
};
Q_DECLARE_METATYPE(ValorAusente)
