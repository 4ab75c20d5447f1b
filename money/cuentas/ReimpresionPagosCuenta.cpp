/*
 * Builds the list of an account's payments, lets the user pick one in the search window, and sends
 * the chosen number either to the void or to the receipt printing. Clase and the session's company
 * and branch narrow the query, and the picked text becomes the payment id. The buscar_ callback
 * stands between the two halves, so the choice can be supplied without a window.
 */
#include "cuentas/ReimpresionPagosCuenta.h"

#include "busqueda/ArgumentosVentanaBusqueda.h"
#include "busqueda/ResultadoVentanaBusqueda.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/AnulacionPagoCuenta.h"
#include "cuentas/ComprobantesPagoCuenta.h"
#include "cuentas/DerechosCuenta.h"

ReimpresionPagosCuenta::ReimpresionPagosCuenta(clsDB& db, SesionCaja sesion, Buscar buscar)
    : db_(db), sesion_(std::move(sesion)), buscar_(std::move(buscar)) {
  // An empty callback is replaced here, so the later call to buscar_ needs no check of its own.
  if (!buscar_) buscar_ = [](const ArgumentosVentanaBusqueda& a, ResultadoVentanaBusqueda& r) {
    return basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
  };
}

QString ReimpresionPagosCuenta::ConsultaPagos(const clsSQLSyntaxEngine& s, ClaseCuenta clase,
                                              const QString& idCompania, const QString& idSedeCompania) {
  const QString t = s.sTrue();
  // The detail rows are tested through IN rather than joined to the outer query, so a payment that
  // settled three movements of the account is still listed once.
  return QStringLiteral("SELECT PC.idPagoCuenta, PC.idPagoCuenta ") + s.nC(QStringLiteral("Codigo")) +
         QStringLiteral(", PC.Fecha, PC.idCobrador ") + s.nC(QStringLiteral("Cobrador")) +
         QStringLiteral(", PC.Monto FROM PagosCuenta PC WHERE PC.Monto >= 0 AND PC.idPagoCuenta IN (SELECT "
                        "PCD.idPagoCuenta FROM PagosCuenta_Detalle PCD INNER JOIN MovimientoCuenta C ON "
                        "PCD.idMovimientoCuenta = C.idMovimientoCuenta WHERE C.idCuenta = ") +
         s.Strg(DatosClaseCuenta::De(clase).codigo) + QStringLiteral(" AND C.idCompania = ") + s.Strg(idCompania) +
         QStringLiteral(" AND C.idSedeCompania = ") + s.Strg(idSedeCompania) +
         QStringLiteral(") AND PC.RebajaCredito <> ") + t + QStringLiteral(" AND PC.Valido = ") + t +
         QStringLiteral(" AND PC.Anulado <> ") + t + QStringLiteral(" ORDER BY PC.idPagoCuenta DESC");
}

bool ReimpresionPagosCuenta::ReimprimirAnularPago(ClaseCuenta clase, bool anular) {
  // The staff tab offers neither.
  if (clase == ClaseCuenta::Personal) return false;
  if (anular && !DerechosCuenta::PuedePagar(clase, sesion_.usuario)) {
    DerechosCuenta::AvisarPermisoDenegado();
    return false;
  }
  ArgumentosVentanaBusqueda a;
  a.vSQL = ConsultaPagos(db_.Sintaxis(), clase, sesion_.idCompania, sesion_.idSedeCompania);
  a.TamanoColumna = QStringLiteral("-!--");
  a.TituloVentana = QStringLiteral("Seleccione el Pago a Reimprimir");
  a.LimiteRegistro = kLimite;
  a.NoAvisarSiNoSeEncontro = false;
  a.MostrarSiempre = false;
  a.db = &db_;
  ResultadoVentanaBusqueda r;
  if (!buscar_(a, r)) return false;
  bool numero = false;
  // The window answers with text: "152" gives payment 152, while blank text, "abc" or "0" ends
  // here with nothing done.
  const qint32 id = r.Resultado.trimmed().toInt(&numero);
  if (!numero || id <= 0) return false;
  if (anular) return AnulacionPagoCuenta(db_, sesion_).Anular(id) == AnulacionPagoCuenta::Resultado::Anulado;
  ComprobantesPagoCuenta(db_).ReciboPago(id, true, true);
  // A reprint is no void, so the caller gets false and does not reload.
  return false;
}
