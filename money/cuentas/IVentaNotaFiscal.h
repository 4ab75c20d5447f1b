#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsImpuesto;
struct typeMovimientoCuenta;

// The sale a fiscal debit or credit note becomes, so that its fiscal
// document can be issued from it: one "DEF" line for the note's amount
// with the note's taxes. Written inside the note's transaction, asking
// nothing; false with the reason makes the note roll back.
class IVentaNotaFiscal {
 public:
  virtual ~IVentaNotaFiscal() = default;
  virtual bool CrearVenta(clsDB& db, const typeMovimientoCuenta& nota, const clsImpuesto& impuestos,
                          qint32 idVentaAfectada, qint32& idVenta, QString& motivo);
  static QString NoDisponible();
};
