/*
 * Produces a fiscal stock card in two stages: a fill computes the ledger rows and stores them
 * under a run id, then a query lays out the rows of that id. Preparar first refuses the runs that
 * cannot work, starts the fill, and hands its id to Consulta. Only after the query is delivered
 * does it adjust the design, if there is one. The id is the only link between the stages, so the
 * query has nothing to read until the fill has succeeded.
 */
#include "RamaKardexFiscalArticulo.h"

#include <memory>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/ConstructorReporteTemporal.h"
#include "computed/ConstructoresReporteTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/ConsultaLibroCompras.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// The titles of the reports are the strings 46000 and the number.
constexpr int kTitulos = 46000;
// A new page after each item's footer.
constexpr int kPaginaDespues = 2;
}  // namespace

// Preparar looks the computation up by this name, so a builder must be registered under exactly
// the same text or the report declines.
QString RamaKardexFiscalArticulo::Accion() { return QStringLiteral("resumenkardexarticulo"); }

// Nothing is declared for any key, because the values are asked in the window during Preparar.
DeclaracionParametros RamaKardexFiscalArticulo::Declaracion(const QString&) const { return {}; }

void RamaKardexFiscalArticulo::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                        const QString& instancia, ConsultaListadoReporte& q) {
  // Whether a row is of an entry kind does not settle its column by itself; the sign of the
  // quantity is read with it.
  const QString e = QStringLiteral("K.EsEntrada = ") + s.sTrue();
  const QString pos = QStringLiteral("K.Cantidad >= 0");
  const QString neg = QStringLiteral("K.Cantidad < 0");
  const QString nulo = QStringLiteral("NULL");
  const QString cant = QStringLiteral("K.Cantidad");
  // Multiplying by -1 makes the shown figure positive. An entry kind with quantity -5 at cost 2
  // lands in the exit columns as 5, 2 and 10; an exit kind with -5 lands in the entry columns with
  // the same figures.
  const QString cantNeg = QStringLiteral("K.Cantidad * -1");
  const QString costo = QStringLiteral("K.CostoUnitario");
  const QString total = QStringLiteral("K.Cantidad * K.CostoUnitario");
  const QString totalNeg = QStringLiteral("K.Cantidad * -1 * K.CostoUnitario");
  // Stock in: a positive movement of an entry kind or a negative one of an
  // exit kind; stock out the other way round.
  const auto dentro = [&](const QString& positivo, const QString& negativo) {
    // The first argument serves positive rows of an entry kind, the second negative rows of an
    // exit kind. A zero quantity counts as positive, so it shows as 0 on the side of its kind.
    return s.sIIF(e, s.sIIF(pos, positivo, nulo), s.sIIF(neg, negativo, nulo));
  };
  const auto fuera = [&](const QString& negativo, const QString& positivo) {
    // The arguments come in the opposite order to the function above, negative first. Swapping
    // them would print negative quantities. For a row with a quantity, exactly one of the two
    // functions gives a value, so the other side stays NULL.
    return s.sIIF(e, s.sIIF(neg, negativo, nulo), s.sIIF(pos, positivo, nulo));
  };

  // The balance's total is the running quantity at this row's own unit cost: 10 at 2.5 gives 25.
  // The name column takes the customer first, then the supplier, and falls back to the remarks
  // when the row has neither.
  q << QStringLiteral(
           "SELECT M.idItem AS cpoITEMCODIGO, I.Descripcion AS cpoITEMDESCRIPCION, M.idUnidad AS cpoUNIDADCODIGO, "
           "U.Abreviatura AS cpoUNIDADABREVIATURA, ") +
           s.CampoSiNo(QStringLiteral("K.Interno")) +
           QStringLiteral(
               " AS cpoEsInterno, K.NumeroDocumento AS cpoNUMERODOCUMENTO, U.Descripcion AS cpoUNIDADDESCRIPCION, "
               "TD.Abreviatura AS cpoABREVIATURADOCUMENTO, K.Fecha AS cpoFECHA, K.SaldoCantidad AS "
               "cpoSALDOCANTIDAD, (K.SaldoCantidad * K.CostoUnitario) AS cpoSALDOCOSTOTOTAL, ") +
           s.Concat({s.Strg(QStringLiteral("ARTICULO: ")), QStringLiteral("I.Descripcion"), s.Strg(QStringLiteral(" (")),
                     QStringLiteral("I.idItem"), s.Strg(QStringLiteral(")"))}) +
           QStringLiteral(" AS cpoEncabezadoItem, ") +
           s.Concat({s.Strg(QStringLiteral("UNIDAD/PRESENTACION: ")), QStringLiteral("U.Descripcion"),
                     s.Strg(QStringLiteral(" (")), QStringLiteral("U.Abreviatura"), s.Strg(QStringLiteral(")"))}) +
           QStringLiteral(" AS cpoEncabezadoUnidad, ") +
           s.sIIF(QStringLiteral("K.idCliente IS NULL AND K.idProveedor IS NULL"), QStringLiteral("K.Observaciones"),
                  s.sIIF(QStringLiteral("K.idCliente IS NULL"), QStringLiteral("P.Descripcion"),
                         QStringLiteral("C.Descripcion"))) +
           QStringLiteral(" AS cpoClienteProv, ");
  // The unit cost is the same on both sides and keeps its sign, so it is passed twice.
  q << dentro(cant, cantNeg) + QStringLiteral(" AS cpoEntrada_Cantidad, ") + dentro(costo, costo) +
           QStringLiteral(" AS cpoEntrada_MontoUnitario, ") + dentro(total, totalNeg) +
           QStringLiteral(" AS cpoEntrada_MontoTotal, ") + fuera(cantNeg, cant) +
           QStringLiteral(" AS cpoSalida_Cantidad, ") + fuera(costo, costo) +
           QStringLiteral(" AS cpoSalida_MontoUnitario, ") + fuera(totalNeg, total) +
           QStringLiteral(" AS cpoSalida_MontoTotal");
  // The run id limits the ledger rows to this fill; without it, rows kept from other runs would be
  // mixed into the card.
  q.Agregar(QStringLiteral(" FROM MovimientoInventario_A_KardeX K INNER JOIN MovimientoInventario_A M ON "
                           "(K.idMovimientoInventario = M.idMovimientoInventario AND K.Instancia = ?)"),
            {instancia});
  // Items are inner joined, so a movement of a hidden or unstocked item disappears. Customer,
  // supplier, document type and unit are left joined, so a row without them stays.
  q << QStringLiteral(" INNER JOIN Items I ON (M.idItem = I.idItem AND I.Oculto = ") + s.sFalse() +
           QStringLiteral(" AND I.TipoItem = 0 AND I.Inventariar = ") + s.sTrue() +
           QStringLiteral(
               ") LEFT JOIN Clientes C ON K.idCliente = C.idCliente LEFT JOIN Proveedores P ON K.idProveedor = "
               "P.idProveedor LEFT JOIN TiposDocumentosFiscales TD ON K.TipoDocumento = TD.Codigo LEFT JOIN "
               "Unidades U ON M.idUnidad = U.idUnidad");
  // The company scope is applied to the inventory movement, not to the ledger row.
  q.CondicionAlcance(alcance, QStringLiteral("M"), false, false);
  // Item and unit come first so that each card's rows stay together; the movement id settles rows
  // of equal date, which keeps their sequence stable.
  q << QStringLiteral(" ORDER BY M.idItem, M.idUnidad, K.Fecha, K.idMovimientoInventario");
}

