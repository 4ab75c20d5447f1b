/*
 * Turns up to four optional parameters into one Seleccion, and that into one SELECT over the bank
 * movements with their account, operation and closing. Preparar reads the parameters and may ask
 * whether to widen one account to the whole company; Consulta sees nothing but the finished
 * Seleccion. Both test the closing first, then the movement, then the open movements, and must
 * keep the same precedence, or the description would no longer match the rows.
 */
#include "RamaEstadoCuentaBanco.h"

#include <QVariant>

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

using T = ParametrosReporte::Tipo;

// Declaracion and Preparar share these names, so a parameter is declared and read under the same
// spelling.
const QString kJornada = QStringLiteral("idJornada");
const QString kMovimiento = QStringLiteral("idMovimiento");
const QString kCuenta = QStringLiteral("idCuenta");
const QString kOperacion = QStringLiteral("idOperacionBanco");

// An optional id: absent is fine, present must be a whole number.
bool IdOpcional(LlamadaReporte1& llamada, const QString& nombre, qint64& id, bool& hay) {
  // The flag tells an absent id from a present one, so no id value has to stand for "not given".
  // When absent, llamada.Id is not called and the id keeps its initial 0.
  hay = llamada.Contexto().Parametros.Tiene(nombre);
  return !hay || llamada.Id(nombre, id);
}

}  // namespace

// Extends what the base class declares for the key instead of replacing it.
DeclaracionParametros RamaEstadoCuentaBanco::Declaracion(const QString& clave) const {
  // Both keys take all four: the statement of a closing or of the open
  // movements, the voucher of one movement.
  DeclaracionParametros d = RamaReporte1::Declaracion(clave);
  d.Toma(kJornada, T::Entero).Toma(kMovimiento, T::Entero).Toma(kCuenta, T::Codigo).Toma(kOperacion, T::Codigo);
  return d;
}

// The first selection that applies wins: with closing 12 given, the condition is MB.idJornada =
// 12, and a movement or account given as well is ignored. The operation narrows whichever was
// chosen.
void RamaEstadoCuentaBanco::Consulta(const clsSQLSyntaxEngine& s, const Seleccion& sel, ConsultaListadoReporte& q) {
  const QString nulo = QStringLiteral("NULL");
  // An amount of 150 fills cpoINGRESOS and gets the sign "+"; -80 fills cpoEGRESOS as -80, with 80
  // in cpoMONTOABS and the sign "-". Zero leaves both columns NULL and counts as "+".
  q << QStringLiteral(
           "SELECT CB.idBanco AS cpoBanco, MB.idCB AS cpoCB, MB.idMovimiento AS cpoCODIGO, MB.Fecha AS cpoFECHA, "
           "MB.idOperacionBanco AS cpoTIPO, MB.Documento AS cpoREF, ") +
           s.Concat({QStringLiteral("O.Descripcion"), s.Strg(QStringLiteral(": ")), QStringLiteral("MB.InfoAdic")}) +
           QStringLiteral(" AS cpoCONCEPTO, ") +
           s.sIIF(QStringLiteral("MB.Monto > 0"), QStringLiteral("MB.Monto"), nulo, QStringLiteral("cpoINGRESOS")) +
           QStringLiteral(", ") +
           // A withdrawal keeps its negative sign.
           s.sIIF(QStringLiteral("MB.Monto < 0"), QStringLiteral("MB.Monto"), nulo, QStringLiteral("cpoEGRESOS")) +
           QStringLiteral(", ") +
           s.sIIF(QStringLiteral("MB.Conciliado = ") + s.sTrue(), s.Strg(QStringLiteral("*")), nulo,
                  QStringLiteral("cpoCONCILIADO")) +
           QStringLiteral(
               ", MB.Monto AS cpoMONTO, MB.Beneficiario AS cpoBENEFICIARIO, MB.FechaLiberacion AS cpoFECHALIBERACION, "
               "MB.MontoInicial AS cpoRETENCIONMONTOINICIAL, MB.IVA AS cpoRETENCIONIVA, MB.BaseRetencion AS "
               "cpoRETENCIONBASE, MB.Retencion AS cpoRETENCIONMONTO, ABS(MB.Monto) AS cpoRETENCIONMONTOCHEQUE, "
               "ABS(MB.Monto) AS cpoMONTOABS, ") +
           s.sIIF(QStringLiteral("MB.Monto >= 0"), s.Strg(QStringLiteral("+")), s.Strg(QStringLiteral("-")),
                  QStringLiteral("cpoDC")) +
           QStringLiteral(", ") +
           // A closed month's balances are its closing's; the open
           // movements carry their own running balances.
           (sel.ConJornada ? QStringLiteral("J.SaldoInicial AS cpoSI, J.SaldoFinal AS cpoSF")
                           : QStringLiteral("MB.SI AS cpoSI, MB.SF AS cpoSF"));
  // Open movements have no idJornada, so an inner join to JornadaBancos would drop every one of
  // them. The other left joins likewise keep a movement whose account or operation is not found.
  q << QStringLiteral(
      " FROM ((MovimientoBancos MB LEFT JOIN CuentasBancos CB ON MB.idCB = CB.idCB) LEFT JOIN OperacionBancos O ON "
      "MB.idOperacionBanco = O.idOperacionBanco) LEFT JOIN JornadaBancos J ON MB.idJornada = J.idJornada");
  if (sel.ConJornada) {
    q.Condicion(QStringLiteral("MB.idJornada = ?"), {sel.Jornada});
  } else if (sel.ConMovimiento) {
    // Finds the movement whether or not its month is closed; the balances are then the movement's
    // own, since ConJornada is false.
    q.Condicion(QStringLiteral("MB.idMovimiento = ?"), {sel.Movimiento});
  } else {
    q.Condicion(QStringLiteral("MB.idJornada IS NULL"));
    // The company condition applies only when no account is given. Comparing with a bound NULL is
    // never true in SQL, which is how a blank company yields an empty statement.
    if (!sel.Cuenta.trimmed().isEmpty())
      q.Condicion(QStringLiteral("MB.idCB = ?"), {sel.Cuenta});
    else
      // No current company matches no row.
      q.Condicion(QStringLiteral("MB.idCompania = ?"),
                  {sel.Compania.trimmed().isEmpty() ? QVariant() : QVariant(sel.Compania)});
  }
  // Combined with a single movement, a different operation code leaves no rows.
  if (!sel.Operacion.isEmpty()) q.Condicion(QStringLiteral("MB.idOperacionBanco = ?"), {sel.Operacion});
  // Movements of one day in the order they were written.
  q << QStringLiteral(" ORDER BY MB.idCB, MB.Fecha, MB.idMovimiento");
}

