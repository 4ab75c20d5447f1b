/*
 * Builds the receipt of a stored cash movement and hands it to ReciboCaja. Imprimir loads the
 * movement, then its kind, and fills one Datos from them, using Concepto, Beneficiario and Monto
 * for the texts. The methods are static and keep no state; the caller supplies the currency
 * symbol, which SimboloMonedaLocal can look up.
 */
#include "reportes/ReciboMovimientoCaja.h"

#include <QVariant>

#include "ServiciosDinero.h"
#include "caja/CajaVentas.h"
#include "caja/ReciboCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "texto/FuncionesTexto.h"

QString ReciboMovimientoCaja::Concepto(const QString& idOperacionCaja, const QString& descripcionOperacion,
                                       const QString& infoAdic, const QString& beneficiario) {
  QString r = descripcionOperacion;
  if (!infoAdic.isEmpty()) {
    if (!r.isEmpty()) r += QStringLiteral(": ");
    r += FuncionesTexto::UnaLinea(infoAdic, QStringLiteral("."));
  }
  // A VALERET movement described as "Vale", with "caja chica" and beneficiary "E12", gives "Vale:
  // caja chica (E12)"; without a description it starts at "caja chica".
  if (idOperacionCaja == kValeRetiro || idOperacionCaja == kValeDeposito)
    r += QStringLiteral(" (") + beneficiario + QStringLiteral(")");
  return r;
}

QString ReciboMovimientoCaja::Beneficiario(clsDB& db, bool entrada, const QString& beneficiario,
                                           const QString& idProveedor, const QString& nombreFiscalCompania) {
  if (entrada) return nombreFiscalCompania;
  // A supplier code takes precedence over the beneficiary, and this one choice picks both the
  // table and the code looked up.
  const bool personal = idProveedor.isEmpty();
  const QString codigo = personal ? beneficiario : idProveedor;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       personal ? QStringLiteral("SELECT Nombre AS Nombre FROM Personal WHERE idPersonal = ?")
                                : QStringLiteral("SELECT Descripcion AS Nombre FROM Proveedores WHERE idProveedor = ?"),
                       {codigo}, {.soloAvance = true, .avisarError = false}))
    return QString();
  if (rs.Eof()) return codigo;
  return rs.Texto(QStringLiteral("Nombre")) + QStringLiteral(" (") + codigo + QStringLiteral(")");
}

QString ReciboMovimientoCaja::Monto(const ::Monto& monto, const std::optional<QString>& simboloLocal) {
  // The type needs :: here because the method of the same name hides it inside the class.
  const ::Monto absoluto = monto < ::Monto() ? -monto : monto;
  QString r = FormatoValores::formatear(absoluto, AjustesCampos().sDefaultMascaraMoneda);
  if (simboloLocal) r += u' ' + *simboloLocal;
  return r;
}

std::optional<QString> ReciboMovimientoCaja::SimboloMonedaLocal() {
  QString codigo, simbolo;
  ::Monto factor;
  bool esLocal = false, esExtranjera = false;
  // Only the symbol is used; nullopt makes Monto leave out the space as well.
  if (!Servicio<ServiciosDinero>()->ObtenerFactorCambio(codigo, factor, true, simbolo, esLocal, false, esExtranjera))
    return std::nullopt;
  return simbolo;
}

bool ReciboMovimientoCaja::Imprimir(clsDB& db, const SesionCaja& sesion, qint32 idMovimiento,
                                    const QString& nombreFiscalCompania, const std::optional<QString>& simboloLocal) {
  CajaVentas caja(db, sesion);
  typeMovimientoCaja m;
  typeOperacionCaja op;
  // The order matters: the kind's key comes from the movement just loaded, and an id of 0 or less
  // is refused before either is read.
  if (idMovimiento <= 0 || !caja.CargarMovimientoCaja(m, idMovimiento, false) || m.idOperacionCaja.isEmpty() ||
      !caja.CargarOperacionCaja(op, m.idOperacionCaja, false))
    return false;
  ReciboCaja::Datos d;
  d.Entrada = m.Entrada;
  d.Numero = m.idMovimiento;
  d.Fecha = m.Fecha;
  // The amount keeps its sign here; only the text in MontoEnNumeros drops it.
  d.Monto = m.Monto;
  d.Concepto = Concepto(m.idOperacionCaja, op.Descripcion, m.InfoAdic, m.Beneficiario);
  d.Beneficiario = Beneficiario(db, m.Entrada != 0, m.Beneficiario, m.idProveedor, nombreFiscalCompania);
  d.MontoEnNumeros = Monto(m.Monto, simboloLocal);
  return ReciboCaja::SQLDatosRecibo(d);
}
