#include "RamaListadoInventario.h"

#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsDB.h"
#include "computed/clsReporteTemporal.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kInventario = 2;
constexpr int kCostos = 35;
constexpr int kProveedores = 100;
constexpr int kComprometido = 128;

const QString kCRLF = QStringLiteral("\r\n");

int NumeroDeClave(const QString& clave) {
  for (int n : {kInventario, kCostos, kProveedores, kComprometido})
    if (clave == RegistroConstructoresReporte::ClaveNumerada(n)) return n;
  return -1;
}

// The sort list of the dialog's "Ordenar" entry; the stock entry sorts by
// the row's quantity or by the summed one. Brand and department after the
// item's code never change the order (the code is the item's key), so the
// sort leaves them out.
QString Orden(int indice, const QString& cantidad) {
  switch (indice) {
    case 1:
      return QStringLiteral("I.idMarca, I.idDepartamento, I.idItem, IU.idUnidad");
    case 2:
      return QStringLiteral("I.idDepartamento, I.idItem, IU.idUnidad");
    case 3:
      return cantidad + QStringLiteral(", I.idItem, IU.idUnidad");
    case 4:
      return QStringLiteral("I.Descripcion, I.idItem, IU.idUnidad");
    default:
      return QStringLiteral("I.idItem, IU.idUnidad");
  }
}

// The stock restriction of the dialog on a quantity: the row's, or the
// summed one (then in HAVING). Empty for "(Todas)".
QString Existencia(int indice, const QString& cantidad) {
  switch (indice) {
    case 1:
      return cantidad + QStringLiteral(" >= IU.ExistenciaMaxima");
    case 2:
      return cantidad + QStringLiteral(" <= IU.ExistenciaMinima");
    case 3:
      return cantidad + QStringLiteral(" <= IU.ExistenciaMinima2");
    case 4:
      return QStringLiteral("(") + cantidad + QStringLiteral(" <= IU.ExistenciaMinima AND ") + cantidad +
             QStringLiteral(" > IU.ExistenciaMinima2)");
    default:
      return {};
  }
}

}  // namespace

bool RamaListadoInventario::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && NumeroDeClave(clave) >= 0;
}

DeclaracionParametros RamaListadoInventario::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

QString RamaListadoInventario::ExistenciaComprometida(const clsSQLSyntaxEngine& s) {
  const QString f = s.sFalse();
  // A sale collected in advance keeps its goods until it is realised; its
  // removed and annulled lines commit nothing. A line without a layer is
  // the default layer's, as its stock row.
  return QStringLiteral(
             "(SELECT MV.Inv Inv, MV.idItem CodigoItem, MV.idUnidad CodigoUnidad, COALESCE(MV.ItemCapaCodigo, 'DEF') "
             "CodigoCapa, MV.idDeposito idDeposito, SUM(MV.Cant) SumaCantidad FROM MovimientoInventario_A MV INNER "
             "JOIN Ventas V ON V.idVenta = MV.idVenta WHERE V.VentaRealizada = ") +
         f + QStringLiteral(" AND V.Anulado = ") + f + QStringLiteral(" AND MV.Anulado = ") + f +
         QStringLiteral(" AND MV.Quitado = ") + f +
         QStringLiteral(
             " GROUP BY MV.Inv, MV.idItem, MV.idUnidad, COALESCE(MV.ItemCapaCodigo, 'DEF'), MV.idDeposito)");
}

