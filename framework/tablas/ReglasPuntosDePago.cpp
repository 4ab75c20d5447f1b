/*
 * Builds the SQL that lists and saves the bank payment points, and supplies the choices for the
 * hours until the money is available. Insertar and Actualizar store the same fields by the same
 * rules: the card brand depends on the payment form, the commission is turned into a fraction, and
 * the retention columns are filled or nulled as a group. A change to one of these rules has to
 * reach both statements.
 */
#include "tablas/ReglasPuntosDePago.h"

#include "clsSQLSyntaxEngine.h"
#include "tablas/PorcentajeFraccion.h"

// The second value is the number of hours that Datos::Horas holds. "Inmediata" comes last although
// it is 0, so the hours cannot be worked out from an entry's position.
QList<QPair<QString, int>> ReglasPuntosDePago::Disponibilidades() {
  return {{QStringLiteral("12 Horas"), 12}, {QStringLiteral("24 Horas"), 24}, {QStringLiteral("36 Horas"), 36},
          {QStringLiteral("48 Horas"), 48}, {QStringLiteral("60 Horas"), 60}, {QStringLiteral("72 Horas"), 72},
          {QStringLiteral("Inmediata"), 0}};
}

QString ReglasPuntosDePago::ConsultaCodigos(const clsSQLSyntaxEngine& sql, const QString& compania,
                                            bool hayCuentas) {
  // The condition is never true, so the caller gets a valid query with no rows, and CuentasBancos,
  // which may not exist, is not named.
  if (!hayCuentas) return QStringLiteral("SELECT idPunto FROM PuntosDePago WHERE 1 = 0");
  return QStringLiteral("SELECT idPunto FROM PuntosDePago WHERE IDCBDestino IN ( SELECT idCB FROM CuentasBancos "
                        "WHERE idCompania = ") +
         sql.Strg(compania) + QStringLiteral(")");
}

namespace {
// For any form but the card one the brand is stored as Null whatever Tarjeta holds, so a brand
// left from an earlier choice does not survive a change of form.
QString tarjeta(const clsSQLSyntaxEngine& sql, const ReglasPuntosDePago::Datos& d) {
  return ReglasPuntosDePago::UsaTarjeta(d.FormaDePago) ? sql.Strg(d.Tarjeta) : QStringLiteral("Null");
}
}  // namespace

QString ReglasPuntosDePago::Insertar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  // Fills the last three columns of the INSERT: concept, personeria and domicilio. Both branches
  // must give exactly three values, or the list no longer matches the columns.
  const QString retencion = d.RetencionISLR ? sql.Strg(QString::fromLatin1(kConceptoRetencion)) +
                                                  QStringLiteral(", 1, 0")
                                            : QStringLiteral("Null, Null, Null");
  // The commission goes in as a bare number, 3 becoming 0.03, and PctRetencionISLR is 0 with or
  // without retention.
  return QStringLiteral("INSERT INTO PuntosDePago (idPunto, Activo, DescripcionMaquina, idFormaDePago, idTarjeta, "
                        "idCBDestino, HorasDisponibleCuenta, Comision, PctRetencionISLR, RetISLRConcepto, "
                        "RetISLRPersoneria, RetISLRDomicilio ) VALUES ( ") +
         sql.Strg(d.Codigo) + QStringLiteral(", ") + sql.Logico(d.Activo) + QStringLiteral(", ") +
         sql.Strg(d.Dispositivo) + QStringLiteral(", ") + sql.Strg(d.FormaDePago) + QStringLiteral(", ") +
         tarjeta(sql, d) + QStringLiteral(", ") + sql.Strg(d.Cuenta) + QStringLiteral(", ") +
         QString::number(d.Horas) + QStringLiteral(", ") + PorcentajeFraccion::FraccionDePorcentaje(d.Comision) +
         QStringLiteral(", 0, ") + retencion + QStringLiteral(" )");
}

QString ReglasPuntosDePago::Actualizar(const clsSQLSyntaxEngine& sql, const Datos& d) {
  // Turning the retention off writes Null to the three columns, so values from an earlier save do
  // not remain.
  const QString retencion =
      d.RetencionISLR ? QStringLiteral("RetISLRConcepto=") + sql.Strg(QString::fromLatin1(kConceptoRetencion)) +
                            QStringLiteral(", RetISLRPersoneria=1, RetISLRDomicilio=0")
                      : QStringLiteral("RetISLRConcepto=Null, RetISLRPersoneria=Null, RetISLRDomicilio=Null");
  return QStringLiteral("UPDATE PuntosDePago SET Activo=") + sql.Logico(d.Activo) +
         QStringLiteral(", DescripcionMaquina=") + sql.Strg(d.Dispositivo) + QStringLiteral(", idFormaDePago=") +
         sql.Strg(d.FormaDePago) + QStringLiteral(", idTarjeta=") + tarjeta(sql, d) +
         QStringLiteral(", idCBDestino=") + sql.Strg(d.Cuenta) + QStringLiteral(", HorasDisponibleCuenta=") +
         QString::number(d.Horas) + QStringLiteral(", Comision=") +
         PorcentajeFraccion::FraccionDePorcentaje(d.Comision) + QStringLiteral(", PctRetencionISLR=0, ") + retencion +
         QStringLiteral(" WHERE idPunto = ") + sql.Strg(d.Codigo);
}
