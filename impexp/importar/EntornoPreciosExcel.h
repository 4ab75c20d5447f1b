#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "stock/ContextoAjusteSistema.h"

class clsDB;

// What the spreadsheet price-list import takes from the running program:
// the current inventory, the currency and tax settings, the user's rights
// and the context its stock adjustments are written under. Actual() reads
// them from the application; tests build their own.
struct EntornoPreciosExcel {
  QString Inventario = QStringLiteral("DEF");
  QString MonedaLocal;
  // Amounts closer than this are the same amount (the currency's minimum).
  Monto Minimo = Monto::desdeDiezmilesimas(100);
  QString MascaraMoneda = QStringLiteral("#,##0.00");
  bool ZonaLibre = false;
  // The current rate of a tax class, read on the connection given.
  std::function<TasaImpuesto(qint32 clase, clsDB& db)> Alicuota;
  // A right of module "IMPEXP", without prompt or denial message.
  std::function<bool(qint32 permiso)> TienePermiso;
  // The guard of a price or cost change (rise or reduction rights, a
  // supervisor's authorisation); asked before the posting begins.
  std::function<bool(const QString& idItem, const Monto& anterior, const Monto& nuevo, qint32 permisoAumentar,
                     qint32 permisoReducir, const QString& concepto)>
      PermisoCambio;
  // Who and where the initial stock adjustments are written for.
  ContextoAjusteSistema Ajustes;
  // Called before each write of the posting (and before its BEGIN and
  // COMMIT) with the step's name; false makes that step fail. Tests stop or
  // break the posting at a given statement through it.
  std::function<bool(const QString& paso)> AntesDe;

  // The running program's settings; Inventario empty when no session is
  // open.
  static EntornoPreciosExcel Actual();
};
