/*
 * Refills the combo box with the serials AbonadosVenta offers; an empty offer leaves it empty,
 * with no index set.
 */
#include "abonados/ui/CajaSerialesAbonado.h"

#include <QComboBox>

#include "abonados/AbonadosVenta.h"

void CajaSerialesAbonado::LlenarSerialesAbonado(AbonadosVenta& abonados, const QString& idAbonado, QComboBox& caja,
                                                qint32 planilla) {
  caja.clear();
  caja.addItems(abonados.SerialesAbonado(idAbonado, planilla));
  if (caja.count() > 0) caja.setCurrentIndex(0);
}
