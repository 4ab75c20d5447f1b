#include "RamaFacturacionArticuloCliente.h"

#include <QDateTime>
#include <QTime>
#include <QStringList>
#include <memory>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "computed/RenglonesVentaTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The preset period the dialog opens on.
constexpr int kPosicionLista = 7;
}  // namespace

FragmentoConsultaReporte RamaFacturacionArticuloCliente::Ventas(const clsSQLSyntaxEngine& s,
                                                                 const AlcanceCompania& alcance,
                                                                 const QDateTime& desde, const QDateTime& hasta) {
  ConsultaListadoReporte v;
  v.Condicion(QStringLiteral("V.Anulado = ") + s.sFalse());
  v.Condicion(QStringLiteral("V.VentaRealizada = ") + s.sTrue());
  // Only the report's company, branch and inventory.
  v.CondicionAlcance(alcance, QStringLiteral("V"), true, true);
  // Whole days, as the listing's own period.
  v.Condicion(QStringLiteral("V.idVenta IN (SELECT D.idVenta FROM Documentos D WHERE (D.Tipo = 0 OR D.Tipo = 6) AND "
                             "D.Fecha >= ? AND D.Fecha < ?)"),
              {QDateTime(desde.date(), QTime(0, 0)), QDateTime(hasta.date().addDays(1), QTime(0, 0))});
  return {v.SoloCondiciones(), v.Valores()};
}

ConsultaListadoReporte RamaFacturacionArticuloCliente::Consulta(const clsSQLSyntaxEngine& s,
                                                               const AlcanceCompania& alcance, const QDateTime& desde,
                                                               const QDateTime& hasta, const QString& figuras) {
  const QString verdadero = s.sTrue();
  const QString falso = s.sFalse();
  // "code: name" texts; the separator is a constant literal of ours.
  const QString separador = s.Strg(QStringLiteral(": "), true);
  const auto texto = [&](const char* codigo, const char* nombre) {
    return s.Concat({QLatin1String(codigo), separador, QLatin1String(nombre)});
  };
  // A document's number as the documents and the books spell it.
  const auto numero = [&](const char* alias) {
    const QString a = QLatin1String(alias);
    return FormatoNumeroDocumento::SQL(s, a + QStringLiteral(".PrefijoNumero"), a + QStringLiteral(".Numero"),
                                       alcance.CompaniaPais);
  };
  const QString notaCredito = QStringLiteral("D.Tipo = 6");
  const QString mi = QStringLiteral("M"), r = QStringLiteral("R");

  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT I.idMarca AS cpoMARCA, V.DocumentoCompra AS cpoPEDIDO, ") +
           texto("P.idPersonal", "P.Nombre") +
           QStringLiteral(" AS cpoVENDEDOR, P.idPersonal AS cpoCODIGOVENDEDOR, P.Nombre AS cpoNOMBREVENDEDOR, ") +
           texto("V.idCliente", "C.Descripcion") +
           QStringLiteral(
               " AS cpoCLIENTE, V.idCliente AS cpoCODIGOCLIENTE, C.Descripcion AS cpoDESCRIPCIONCLIENTE, M.idItem AS "
               "cpoCODIGOITEM, ") +
           texto("M.idItem", "I.Descripcion") +
           QStringLiteral(" AS cpoITEM, I.Descripcion AS cpoDESCRIPCIONITEM, D.Dia AS cpoDIAFACTURA, D.Fecha AS "
                          "cpoFECHAFACTURA, ") +
           // A credit note stands under the invoice it returns, its own
           // number beside it.
           s.sIIF(notaCredito, numero("D2"), numero("D")) + QStringLiteral(" AS cpoNUMEROFACTURA, ") +
           s.sIIF(notaCredito, numero("D"), QStringLiteral("NULL")) +
           QStringLiteral(" AS cpoNUMERONC, M.Cant AS cpoCANTIDAD, (") + RenglonesVentaTemporal::Neto(mi, r) +
           QStringLiteral(" - M.DescuentoPrP) AS cpoMONTONETO"
                          " FROM MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = V.idVenta"
                          " INNER JOIN Clientes C ON V.idCliente = C.idCliente"
                          " INNER JOIN Personal P ON V.idUsuario = P.idPersonal"
                          " INNER JOIN ItemsUnidades IU ON M.idItem = IU.idItem AND M.idUnidad = IU.idUnidad"
                          " INNER JOIN Items I ON IU.idItem = I.idItem"
                          " INNER JOIN Documentos D ON V.idVenta = D.idVenta AND (D.Tipo = 0 OR D.Tipo = 6)"
                          // The first invoice of the sale a note returns,
                          // once even when that sale holds more than one.
                          " LEFT JOIN Documentos D2 ON (V.idVentaAfectada = D2.idVenta AND D2.Tipo = 0 AND NOT "
                          "EXISTS (SELECT 1 FROM Documentos D3 WHERE D3.idVenta = D2.idVenta AND D3.Tipo = 0 AND "
                          "D3.idFactura < D2.idFactura))");
  q.Agregar(RenglonesVentaTemporal::Union(mi, r), {figuras});
  q.Condicion(QStringLiteral("V.Anulado = ") + falso);
  q.Condicion(QStringLiteral("V.VentaRealizada = ") + verdadero);
  // A removed line was not invoiced.
  q.Condicion(QStringLiteral("M.Quitado <> ") + verdadero);
  q.CondicionPeriodo(QStringLiteral("D.Fecha"), desde, hasta);
  // Only the report's company, branch and inventory.
  q.CondicionAlcance(alcance, QStringLiteral("V"), true, true);
  q << QStringLiteral(" ORDER BY D.Fecha, D.Numero, D.idFactura, M.idMovimientoInventario");
  return q;
}

bool RamaFacturacionArticuloCliente::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& c = llamada.Contexto();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis(true);
  if (!s) return false;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // The period; its condition text is not used: the dates are bound.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  QString condicion, descriptor;
  QDateTime desde, hasta;
  if (!intervalos || !intervalos->form_qryIntervalo(QStringLiteral("D.Fecha"), condicion, descriptor, {},
                                                    kPosicionLista, {}, desde, hasta, false, false))
    return false;
  if (!desde.isValid() || !hasta.isValid()) return false;

  // The lines' figures: each sale's discount and taxes spread over its
  // lines, so the lines add up to what the documents say.
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(c);
  const FragmentoConsultaReporte ventas = Ventas(*s, alcance, desde, hasta);
  const QString figuras =
      RenglonesVentaTemporal::Corrida(reportes, QStringLiteral("V"), ventas.SQL, ventas.Valores);
  if (figuras.isEmpty()) {
    c.Motivo = RenglonesVentaTemporal::kNoCalculadas;
    return false;
  }
  ConsultaListadoReporte q = Consulta(*s, alcance, desde, hasta, figuras);
  q.Entregar(c);
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({102}, std::make_shared<RamaFacturacionArticuloCliente>());
}  // namespace
