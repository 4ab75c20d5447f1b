/*
 * Answers the quantity questions with modal windows, passing each answer or a cancellation back to
 * the caller.
 */
#include "balanza/ui/DialogosBalanzaQt.h"

#include <QApplication>
#include <QInputDialog>

#include "balanza/ui/frmLeerBalanza.h"
#include "medidas/ui/frmDLGCantidadArea.h"

std::optional<qint32> DialogosBalanzaQt::LeerBalanza(const QString& puerto) {
  return frmLeerBalanza::Leer(puerto, QApplication::activeWindow());
}

std::optional<qint32> DialogosBalanzaQt::PedirGramos() {
  // Tells a typed 0 from a cancelled box, since getInt returns the starting value, also 0, on
  // cancel. The minimum of 0 keeps negative grams out.
  bool ok = false;
  const int g = QInputDialog::getInt(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                                     QStringLiteral("Favor introduzca el peso en gramos"), 0, 0, 2147483647, 1, &ok);
  if (!ok) return std::nullopt;
  return g;
}

bool DialogosBalanzaQt::PedirArea(DatosModoCantidad& info, Monto& cantidad) {
  return frmDLGCantidadArea::PedirCantidadArea(QApplication::activeWindow(), info, cantidad);
}
