/*
 * Lists the item lines of invoiced sales with their serials. Preparar asks in turn for the
 * grouping, the period, the items and, from some users, the discounts; it turns the answers into
 * bound conditions, delivers the query and finally adjusts the design to match. CondicionItems
 * translates the item choices into one subquery. Who runs the report also limits it: a user with
 * an assigned salesperson gets that salesperson's sales, another the warehouses bound to the user,
 * if there are any. Each accepted step adds to the heading, and declining a question before the
 * query ends the run.
 */
#include "RamaRenglonesSeriales.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include <QList>
#include <QStringList>

#include "CadenasReportes.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

constexpr int kTituloAgrupar = 36681;  // "¿Cómo desea agrupar los datos?"

// The positions of the items filter's lists and boxes this report uses.
enum Lista {
  // These numbers index both the values and the enabled flags exchanged with the items dialog, so
  // they must follow that dialog's own order.
  kOrden = 0,
  kDesde = 1,
  kHasta = 2,
  kDeposito = 3,
  kMarca = 4,
  kDepartamento = 5,
  kProveedor = 6,
  kExistencia = 7,
  kClase = 8,
  // Not a list but their number; it sizes the arrays passed to the dialog.
  kListas = 9
};
constexpr int kCasillas = 4;

// The item restriction of the filter's chosen values, each bound; empty
// when nothing is chosen.
QString CondicionItems(const QStringList& valores, QVariantList& enlazados) {
  // Pairs a position in the dialog's values with the condition it produces; each condition holds
  // exactly one placeholder.
  struct Parte {
    int posicion;
    const char* sql;
  };
  static const Parte partes[] = {
      {kDesde, "(I2.idItem >= ?)"},
      {kHasta, "(I2.idItem <= ?)"},
      {kMarca, "(I2.idMarca = ?)"},
      {kClase,
       "(I2.idDepartamento IN (SELECT DP.idDepartamento FROM Departamentos DP WHERE DP.ClaseDepartamento = ?))"},
      {kDepartamento, "(I2.idDepartamento = ?)"},
  };
  QStringList sql;
  for (const Parte& p : partes) {
    // value() gives an empty text for a position past the end, so a shorter list reads as nothing
    // chosen there.
    const QString v = valores.value(p.posicion).trimmed();
    if (v.isEmpty()) continue;
    sql << QString::fromLatin1(p.sql);
    // Appended in the same pass as its condition, because placeholders are matched to values by
    // position.
    enlazados << v;
  }
  if (sql.isEmpty()) return {};
  // The choices narrow each other. From item "A" with brand "M1" gives (I2.idItem >= ?) AND
  // (I2.idMarca = ?), bound to A and M1 in that order.
  return QStringLiteral("MI.idItem IN (SELECT I2.idItem FROM Items I2 WHERE ") + sql.join(QStringLiteral(" AND ")) +
         QLatin1Char(')');
}

}  // namespace

bool RamaRenglonesSeriales::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(59);
}

DeclaracionParametros RamaRenglonesSeriales::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