bool RamaKardexFiscalArticulo::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  // Without the computation of the ledger there is nothing to lay out.
  if (!ConstructoresReporteTemporal::Crear(Accion())) {
    // The title is looked up under 46000 + 103 = 46103. When there is none, the message leaves out
    // the parentheses.
    const QString titulo = CadenasReportes::texto(kTitulos + kKardexFiscal);
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      (titulo.isEmpty() ? QString() : QStringLiteral(" (") + titulo + QLatin1Char(')')) +
                      QStringLiteral(" no está disponible en esta instalación.");
    return false;
  }
  // The window asks the month and items; it has no unattended answer.
  if (contexto.Expreso) {
    // This refusal must come before the fill, which opens the window.
    contexto.Motivo = QStringLiteral("El reporte ") + contexto.ClaveReporte +
                      QStringLiteral(" pide sus parámetros en una ventana y no se prepara sin ella.");
    return false;
  }
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The fill: its id, empty when declined, cancelled or failed. The
  // ledger rows stay in their table under that id.
  QString descriptor = contexto.DescripcionFiltro;
  // The description goes in as a local copy, so a cancelled fill leaves the run's own description
  // unchanged.
  const QString instancia =
      clsReporteTemporal(*reportes.DB(), reportes.Aplicacion()).rTemp_KardexFiscalPorArticulo(descriptor);
  if (instancia.isEmpty()) return false;

  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), ConsultaListadoReporte::Alcance(contexto), instancia, q);
  q.Entregar(contexto);
  // Stored only now that the fill has succeeded and the query is delivered.
  contexto.DescripcionFiltro = descriptor;

  // 5-6. The design's own settings; the question only where a design shows
  // its answer.
  if (ReporteGrafico* d = contexto.Diseno) {
    // The second button, No, is the default, so pressing Enter does not ask for separate pages. On
    // No, the footer keeps whatever the design already sets.
    if (ServicioMensajes::MsgBox(QStringLiteral("¿Desea mostrar cada Item en una página separada?"),
                                 vb::YesNo | vb::Question | vb::DefaultButton2,
                                 QStringLiteral("Confirmar separación de páginas")) == vb::Yes)
      ConsultaListadoReporte::Propiedad(d, QStringLiteral("GroupFooter1"), QStringLiteral("NewPage"), kPaginaDespues);
    // The company's fiscal data is written whatever the answer above was; a run without a design
    // skips both steps and still succeeds.
    ConsultaListadoReporte::Propiedad(d, QStringLiteral("fldDomicilioFiscalCompania"), QStringLiteral("Text"),
                                      ConsultaLibroCompras::DatosFiscalesCompania(reportes.Aplicacion()));
  }
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({RamaKardexFiscalArticulo::kKardexFiscal},
                                      std::make_shared<RamaKardexFiscalArticulo>());
}  // namespace
