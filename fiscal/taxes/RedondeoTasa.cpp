/*
 * Loads one stored tax row and takes small corrections to its figures in memory. Cargar has to run
 * first: it fills guardado_, the fixed reference, copies it to aceptado_ and sets the tolerance.
 * Proponer then changes aceptado_ alone, and Aceptado works out the total and the amount payable
 * from it at each call.
 */
#include "taxes/RedondeoTasa.h"

#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "taxes/AlmacenImpuestos.h"

bool RedondeoTasa::Cargar(clsDB& db, qint32 tipo, qint32 idDocumento, const TasaImpuesto& alicuota,
                          const Monto& descuento, const Monto& minimoMoneda) {
  todoOK_ = false;
  QString tabla, clave;
  if (!AlmacenImpuestos::DatosMovimiento(tipo, tabla, clave)) return false;
  // Only the row of the rate being rounded: another rate's row never takes
  // this correction.
  int filas = 0;
  const bool leido =
      db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idImpuesto, BaseImponible, Alicuota, Exento, Impuesto "
                                                        "FROM ") +
                                         tabla + QStringLiteral(" WHERE ") + clave +
                                         QStringLiteral(" = ? AND Alicuota = CAST(? AS DECIMAL(19,8)) ORDER BY "
                                                        "idImpuesto"))
          .Recorrer({idDocumento, alicuota.toString()}, [&](const QSqlQuery& r) {
            if (++filas > 1) return;
            idImpuesto_ = clsRecordset::TextoDe(r.value(0));
            guardado_[kBase] = clsRecordset::MontoDe(r.value(1));
            alicuota_ = TasaImpuesto::desdeVariant(r.value(2)).value_or(alicuota);
            guardado_[kExento] = clsRecordset::MontoDe(r.value(3));
            guardado_[kImpuesto] = clsRecordset::MontoDe(r.value(4));
          });
  if (!leido) return false;
  if (filas == 0) return true;
  guardado_[kDescuento] = descuento;
  guardado_[kTotal] = guardado_[kBase] + guardado_[kExento] + guardado_[kImpuesto];
  guardado_[kAPagar] = guardado_[kTotal] - descuento;
  for (int i = 0; i < kCasillas; ++i) aceptado_[i] = guardado_[i];
  tolerancia_ = minimoMoneda * 2;
  todoOK_ = filas == 1;
  return true;
}

Monto RedondeoTasa::Aceptado(int casilla) const {
  const Monto total = aceptado_[kBase] + aceptado_[kExento] + aceptado_[kImpuesto];
  if (casilla == kTotal) return total;
  if (casilla == kAPagar) return total - aceptado_[kDescuento];
  return aceptado_[casilla];
}

bool RedondeoTasa::Proponer(int casilla, const Monto& v) {
  if (casilla == kTotal || casilla == kAPagar || casilla < 0 || casilla >= kCasillas) return false;
  // With 16.00 stored and a minimum of 0.01 the tolerance is 0.02: 16.02 is taken, 16.03 is not,
  // even after 16.02 was accepted. A subtraction or absolute value without a result refuses the
  // figure too.
  const auto d = guardado_[casilla].restar(v);
  const auto a = d ? d->absoluto() : std::nullopt;
  if (!a || *a > tolerancia_) return false;
  aceptado_[casilla] = v;
  return true;
}
