#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// What the sales windows read of the subscriber program that shares this
// database: the subscriber columns it keeps on a customer (prefix hv of
// Clientes) and the subscriber behind a subscriber-card barcode (table
// Abonados). Without that program the columns stay empty and neither
// look-up finds anything.
class AbonadosHalvex {
 public:
  struct DatosAbonado {
    qint32 UltimaPlanilla = 0;
    QString SerialEquipo;
    QString UltimoMovilAsignado;
    QString ObservacionesModalidad;
    bool operator==(const DatosAbonado&) const = default;
  };

  explicit AbonadosHalvex(clsDB& db) : db_(db) {}

  // The customer's subscriber data. False, with an empty record, when the
  // customer has no row or the row could not be read; a column left empty
  // by the subscriber program (or a sheet that is not a number) stops the
  // copy there, returning false with the fields read before it.
  bool DatosAbonadoCliente(const QString& idCliente, DatosAbonado& datos);

  // The subscriber whose card carries `codigoBarra`, as a customer code,
  // and its sheet (0 when it has none); empty and 0 when there is none.
  // Only numeric codes longer than 12 characters are card codes: anything
  // else typed into the customer box is left to the customer look-up.
  QString AbonadoPorCodigoBarra(const QString& codigoBarra, qint32& planilla);

  static bool EsCodigoTarjeta(const QString& codigo);

 private:
  clsDB& db_;
};
