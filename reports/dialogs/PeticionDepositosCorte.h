#pragma once
#include <QDate>
#include <QString>

#include <functional>

#include "FiltroItems.h"
#include "PeticionDepositos.h"

class clsDB;

// The items and warehouses dialog (frmQryDepositos) asked with its cut-off
// date field open, for the listings of the stock as it stood on a day. The
// dialogs' library installs the window; until then (and in runs without a
// screen) the question is declined and logged, and the listing shows
// nothing. In an express run no window is shown: the answer is the
// dialog's defaults with the listing's settings and today as the cut-off.
class PeticionDepositosCorte {
 public:
  struct Respuesta {
    FiltroItems filtro;
    // The day the user chose (the field starts on today).
    QDate corte;
  };
  using Funcion = std::function<bool(clsDB& db, const QString& inventario, bool expreso,
                                     const PeticionDepositos::Preparacion& p, const QDate& hoy, Respuesta& r)>;

  static void Instalar(Funcion funcion);
  // True with everything the dialog holds when the user accepted (or in
  // express runs); r changes only then.
  static bool Pedir(clsDB& db, const QString& inventario, bool expreso, const PeticionDepositos::Preparacion& p,
                    const QDate& hoy, Respuesta& r);
};
