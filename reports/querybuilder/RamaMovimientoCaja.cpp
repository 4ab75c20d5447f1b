/*
 * Turns the selection values sent by the register window into one query over MovimientoCaja and
 * hands it to the run. Preparar obtains the SQL dialect, lets Consulta check the values and build
 * the query, and delivers it only when Consulta accepts them; otherwise it leaves the reason in
 * Motivo and returns false. Consulta is static and works from its arguments alone. The objects at
 * the end register one shared instance for report 3.
 */
#include "RamaMovimientoCaja.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <QStringList>

#include "ConsultaListadoReporte.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaMovimientoCaja::Prepara(const QString &modulo,
                                 const QString &clave) const {
  return modulo == QLatin1String("REPORTES") &&
         clave == RegistroConstructoresReporte::ClaveNumerada(3);
}

DeclaracionParametros
RamaMovimientoCaja::Declaracion(const QString &modulo,
                                const QString &clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

// The checks all run before the first write to q, so a false return leaves q as it came. When
// several selections arrive together one wins: the interval, then the shift, then the movements
// after a closing. With Desde, Hasta and idJornada all sent, idJornada is ignored.
bool RamaMovimientoCaja::Consulta(const clsSQLSyntaxEngine &s,
                                  const ParametrosReporte &p,
                                  const AlcanceCompania &alcance,
                                  ConsultaListadoReporte &q) {
  const QString caja = p.LeerCodigo(QStringLiteral("idCaja")).trimmed();
  // Both bounds are needed; Desde alone is no interval and lets the next kinds of selection be
  // tried.
  const bool intervalo =
      p.Tiene(QStringLiteral("Desde")) && p.Tiene(QStringLiteral("Hasta"));
  const bool jornada = !intervalo && p.Tiene(QStringLiteral("idJornada"));
  const bool despuesDeCierre =
      !intervalo && !jornada && p.Tiene(QStringLiteral("DespuesDeMovimiento"));
  if (!intervalo && !jornada && !despuesDeCierre)
    return false;
  // A shift is selected by its own id, but the other two kinds filter by M.idCaja and mean nothing
  // without a register. A code of blanks counts as empty after the trim.
  if ((intervalo || despuesDeCierre) && caja.isEmpty())
    return false;
  if (jornada && p.LeerEntero(QStringLiteral("idJornada")) <= 0)
    return false;
  // A value can be present and still hold no valid date, so presence alone is not enough.
  if (intervalo && !(p.LeerFecha(QStringLiteral("Desde")).isValid() &&
                     p.LeerFecha(QStringLiteral("Hasta")).isValid()))
    return false;

  // A movement of a sale has no kind: it is named by the document the
  // sale issued (its invoice, else its credit note), whole, as the
  // customer's paper reads (its series prefix, a Dominican NCF); by the
  // sale's own number only while it has none.
  const auto documento = [&](int tipo) {
    // MIN narrows a sale with several documents of this type to the one with the lowest idFactura.
    // Without such a document MIN gives NULL, nothing matches and the whole subquery is NULL,
    // which the IS NOT NULL tests below depend on. The arg call binds to the last literal only, so
    // the number expression is never searched for %1.
    return QStringLiteral("(SELECT ") +
           FormatoNumeroDocumento::SQL(s, QStringLiteral("DF.PrefijoNumero"), QStringLiteral("DF.Numero"),
                                       alcance.CompaniaPais) +
           QStringLiteral(" FROM Documentos DF WHERE DF.idFactura = (SELECT MIN(D2.idFactura) FROM Documentos D2 "
                          "WHERE D2.idVenta = M.idVenta AND D2.Tipo = %1))")
               .arg(tipo);
  };
  const QString factura = documento(0);
  const QString notaCredito = documento(6);
  // The invoice is tried first, then the credit note, then the sale's number. A sale with just a
  // type 6 document reads "NC " and that document's number.
  const QString venta = s.sIIF(
      factura + QStringLiteral(" IS NOT NULL"), s.Concat({s.Strg(QStringLiteral("FAC ")), factura}),
      s.sIIF(notaCredito + QStringLiteral(" IS NOT NULL"), s.Concat({s.Strg(QStringLiteral("NC ")), notaCredito}),
             s.Concat({s.Strg(QStringLiteral("VTA/DEV ")), s.FormatoNumero_Ceros(QStringLiteral("M.idVenta"))})));
  // A movement with an operation takes its description even if it also has a sale. One with
  // neither gets the fixed text.
  const QString concepto = s.sIIF(
      QStringLiteral("M.idOperacionCaja IS NULL"),
      s.sIIF(QStringLiteral("M.idVenta IS NULL"), s.Strg(QStringLiteral("VTA, DEVOL.")), venta),
      QStringLiteral("O.Descripcion"));
  // The sign of Monto picks the column: 150 gives cpoDEBE 150 and cpoHABER 0, -40 gives 0 and 40,
  // and zero gives 0 in both. The left joins keep movements that have no operation, sale or
  // account movement. The sale's customer comes before the account movement's.
  q << QStringLiteral("SELECT ") +
           s.FormatoNumero_Ceros(QStringLiteral("M.idMovimiento"),
                                 QStringLiteral("cpoCODIGO")) +
           QStringLiteral(", M.Fecha AS cpoFECHA, M.idCaja AS cpoIDCAJA, ") +
           concepto +
           QStringLiteral(" AS cpoTIPO_OPERACION, M.idFormaDePago AS ") +
           s.nC(QStringLiteral("Forma de Pago")) + QStringLiteral(", ") +
           s.sIIF(QStringLiteral("M.Monto > 0"), QStringLiteral("M.Monto"),
                  QStringLiteral("0")) +
           QStringLiteral(" AS cpoDEBE, ") +
           s.sIIF(QStringLiteral("M.Monto < 0"), QStringLiteral("-M.Monto"),
                  QStringLiteral("0")) +
           QStringLiteral(" AS cpoHABER, M.Documento AS cpoDocumentoOp, "
                          "M.idPuntoVenta AS cpoPuntoOp, "
                          "COALESCE(V.idCliente, MCU.idCliente) AS Cliente, "
                          "M.Beneficiario AS cpoBENEFICIARIO "
                          "FROM MovimientoCaja M LEFT JOIN OperacionCaja O ON "
                          "O.idOperacionCaja = M.idOperacionCaja "
                          "LEFT JOIN Ventas V ON V.idVenta = M.idVenta "
                          "LEFT JOIN MovimientoCuenta MCU ON "
                          "MCU.idMovimientoCuenta = M.idMovimientoCuenta");

  // The register's company and branch as the window sent them; otherwise
  // the run's scope (movements carry no inventory).
  if (p.Tiene(QStringLiteral("idCompania")) ||
      p.Tiene(QStringLiteral("idSedeCompania"))) {
    if (p.Tiene(QStringLiteral("idCompania")))
      q.Condicion(QStringLiteral("M.idCompania = ?"),
                  {p.LeerCodigo(QStringLiteral("idCompania"))});
    if (p.Tiene(QStringLiteral("idSedeCompania")))
      q.Condicion(QStringLiteral("M.idSedeCompania = ?"),
                  {p.LeerCodigo(QStringLiteral("idSedeCompania"))});
  } else {
    q.CondicionAlcance(alcance, QStringLiteral("M"), true, false);
  }
  q.Condicion(QStringLiteral("M.Anulado = ") + s.sFalse());
  if (intervalo) {
    q.Condicion(QStringLiteral("M.idCaja = ?"), {caja});
    // Hasta is excluded: for the whole of March it is 1 April 00:00, so a movement on 31 March at
    // 23:59:59 enters and one at that midnight does not.
    q.Condicion(QStringLiteral("(M.Fecha >= ? AND M.Fecha < ?)"),
                {p.LeerFecha(QStringLiteral("Desde")),
                 p.LeerFecha(QStringLiteral("Hasta"))});
  } else if (jornada) {
    // The shift alone selects here; idCaja is not applied even when sent.
    q.Condicion(QStringLiteral("M.idJornada = ?"),
                {p.LeerEntero(QStringLiteral("idJornada"))});
  } else {
    // The register's current shift: its movements after the last closing,
    // not yet in a shift.
    q.Condicion(QStringLiteral("M.idCaja = ?"), {caja});
    q.Condicion(QStringLiteral("M.idJornada IS NULL"));
    // The bound is exclusive: with 500 sent, movement 500 stays out and 501 can be the first row.
    q.Condicion(QStringLiteral("M.idMovimiento > ?"),
                {p.LeerEntero(QStringLiteral("DespuesDeMovimiento"), -1)});
  }
  // Must follow the last condition, since SQL takes ORDER BY after WHERE.
  q << QStringLiteral(" ORDER BY M.idMovimiento");
  return true;
}

bool RamaMovimientoCaja::Preparar(clsZelReportes &reportes,
                                  ContextoCorridaReporte &contexto) {
  const clsSQLSyntaxEngine *s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  ConsultaListadoReporte q;
  if (!Consulta(*s, contexto.Parametros,
                ConsultaListadoReporte::Alcance(contexto), q)) {
    contexto.Motivo = QStringLiteral("sin selección de movimientos de caja");
    return false;
  }
  q.Entregar(contexto);
  QStringList lineas;
  // Empty texts are skipped, so a single description leaves no blank line and none at all gives an
  // empty filter text.
  for (const char *n : {"Descripcion1", "Descripcion2"}) {
    const QString t =
        contexto.Parametros.LeerTextoMostrado(QString::fromLatin1(n));
    if (!t.isEmpty())
      lineas << t;
  }
  contexto.DescripcionFiltro = lineas.join(QStringLiteral("\r\n"));
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaMovimientoCaja> g_rama =
    std::make_shared<RamaMovimientoCaja>();
// The 3 here must agree with the one in Prepara. g_rama has to stay defined above, because objects
// of one source file are initialised in order and this one uses it.
const RegistroRamaReporte1
    g_registro0({3}, std::make_shared<RamaConstructorReporte1>(g_rama));
} // namespace