bool RamaListadoInventario::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const clsSQLSyntaxEngine* sintaxis = reportes.Sintaxis();
  if (!sintaxis || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  const clsSQLSyntaxEngine& s = *sintaxis;
  clsDB& db = *reportes.DB();
  const int numero = NumeroDeClave(contexto.ClaveReporte);
  if (numero < 0) return false;
  const bool comprometido = numero == kComprometido;
  const bool proveedores = numero == kProveedores;
  const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;

  // 1. The user's fixed warehouses of the inventory, if any.
  QString usuario, grupo, vendedor, descriptorFijo, condicionFijo;
  reportes.Aplicacion()->DatosUsuario(usuario, grupo, vendedor);
  {
    clsReporteTemporal temporal(db, reportes.Aplicacion());
    if (temporal.UsuarioTieneDepositoFijo(usuario, vendedor, inventario, clsReporteTemporal::CampoDeposito::CNT,
                                          descriptorFijo, condicionFijo) ==
        clsReporteTemporal::RestriccionDeposito::Fallo) {
      contexto.Motivo = QStringLiteral("No se pudieron leer los depósitos del usuario.");
      return false;
    }
  }

  // 2. The items and warehouses dialog with the listing's own settings.
  PeticionDepositos::Preparacion p;
  p.habilitarInventariar = true;
  p.habilitarSoloExento = true;
  p.habilitarSeriales = numero == kInventario || comprometido;
  if (comprometido) {
    p.agruparPorDepositosFijo = true;
    p.habilitarMostrarCantidad = false;
    p.incluirCantidadCeroInicial = false;
  }
  FiltroItems f;
  if (!PeticionDepositos::Pedir(db, inventario, contexto.Expreso, p, f)) {
    contexto.SQL.clear();
    return false;
  }
  // 128 is always by warehouse and never a count sheet: both boxes are
  // locked in its dialog.
  const bool porDeposito = comprometido || f.agruparPorDepositos;
  const bool mostrarCantidad = comprometido || f.mostrarCantidad;
  const bool seriales = porDeposito && f.mostrarSeriales;
  const bool costos = reportes.Permiso336();
  const QString t = s.sTrue();

  // 3. The dialog's filters: those on the stock rows apart from the rest,
  // for the summed shape sums the stock rows that pass them before joining
  // (one sum per item unit, never multiplied by another join).
  QList<FragmentoConsultaReporte> condiciones, condicionesExistencia;
  const auto de = [](const QString& sql, const QVariantList& valores = {}) {
    return FragmentoConsultaReporte{sql, valores};
  };
  if (f.ReporteLibre()) {
    if (!condicionFijo.trimmed().isEmpty()) condicionesExistencia << de(condicionFijo.trimmed());
  } else {
    if (f.soloExento) condiciones << de(QStringLiteral("(I.Exento = ") + t + QLatin1Char(')'));
    if (f.clase.Elegida())
      condiciones << de(QStringLiteral("(I.idDepartamento IN (SELECT DP.idDepartamento FROM Departamentos DP WHERE "
                                       "DP.ClaseDepartamento = ?))"),
                        {f.clase.texto.trimmed()});
    else if (f.departamento.Elegida())
      condiciones << de(QStringLiteral("(I.idDepartamento = ?)"), {f.departamento.texto.trimmed()});
    if (f.marca.Elegida()) condiciones << de(QStringLiteral("(I.idMarca = ?)"), {f.marca.texto.trimmed()});
    // A user tied to fixed warehouses never chooses another one.
    if (!condicionFijo.trimmed().isEmpty())
      condicionesExistencia << de(condicionFijo.trimmed());
    else if (f.deposito.Elegida())
      condicionesExistencia << de(QStringLiteral("(CNT.idDeposito = ?)"), {f.deposito.texto.trimmed()});
    if (f.proveedor.Elegida()) {
      if (proveedores)
        condiciones << de(QStringLiteral("(PIT.idProveedor = ?)"), {f.proveedor.texto.trimmed()});
      else
        // Items the supplier provides in the row's inventory.
        condiciones << de(QStringLiteral("(I.idItem IN (SELECT PI.idItem FROM ProveedoresItem PI WHERE "
                                         "PI.idProveedor = ? AND PI.Inv = IU.Inv))"),
                          {f.proveedor.texto.trimmed()});
    }
    if (porDeposito) {
      const QString restriccion = Existencia(f.existencia, QStringLiteral("CNT.Cantidad"));
      if (!restriccion.isEmpty()) condiciones << de(QStringLiteral("(") + restriccion + QLatin1Char(')'));
    }
    if (f.inventariar == 1) condiciones << de(QStringLiteral("(I.Inventariar = ") + t + QLatin1Char(')'));
    if (f.inventariar == 2) condiciones << de(QStringLiteral("(I.Inventariar <> ") + t + QLatin1Char(')'));
    if (!f.incluirCantidadCero) condicionesExistencia << de(QStringLiteral("(CNT.Cantidad <> 0)"));
    if (f.soloActivos) condiciones << de(QStringLiteral("(I.Activo = ") + t + QLatin1Char(')'));
    condiciones << AyudasConsultasReporte(reportes).RangoItems(f, QStringLiteral("I"));
  }
  if (seriales && f.soloSerializados)
    condiciones << de(QStringLiteral("(I.RequiereSeriales = ") + t + QLatin1Char(')'));

  // 4. The columns. Summed, CNT is the stock of the item unit summed.
  const QString cantidad = QStringLiteral("CNT.Cantidad");
  const auto costo = [&](const QString& expresion) { return costos ? expresion : QStringLiteral("NULL"); };
  const QString caja = s.Strg(QStringLiteral("[        ]"), false);
  QString columnas;
  if (porDeposito)
    columnas = QStringLiteral("SELECT CNT.idDeposito cpoidDEPOSITO, ") +
               (mostrarCantidad ? QStringLiteral("CNT.Descripcion") : s.StrgNulo()) +
               QStringLiteral(" cpoDESGLOSEPATRONES, I.idItem cpoCODIGOITEM, ");
  else
    columnas = QStringLiteral("SELECT I.idItem cpoCODIGOITEM, ");
  columnas += QStringLiteral(
                  "I.Descripcion cpoDESCRIPCION, I.idMarca cpoMARCA, I.idDepartamento cpoDEPARTAMENTO, "
                  "IU.ExistenciaMinima cpoEXISTENCIAMINIMA, IU.ExistenciaMinima2 cpoEXISTENCIAMINIMA2, "
                  "IU.ExistenciaMaxima cpoEXISTENCIAMAXIMA, ") +
              costo(mostrarCantidad ? QStringLiteral("(") + cantidad + QStringLiteral(" * IU.CostoActual)")
                                    : QStringLiteral("IU.CostoActual")) +
              QStringLiteral(" cpoCOSTOACTUAL, ") +
              costo(mostrarCantidad ? QStringLiteral("(") + cantidad + QStringLiteral(" * IU.CostoPromedio)")
                                    : QStringLiteral("IU.CostoPromedio")) +
              QStringLiteral(" cpoCOSTOACTUALPROM, ") + costo(QStringLiteral("IU.CostoActual")) +
              QStringLiteral(" cpoCOSTOUNITARIO, ") + costo(QStringLiteral("IU.CostoPromedio")) +
              QStringLiteral(" cpoCOSTOPROMEDIO, ") + (mostrarCantidad ? cantidad : caja) +
              QStringLiteral(" cpoCANTIDAD, ") + s.Strg(QStringLiteral(" "), false) +
              QStringLiteral(" cpoBARCODE, IU.idUnidad cpoUNIDAD");
  if (seriales) columnas += QStringLiteral(", MSEA.Serial cpoSERIAL");
  if (comprometido)
    columnas += QStringLiteral(", ") +
                s.sIIF(QStringLiteral("VEC.SumaCantidad IS NULL"), QStringLiteral("0.0"),
                       QStringLiteral("VEC.SumaCantidad")) +
                QStringLiteral(" cpoComprometido, ") +
                s.sIIF(QStringLiteral("VEC.SumaCantidad IS NULL"), QStringLiteral("CNT.Cantidad"),
                       QStringLiteral("CNT.Cantidad - VEC.SumaCantidad")) +
                QStringLiteral(" cpoDisponible");
  if (proveedores)
    columnas += QStringLiteral(", PIT.idProveedor cpoPROVEEDOR, P.Descripcion cpoDESCRIPCIONPROVEEDOR, ") +
                costo(QStringLiteral("PIT.CostoActual")) +
                QStringLiteral(
                    " cpoCOSTOPROVEEDOR, PIT.UltimaEntrada cpoPROVEEDORENTRADA, PIT.Referencia "
                    "cpoREFERENCIAPROVEEDOR");

  ConsultaListadoReporte q;
  q << columnas;

  // 5. The tables: the item's units of the inventory and their stock rows.
  if (inventario.isEmpty())
    q << QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidades IU ON (I.idItem = IU.idItem)");
  else
    q.Agregar(QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidades IU ON (I.idItem = IU.idItem AND IU.Inv = ?)"),
              {inventario});
  if (porDeposito) {
    q << QStringLiteral(
        " LEFT JOIN Cantidades CNT ON (IU.idItem = CNT.idItem AND IU.idUnidad = CNT.idUnidad AND IU.Inv = CNT.Inv)");
  } else {
    // The sum of the stock rows that pass the stock filters; with such a
    // filter an item unit without a passing row is not listed, as a
    // condition on a missing row is never true.
    ConsultaListadoReporte suma;
    suma << QStringLiteral("SELECT CNT.Inv, CNT.idItem, CNT.idUnidad, Sum(CNT.Cantidad) Cantidad FROM Cantidades CNT");
    for (const FragmentoConsultaReporte& c : condicionesExistencia) suma.Condicion(c);
    suma << QStringLiteral(" GROUP BY CNT.Inv, CNT.idItem, CNT.idUnidad");
    q.Agregar((condicionesExistencia.isEmpty() ? QStringLiteral(" LEFT JOIN (") : QStringLiteral(" INNER JOIN (")) +
                  suma.SQL() +
                  QStringLiteral(") CNT ON (IU.idItem = CNT.idItem AND IU.idUnidad = CNT.idUnidad AND IU.Inv = "
                                 "CNT.Inv)"),
              suma.Valores());
  }
  if (seriales)
    // The serials whose current warehouse is the row's, from a valid line
    // (neither annulled nor removed, nor a stock check or transfer line)
    // of the row's unit and layer, with no life cycle recorded.
    q << QStringLiteral(
             " LEFT JOIN (MovimientoInventario_Seriales_A MSEA INNER JOIN MovimientoInventario_A MI ON "
             "(MSEA.idMovimientoInventario = MI.idMovimientoInventario AND MI.Inv = MSEA.Inv AND MI.Valido = ") +
             t + QStringLiteral(" AND MI.Anulado <> ") + t + QStringLiteral(" AND MI.Quitado <> ") + t +
             QStringLiteral(
                 " AND MI.Tipo <> 7 AND MI.Tipo <> 4 AND MSEA.idCiclo IS NULL)) ON (CNT.idItem = MSEA.idItemCompuesto "
                 "AND CNT.idDeposito = MSEA.DepositoActual AND MSEA.Inv = CNT.Inv AND MI.idUnidad = CNT.idUnidad AND "
                 "COALESCE(MI.ItemCapaCodigo, 'DEF') = CNT.ItemCapaCodigo)");
  if (proveedores)
    q << QStringLiteral(
        " LEFT JOIN ProveedoresItem PIT ON (PIT.idItem = IU.idItem AND PIT.idUnidad = IU.idUnidad AND PIT.Inv = "
        "IU.Inv) LEFT JOIN Proveedores P ON P.idProveedor = PIT.idProveedor");
  if (comprometido)
    q << QStringLiteral(" LEFT JOIN ") + ExistenciaComprometida(s) +
             QStringLiteral(
                 " VEC ON (VEC.Inv = CNT.Inv AND VEC.CodigoItem = CNT.idItem AND VEC.CodigoUnidad = CNT.idUnidad AND "
                 "VEC.CodigoCapa = CNT.ItemCapaCodigo AND VEC.idDeposito = CNT.idDeposito)");

  // Hidden items are never listed; then the filters.
  q.Condicion(QStringLiteral("I.Oculto = ") + s.sFalse());
  for (const FragmentoConsultaReporte& c : condiciones) q.Condicion(c);
  if (porDeposito)
    for (const FragmentoConsultaReporte& c : condicionesExistencia) q.Condicion(c);
  // Summed, the stock restriction compares the sum, filter or not.
  if (!porDeposito) {
    const QString restriccion = Existencia(f.existencia, cantidad);
    if (!restriccion.isEmpty()) q.Condicion(QStringLiteral("(") + restriccion + QLatin1Char(')'));
  }

  // 6. Grouping and order; the design's warehouse group follows the shape.
  const QString proveedorPrimero = proveedores ? QStringLiteral("PIT.idProveedor, ") : QString();
  ReporteGrafico* d = contexto.Diseno;
  if (porDeposito) {
    // Inventory, layer and serial only break ties.
    q << QStringLiteral(" ORDER BY ") + proveedorPrimero + QStringLiteral("CNT.idDeposito, ") +
             Orden(f.ordenar, cantidad) + QStringLiteral(", IU.Inv, CNT.ItemCapaCodigo") +
             (seriales ? QStringLiteral(", MSEA.Serial") : QString());
    ConsultaListadoReporte::Visible(d, QStringLiteral("H_cpoidDEPOSITO"), true);
    ConsultaListadoReporte::Visible(d, QStringLiteral("F_cpoidDEPOSITO"), !seriales);
    if (seriales) ConsultaListadoReporte::Visible(d, QStringLiteral("ReportFooter"), false);
  } else {
    // One row per item unit (and supplier): the sum is the joined table's,
    // so an empty scope never adds two inventories' stock together.
    q << QStringLiteral(" ORDER BY ") + proveedorPrimero + Orden(f.ordenar, cantidad) + QStringLiteral(", IU.Inv");
    ConsultaListadoReporte::Visible(d, QStringLiteral("H_cpoidDEPOSITO"), false);
    ConsultaListadoReporte::Visible(d, QStringLiteral("F_cpoidDEPOSITO"), false);
    ConsultaListadoReporte::Propiedad(d, QStringLiteral("F_cpoidDEPOSITO"), QStringLiteral("DataField"), QString());
  }
  q.Entregar(contexto);

  // 7. The descriptor for the design's filter caption.
  contexto.DescripcionFiltro = f.Descriptor(kCRLF, {});
  if (!descriptorFijo.isEmpty()) contexto.DescripcionFiltro += kCRLF + descriptorFijo;
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaListadoInventario> g_rama = std::make_shared<RamaListadoInventario>();
const RegistroRamaReporte1 g_registro({kInventario, kComprometido, kCostos, kProveedores},
                                      std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
