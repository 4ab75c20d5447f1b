#pragma once
#include <QString>
#include <QtGlobal>

class QComboBox;
class AbonadosVenta;

// The item entry box of a sales window filled with a subscriber's unsold
// lines, the first one selected.
class CajaSerialesAbonado {
 public:
  // The box is emptied first; it stays empty when nothing is offered.
  static void LlenarSerialesAbonado(AbonadosVenta& abonados, const QString& idAbonado, QComboBox& caja,
                                    qint32 planilla);
};
