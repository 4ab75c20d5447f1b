#pragma once
#include <QString>

#include "numeros/Monto.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The currencies of table Monedas as the currencies card reads and writes
// them: every one but the local currency, which no read here returns and no
// write here touches.
class AlmacenMonedas {
 public:
  static const QString kPredeterminada;  // "DEF"

  struct Datos {
    Monto FactorConversion;
    QString Simbolo;
  };

  explicit AlmacenMonedas(clsDB& db) : db_(db) {}

  // The codes the card lists, in order.
  QString ConsultaCodigos() const;
  // The currency's factor and symbol; with agregar only the table is read.
  // The local currency reads as not there.
  LecturaFicha Leer(const QString& codigo, bool agregar, Datos& datos);
  // One transaction: the row, its factor raised to 1 when it is 0 or less,
  // and the change for the exchange. The symbol loses its leading blanks;
  // an empty code or symbol stores nothing. On failure the transaction is
  // rolled back and Error() tells why.
  bool Guardar(const QString& codigo, const Datos& datos, bool nuevo);
  // The default currency "DEF" (in any case) and the local one are never
  // deleted.
  bool Eliminar(const QString& codigo);

  // The system's sentence for the last failure; empty when none.
  QString Error() const { return error_; }
  // The explanation that heads it (adding, changing or deleting a record).
  qint32 CodigoExplicacion() const { return explicacion_; }

 private:
  bool fallar(qint32 explicacion);

  clsDB& db_;
  QString error_;
  qint32 explicacion_ = 0;
};