bool RamaRenglonesSeriales::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  IAplicacion* app = reportes.Aplicacion();
  clsDB* db = reportes.DB();
  if (!s || !app || !db) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  // An express run skips the grouping, discount and barcode questions; the period and items steps
  // still go through the interval object.
  const bool expreso = contexto.Expreso;
  // Used twice: its inventory company narrows the user's warehouses, and the whole scope limits
  // the sales.
  const AlcanceCompania alcance = ConsultaListadoReporte::Alcance(contexto);

  // 1. Grouping; an unattended run takes the first choice.
  const qint32 agrupar = expreso ? 1
                                 : DialogosInstalados::PromptOpciones(
                                       false, 2, 1, CadenasReportes::texto(kTituloAgrupar),
                                       QStringLiteral("Agrupar por Vendedor"), QStringLiteral("Sin Agrupar"));
  if (agrupar < 1) return false;

  // 2. Period, today offered first.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaValidacion"), condicionDialogo, descriptor, {}, 0, {},
                                     desde, hasta, false, false))
    return false;
  contexto.DescripcionFiltro = descriptor;

  // 3. Items filter: the range, brand, department and class only.
  bool libre = true;
  QString filtro;
  QList<bool> habilitarListas(kListas, true), habilitarChk(kCasillas, true), valoresChk(kCasillas, false);
  QStringList valores;
  for (int i = 0; i < kListas; ++i) valores << QString();
  // The dialog is called twice. This call's result is not used; it lets the dialog fill the arrays
  // before the lists are switched off, and the second call, with false at the end, decides whether
  // the run goes on. The padding in between is needed because the loops below index up to kListas
  // and kCasillas, and indexing past the end of a QList is invalid.
  intervalos->formQryItems(libre, filtro, habilitarListas, valores, habilitarChk, valoresChk, true);
  while (habilitarListas.size() < kListas) habilitarListas << true;
  while (habilitarChk.size() < kCasillas) habilitarChk << true;
  // CondicionItems has no condition for these four lists, so a choice made in them would be
  // ignored.
  for (int i : {kOrden, kDeposito, kProveedor, kExistencia}) habilitarListas[i] = false;
  for (int i = 0; i < kCasillas; ++i) habilitarChk[i] = false;
  if (!intervalos->formQryItems(libre, filtro, habilitarListas, valores, habilitarChk, valoresChk, false)) return false;
  contexto.DescripcionFiltro += QStringLiteral("\r\n") + filtro;
  QVariantList valoresItems;
  // When the dialog reports a free selection, the values are disregarded even if some are filled.
  const QString condicionItems = libre ? QString() : CondicionItems(valores, valoresItems);

  // 4. The user's fixed warehouses: a user bound to some sees their lines
  // only, whatever was chosen. One with an assigned salesperson is not
  // bound (the salesperson's sales limit the report instead).
  QString usuario, grupo, vendedor;
  app->DatosUsuario(usuario, grupo, vendedor);
  vendedor = vendedor.trimmed();
  QString condicionDepositos;
  QVariantList valoresDepositos;
  if (vendedor.isEmpty()) {
    // The same text and values serve the probe below and the final condition, so the restriction
    // applies to just the rows the probe looked for.
    QString deUsuario = QStringLiteral("UD.idUsuario = ?");
    valoresDepositos << usuario;
    if (!alcance.CompaniaInventario.isEmpty()) {
      deUsuario += QStringLiteral(" AND UD.Inv = ?");
      valoresDepositos << alcance.CompaniaInventario;
    }
    clsRecordset rs;
    // One row is enough to learn whether the user is bound to a warehouse. A failed query ends the
    // run instead of passing for a user without restrictions.
    if (!db->AbrirRsParam(rs,
                          s->LimitarRegistrosSQL(
                              1, QStringLiteral("SELECT UD.idDeposito FROM UsuariosDepositos UD WHERE ") + deUsuario),
                          valoresDepositos))
      return false;
    if (!rs.Eof()) {
      // Added only when the probe found a row; otherwise a user with no warehouses assigned would
      // see an empty report.
      condicionDepositos = QStringLiteral("MI.idDeposito IN (SELECT UD.idDeposito FROM UsuariosDepositos UD WHERE ") +
                           deUsuario + QLatin1Char(')');
      contexto.DescripcionFiltro += QStringLiteral("\r\nDepósitos restringidos al usuario ") + usuario;
    }
  }

  // 5. Line discounts, asked of a user without an assigned salesperson.
  bool soloConDescuento = false;
  if (vendedor.isEmpty() && !expreso) {
    const qint32 r = DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Discriminar descuentos"),
                                                        QStringLiteral("Todos los artículos vendidos"),
                                                        QStringLiteral("Solo artículos con descuentos por renglon"));
    if (r < 1) return false;
    // 1 keeps every line and 2 only the discounted ones; where the question is not asked the flag
    // stays false and all lines are listed.
    soloConDescuento = r == 2;
  }
  if (soloConDescuento) contexto.DescripcionFiltro += QStringLiteral("\r\nSolo Items con descuento por renglones");

  const QString t = s->sTrue(), f = s->sFalse();
  ConsultaListadoReporte q;
  // A line comes once for each of its serial rows, repeating MI.Cant: with three serials, the
  // quantity 3 appears three times, so adding up cpoCANT would give 9. A line without serials
  // still comes once, with an empty serial. The document is the one with the lowest idFactura, so
  // a sale holding both an invoice and a credit note does not double its lines.
  q << QStringLiteral(
           "SELECT CR.Descripcion cpoNOMBRECATEGORIARENGLON, V.FechaValidacion cpoFECHA, "
           "MI.idMovimientoInventario cpoRENGLON, ") +
           FormatoNumeroDocumento::SQL(*s, QStringLiteral("DOC.PrefijoNumero"), QStringLiteral("DOC.Numero")) +
           QStringLiteral(
               " cpoDOCUMENTO, MI.idItem cpoCODIGOITEM, MI.Cant cpoCANT, V.idCliente cpoCODIGOCLIENTE, CL.Descripcion "
               "cpoNOMBRECLIENTE, MI.CategoriaRenglon cpoCATEGORIARENGLON, MISE.Serial cpoSERIAL, INF.V01 cpoV01, "
               "V.idUsuario cpoVENDEDOR, IT.Descripcion cpoDESCRIPCIONITEM FROM MovimientoInventario_A MI INNER JOIN "
               "Ventas V ON MI.idVenta = V.idVenta LEFT JOIN Items IT ON MI.idItem = IT.idItem LEFT JOIN "
               "CategoriasRenglones CR ON MI.CategoriaRenglon = CR.idCategoria LEFT JOIN "
               "MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = MISE.idMovimientoInventario LEFT "
               "JOIN InfoSeriales INF ON MISE.Serial = INF.Serial LEFT JOIN Clientes CL ON V.idCliente = "
               "CL.idCliente LEFT JOIN Documentos DOC ON DOC.idFactura = (SELECT MIN(D1.idFactura) FROM Documentos "
               "D1 WHERE D1.idVenta = V.idVenta AND (D1.Tipo = 0 OR D1.Tipo = 6))");
  q.Condicion(QStringLiteral("MI.Anulado = ") + f + QStringLiteral(" AND MI.Quitado = ") + f);
  q.Condicion(condicionDepositos, valoresDepositos);
  // The test is for a difference from zero, so a negative discount is listed as well.
  if (soloConDescuento) q.Condicion(QStringLiteral("MI.DescuentoTotalNeto <> 0"));
  // The assigned salesperson is compared with the user recorded on the sale, the same column shown
  // as cpoVENDEDOR.
  if (!vendedor.isEmpty()) q.Condicion(QStringLiteral("V.idUsuario = ?"), {vendedor});
  q.Condicion(QStringLiteral("V.VentaRealizada = ") + t + QStringLiteral(" AND V.Anulado = ") + f);
  q.CondicionAlcance(alcance, QStringLiteral("V"), false, false);
  q.CondicionPeriodo(QStringLiteral("V.FechaValidacion"), desde, hasta);
  // The left join to the document would let sales without one through; this condition excludes
  // them, and it uses the same two types, so the join finds a number for every sale left.
  q.Condicion(QStringLiteral(
      "EXISTS (SELECT 1 FROM Documentos D2 WHERE D2.idVenta = V.idVenta AND (D2.Tipo = 0 OR D2.Tipo = 6))"));
  q.Condicion(condicionItems, valoresItems);
  // Grouping needs the rows of one salesperson together, so idUsuario leads the order only then.
  // The line id and serial at the end keep a line's serials together and settle ties between equal
  // dates.
  q << (agrupar == 1 ? QStringLiteral(" ORDER BY V.idUsuario, MI.CategoriaRenglon, V.FechaValidacion")
                     : QStringLiteral(" ORDER BY MI.CategoriaRenglon, V.FechaValidacion")) +
           QStringLiteral(", MI.idMovimientoInventario, MISE.Serial");
  q.Entregar(contexto);

  ReporteGrafico* d = contexto.Diseno;
  // Ungrouped rows are no longer sorted by salesperson, so the group's field is cleared to stop it
  // breaking on each change, and its header and footer are hidden.
  if (agrupar != 1) {
    ConsultaListadoReporte::Propiedad(d, QStringLiteral("GroupHeader1"), QStringLiteral("DataField"), QString());
    ConsultaListadoReporte::Visible(d, QStringLiteral("GroupHeader1"), false);
    ConsultaListadoReporte::Visible(d, QStringLiteral("GroupFooter1"), false);
  }
  // The barcodes are the design's: a run without one asks nothing.
  if (d && !expreso &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Desea mostrar los códigos de barra?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               QStringLiteral("Código de Barras")) == vb::Yes) {
    // The barcode replaces these two fields. No is the default button, so the design stays as it
    // is unless the user chooses Yes.
    ConsultaListadoReporte::Visible(d, QStringLiteral("fv01"), false);
    ConsultaListadoReporte::Visible(d, QStringLiteral("fv02"), false);
    ConsultaListadoReporte::Visible(d, QStringLiteral("Barcode1"), true);
  }
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaRenglonesSeriales> g_rama = std::make_shared<RamaRenglonesSeriales>();
// The key must equal the number tested in Prepara.
const RegistroRamaReporte1 g_registro0({59}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