// Only the open movements of a given account can raise a question; a closing, a movement or a call
// without an account goes straight to the query.
bool RamaEstadoCuentaBanco::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  Seleccion sel;
  // An id that is present but not valid stops the report. Treating it as absent would quietly
  // widen the statement to the open movements.
  if (!IdOpcional(llamada, kJornada, sel.Jornada, sel.ConJornada)) return false;
  if (!IdOpcional(llamada, kMovimiento, sel.Movimiento, sel.ConMovimiento)) return false;
  sel.Cuenta = c.Parametros.LeerCodigo(kCuenta);
  sel.Operacion = c.Parametros.LeerCodigo(kOperacion);
  sel.Compania = llamada.Preludio().CodigoCompania;
  QString descripcion;
  if (sel.ConJornada) {
    descripcion = QStringLiteral("Jornada ") + QString::number(sel.Jornada);
  } else if (!sel.ConMovimiento) {
    if (!sel.Cuenta.trimmed().isEmpty()) {
      // This account or every account of the company.
      if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;
      // An express run takes option 1 and keeps the account it was given, with no dialog shown.
      const qint32 r = c.Expreso ? 1
                                 : DialogosInstalados::PromptOpciones(
                                       false, 2, 1, QStringLiteral("Seleccionar Cuenta"),
                                       QStringLiteral("Esta cuenta: ") + sel.Cuenta, QStringLiteral("Todas las cuentas"));
      if (r != 1 && r != 2) return false;
      // Clearing the account is what moves Consulta to the company condition and changes the
      // description below.
      if (r == 2) sel.Cuenta.clear();
    }
    descripcion = sel.Cuenta.trimmed().isEmpty() ? QStringLiteral("Todas las cuentas")
                                                 : QStringLiteral("Cuenta ") + sel.Cuenta;
  }
  ConsultaListadoReporte q;
  Consulta(*s, sel, q);
  q.Entregar(c);
  // One movement's voucher keeps the description it came with.
  if (!descripcion.isEmpty()) c.DescripcionFiltro = descripcion;
  return true;
}

namespace {
// Entry 15 of builder II.
const RegistroRamaReporte2 g_registro({RamaEstadoCuentaBanco::kEstadoCuenta, RamaEstadoCuentaBanco::kComprobanteCheque},
                                      std::make_shared<RamaEstadoCuentaBanco>());
}  // namespace
