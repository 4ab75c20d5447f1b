/*
 * Holds the company currency's code, symbol and tolerance in memory and applies them to compare,
 * round, format and spell amounts. RefrescarMonedaCompania must run before the rest is used and
 * again when the company changes, since the constructor reads nothing. The comparisons treat two
 * amounts as equal when they differ by less than the tolerance, and may overwrite the first amount
 * with the second.
 */
#include "monedas/clsDatosMonedas.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "numeros/MontoEnLetras.h"
#include "ServiciosCompania.h"

clsDatosMonedas::clsDatosMonedas(clsDB* db, QString mascara, OrigenMoneda origen)
    : db_(db), mascara_(std::move(mascara)), origen_(std::move(origen)) {
  if (!origen_) origen_ = [] { return Servicio<ServiciosCompania>()->DatosCompania().idMoneda; };
}

void clsDatosMonedas::RefrescarMonedaCompania() {
  moneda_ = origen_();
  // Defaults go in before the read, so a missing row or a failed query cannot leave the previous
  // company's symbol or tolerance behind.
  simbolo_.clear();
  minimo_ = Monto::desdeDiezmilesimas(kMinimoSinFila);
  decimales_ = kDecimales;
  if (!db_) return;
  clsRecordset rs;
  // A failed read is shown by the database object; what was set stays.
  if (!db_->AbrirRs(rs, QStringLiteral("SELECT idMoneda, Simbolo, Minimo FROM Monedas WHERE idMoneda = ") +
                            db_->Sintaxis().Strg(moneda_, false)))
    return;
  if (rs.Eof()) return;
  moneda_ = rs.Texto(QStringLiteral("idMoneda"));
  simbolo_ = rs.Texto(QStringLiteral("Simbolo"));
  if (!rs.EsNulo(QStringLiteral("Minimo"))) minimo_ = rs.MontoCampo(QStringLiteral("Minimo"));
}

QString clsDatosMonedas::Formato(const Monto& valor, bool conSimbolo) const {
  // Halves go away from zero: with the default mask 2.345 shows as 2.35 and -2.345 as -2.35.
  const QString texto = FormatoValores::formatear(valor, mascara_, RegionalVelmora::locale(),
                                                  FormatoValores::Redondeo::MitadLejosDeCero);
  return conSimbolo ? simbolo_ + u' ' + texto : texto;
}

// Expects a difference that is not negative; callers turn the sign first, because a negative one
// would pass as smaller than the tolerance. At 0.01, a difference of 0.0099 is within and 0.01 is
// not.
bool clsDatosMonedas::dentro(const Monto& diferencia) const { return diferencia.esCero() || diferencia < Minimo(); }

bool clsDatosMonedas::IgualMonto(Monto& monto1, const Monto& monto2, bool igualarAMonto2) const {
  const Monto diferencia = monto1 - monto2;  // throws on overflow, before anything changes
  if (!dentro(diferencia.esNegativo() ? -diferencia : diferencia)) return false;
  if (igualarAMonto2) monto1 = monto2;
  return true;
}

// Against 100.00 with a tolerance of 0.01: 50 is true and stays, 99.995 is true and becomes
// 100.00, 100.005 is true but changes only with igualarIgual, and 100.01 is false.
bool clsDatosMonedas::MenorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual) const {
  const Monto diferencia = monto2 - monto1;
  if (monto1 < monto2) {
    // Just below: the amount is the other one, whatever the caller asked.
    if (dentro(diferencia)) monto1 = monto2;
    return true;
  }
  if (!dentro(-diferencia)) return false;
  if (igualarIgual) monto1 = monto2;
  return true;
}

// The mirror case: against 100.00, 100.005 becomes 100.00 unasked, 99.995 passes but changes only
// with igualarIgual, and 99.99 is false.
bool clsDatosMonedas::MayorIgualMonto(Monto& monto1, const Monto& monto2, bool igualarIgual) const {
  const Monto diferencia = monto1 - monto2;
  if (monto1 > monto2) {
    if (dentro(diferencia)) monto1 = monto2;
    return true;
  }
  if (!dentro(-diferencia)) return false;
  if (igualarIgual) monto1 = monto2;
  return true;
}

Monto clsDatosMonedas::RedondearDecimales(const Monto& monto) const { return monto.redondear(decimales_); }

QString clsDatosMonedas::SimboloLetras(bool plural) const { return MontoEnLetras::NombreMoneda(moneda_, plural); }

QString clsDatosMonedas::EnLetras(const Monto& cifra, bool sinSimbolo) const {
  return MontoEnLetras::Escribir(cifra, moneda_, sinSimbolo);
}
