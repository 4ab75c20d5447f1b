#pragma once
#include <QList>
#include <QString>

#include <functional>

#include "EntornoComunTraslado.h"
#include "fichas/CodigoItemResuelto.h"
#include "stock/PresentacionDisponible.h"

class QWidget;

// What the quick transfer window takes from the rest of the program,
// beside what both transfer windows take. The running program fills it
// from its services (DeLaAplicacion); tests build their own.
struct EntornoTrasladoRapido : EntornoComunTraslado {
  // A typed or scanned code: a lot label, an item code, a barcode or a
  // serial becomes the item code. Unset: the text is taken as the code.
  std::function<void(CodigoItemResuelto& r, const QString& inventario)> resolverCodigo;
  // The code as item codes are written (length and case). Unset: upper
  // case.
  std::function<QString(const QString& codigo)> acomodarCodigo;
  // The unit among several allowed for transfers; empty when none was
  // chosen. Unset: the unit dialog.
  std::function<QString(QWidget* dueno, const QString& idItem, const QList<PresentacionDisponible>& unidades)>
      elegirUnidad;
  // After a window that posted transfers closes: the quantities are
  // brought in line with the serial records, without asking.
  std::function<void(QWidget* dueno, const QString& usuario)> sincronizarCantidades;

  static EntornoTrasladoRapido DeLaAplicacion();
};
