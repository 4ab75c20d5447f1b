#include "RamaFacturacionArticuloCliente.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The preset period the dialog opens on.
constexpr int kPosicionLista = 7;
}  // namespace

ConsultaListadoReporte RamaFacturacionArticuloCliente::Consulta(const clsSQLSyntaxEngine& s,
                                                               const AlcanceCompania& alcance, const QDateTime& desde,
                                                               const QDateTime& hasta) {
  const QString verdadero = s.sTrue();
  const QString falso = s.sFalse();
  // "code: name" texts; the separator is a constant literal of ours.
  const QString separador = s.Strg(QStringLiteral(": "), true);
  const auto texto = [&](const char* codigo, const char* nombre) {
    return s.Concat({QLatin1String(codigo), separador, QLatin1String(nombre)});
  };

  ConsultaListadoReporte q;
  q << QStringLiteral("SELECT I.idMarca AS cpoMARCA, V.DocumentoCompra AS cpoPEDIDO, ") +
           texto("P.idPersonal", "P.Nombre") +
           QStringLiteral(" AS cpoVENDEDOR, P.idPersonal AS cpoCODIGOVENDEDOR, P.Nombre AS cpoNOMBREVENDEDOR, ") +
           texto("V.idCliente", "C.Descripcion") +
           QStringLiteral(
               " AS cpoCLIENTE, V.idCliente AS cpoCODIGOCLIENTE, C.Descripcion AS cpoDESCRIPCIONCLIENTE, M.idItem AS "
               "cpoCODIGOITEM, ") +
           texto("M.idItem", "I.Descripcion") +
           QStringLiteral(
               " AS cpoITEM, I.Descripcion AS cpoDESCRIPCIONITEM, D.Dia AS cpoDIAFACTURA, D.Fecha AS "
               "cpoFECHAFACTURA, D.Numero AS cpoNUMEROFACTURA, M.Cant AS cpoCANTIDAD, (M.PrecioTotalNeto - "
               "M.DescuentoTotalNeto - M.DescuentoPrP) AS cpoMONTONETO"
               " FROM MovimientoInventario_A M INNER JOIN Ventas V ON M.idVenta = V.idVenta"
               " INNER JOIN Clientes C ON V.idCliente = C.idCliente"
               " INNER JOIN Personal P ON V.idUsuario = P.idPersonal"
               " INNER JOIN ItemsUnidades IU ON M.idItem = IU.idItem AND M.idUnidad = IU.idUnidad"
               " INNER JOIN Items I ON IU.idItem = I.idItem"
               " INNER JOIN Documentos D ON V.idVenta = D.idVenta AND (D.Tipo = 0 OR D.Tipo = 6)");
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

  ConsultaListadoReporte q = Consulta(*s, ConsultaListadoReporte::Alcance(c), desde, hasta);
  q.Entregar(c);
  c.DescripcionFiltro = descriptor;
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({102}, std::make_shared<RamaFacturacionArticuloCliente>());
}  // namespace
