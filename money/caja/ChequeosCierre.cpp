/*
 * Puts the questions that can stop a shift closing before it writes anything. CierreCaja calls
 * VerificarVentasSinFactura ahead of the count and PedirFondoCaja once the cash is known, each on
 * a temporary object, since no answer is kept between them. The database is only read here, and
 * the answers travel back as return values.
 */
#include "caja/ChequeosCierre.h"

#include <QVariant>

#include "caja/IDialogosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

namespace {

constexpr int kEfectivoEnCaja = 35698;
constexpr int kIntroduzcaFondo = 35699;
constexpr int kValorEntre = 35700;
constexpr int kSeTomaraDelEfectivo = 35701;
constexpr int kTituloSinFactura = 63002;
constexpr int kTextoSinFactura1 = 63003;
constexpr int kTextoSinFactura2 = 63004;
constexpr int kTextoSinFactura3 = 63005;
constexpr int kUbicarSinFactura = 63006;
constexpr int kNoSeLeyeronVentas = 63007;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }
QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

ChequeosCierre::ChequeosCierre(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos) {}

bool ChequeosCierre::VerificarVentasSinFactura(const QString& idCaja) {
  if (dialogos_.Permitido(kPermisoSinFactura, false)) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One row is enough, as only the existence of such a sale matters. A null idJornada marks
  // movements that no closing has stamped yet, which is what limits the search to the current
  // shift. A sale whose documents are all of other types still counts as lacking its invoice.
  const QString sql = s.LimitarRegistrosSQL(
      1, QStringLiteral("SELECT V.idVenta FROM Ventas AS V WHERE V.VentaRealizada = ") + s.sTrue() +
             QStringLiteral(" AND V.Anulado = ") + s.sFalse() +
             QStringLiteral(" AND EXISTS (SELECT M.idMovimiento FROM MovimientoCaja AS M WHERE M.idVenta = V.idVenta "
                            "AND M.idJornada IS NULL AND M.idCaja = ? AND M.idCompania = ? AND M.idSedeCompania = ?) "
                            "AND NOT EXISTS (SELECT D.idVenta FROM Documentos AS D WHERE D.idVenta = V.idVenta AND "
                            "D.Tipo IN (0, 6))"));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {idCaja, sesion_.idCompania, sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = false})) {
    // The user sees the database's error here, because CierreCaja::Cerrar turns the false into a
    // plain Cancelada.
    dialogos_.Avisar(cadena(kNoSeLeyeronVentas) + QStringLiteral(" ") + db_.UltimoError().text(),
                     Seguridad::NombreProducto());
    return false;
  }
  if (rs.Eof()) return true;
  if (dialogos_.Confirmar(cadena(kTextoSinFactura1) + QStringLiteral("\r\n") + cadena(kTextoSinFactura2) +
                              QStringLiteral("\r\n\r\n") + cadena(kTextoSinFactura3),
                          cadena(kTituloSinFactura), true))
    return true;
  dialogos_.Informar(cadena(kUbicarSinFactura), Seguridad::NombreProducto());
  return false;
}

std::optional<Monto> ChequeosCierre::PedirFondoCaja(const Monto& efectivo) {
  // Zero and no value mean different things to the caller: with zero the closing goes on and
  // withdraws the whole balance, with nullopt it is cancelled.
  if (efectivo < Monto() || !dialogos_.Permitido(kPermisoFondo, false)) return Monto();
  const QString texto = cadena(kEfectivoEnCaja) + QStringLiteral(" ") + enMoneda(efectivo) +
                        QStringLiteral("\r\n\r\n") + cadena(kIntroduzcaFondo) + QStringLiteral("\r\n\r\n") +
                        cadena(kSeTomaraDelEfectivo);
  for (;;) {
    Monto fondo;
    if (!dialogos_.PedirMonto(texto, Monto(), fondo)) return std::nullopt;
    // With 1000 in cash, 0 and 1000 are both accepted, while -1 or 1001 brings the warning and the
    // question again. With no cash only 0 passes.
    if (!(fondo < Monto()) && !(efectivo < fondo)) return fondo;
    dialogos_.Avisar(cadena(kValorEntre) + enMoneda(efectivo), Seguridad::NombreProducto());
  }
}
