#include "RamaListadoALaFecha.h"

#include <memory>

#include <QDateTime>
#include <QTime>

#include "IAplicacion.h"
#include "RegistroRamaReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "computed/clsReporteTemporal.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositosCorte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "formato/FormatoValores.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The sort list of the dialog's "Ordenar" entry, after the warehouse.
QString Orden(int indice) {
  switch (indice) {
    case 1:
      return QStringLiteral("I.idMarca, I.idDepartamento, I.idItem, IU.idUnidad");
    case 2:
      return QStringLiteral("I.idDepartamento, I.idItem, IU.idUnidad, I.idMarca");
    case 3:
      return QStringLiteral("CNT.Saldo, I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
    case 4:
      return QStringLiteral("I.Descripcion, I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
    default:
      return QStringLiteral("I.idItem, IU.idUnidad, I.idMarca, I.idDepartamento");
  }
}

// The dialog's stock condition on the balance at the cut-off; empty for
// "(Todas)".
QString Existencia(int indice) {
  switch (indice) {
    case 1:
      return QStringLiteral("(CNT.Saldo >= IUI.ExistenciaMaxima)");
    case 2:
      return QStringLiteral("(CNT.Saldo <= IUI.ExistenciaMinima)");
    case 3:
      return QStringLiteral("(CNT.Saldo <= IUI.ExistenciaMinima2)");
    case 4:
      return QStringLiteral("(CNT.Saldo <= IUI.ExistenciaMinima AND CNT.Saldo > IUI.ExistenciaMinima2)");
    default:
      return {};
  }
}

}  // namespace

DeclaracionParametros RamaListadoALaFecha::Declaracion(const QString&) const { return {}; }

void RamaListadoALaFecha::ExistenciaAlCorte(const QDateTime& hasta, const QString& inventario,
                                            ConsultaListadoReporte& q) {
  // The latest moment of each stock row before the bound (r), its rows
  // joined back; a row of that moment with a higher number (y) puts a row
  // aside, so two rows of one moment give one balance.
  q << QStringLiteral(
      "(SELECT x.idDeposito, x.Saldo, x.Fecha, x.CodigoItem, x.CodigoUnidad, x.CodigoCapa, x.Inv, x.CostoUnitario, "
      "(x.CostoUnitario * x.Saldo) CostoTotal FROM VistaSeguimientoInventario x INNER JOIN (SELECT v.Inv, "
      "v.idDeposito, v.CodigoItem, v.CodigoUnidad, v.CodigoCapa, MAX(v.Fecha) FechaTope FROM "
      "VistaSeguimientoInventario v WHERE ");
  q.Agregar(QStringLiteral("v.Fecha < ?"), {hasta});
  if (!inventario.isEmpty()) q.Agregar(QStringLiteral(" AND v.Inv = ?"), {inventario});
  q << QStringLiteral(
      " GROUP BY v.Inv, v.idDeposito, v.CodigoItem, v.CodigoUnidad, v.CodigoCapa) r ON (r.Inv = x.Inv AND "
      "r.idDeposito = x.idDeposito AND r.CodigoItem = x.CodigoItem AND r.CodigoUnidad = x.CodigoUnidad AND "
      "r.CodigoCapa = x.CodigoCapa AND r.FechaTope = x.Fecha) LEFT JOIN VistaSeguimientoInventario y ON (y.Inv = "
      "x.Inv AND y.idDeposito = x.idDeposito AND y.CodigoItem = x.CodigoItem AND y.CodigoUnidad = x.CodigoUnidad AND "
      "y.CodigoCapa = x.CodigoCapa AND y.Fecha = x.Fecha AND y.idSeguimiento > x.idSeguimiento) WHERE "
      "y.idSeguimiento IS NULL) CNT");
}

void RamaListadoALaFecha::Consulta(clsZelReportes& reportes, const Peticion& p, ConsultaListadoReporte& q) {
  const clsSQLSyntaxEngine& s = *reportes.Sintaxis();
  const FiltroItems& f = *p.filtro;
  const bool cantidades = f.mostrarCantidad;
  const QString t = s.sTrue();

  // The three columns the box decides; without quantities the sheet is a
  // count sheet: an empty box and unit costs.
  q << QStringLiteral("SELECT CNT.Fecha cpoFechaCorte, CNT.idDeposito cpoidDEPOSITO, ") + s.StrgNulo() +
           QStringLiteral(
               " cpoDESGLOSEPATRONES, I.idItem cpoCODIGOITEM, I.Descripcion cpoDESCRIPCION, I.idMarca cpoMARCA, "
               "I.idDepartamento cpoDEPARTAMENTO, IUI.ExistenciaMinima cpoEXISTENCIAMINIMA, IUI.ExistenciaMinima2 "
               "cpoEXISTENCIAMINIMA2, IUI.ExistenciaMaxima cpoEXISTENCIAMAXIMA, ") +
           (cantidades ? QStringLiteral("CNT.CostoTotal") : QStringLiteral("CNT.CostoUnitario")) +
           QStringLiteral(" cpoCOSTOACTUAL, ") +
           (cantidades ? QStringLiteral("(CNT.Saldo * IU.CostoPromedio)") : QStringLiteral("IU.CostoPromedio")) +
           QStringLiteral(
               " cpoCOSTOACTUALPROM, CNT.CostoUnitario cpoCOSTOUNITARIO, IU.CostoPromedio cpoCOSTOPROMEDIO, ") +
           (cantidades ? QStringLiteral("CNT.Saldo") : s.Strg(QStringLiteral("[        ]"), false)) +
           QStringLiteral(" cpoCANTIDAD, ") + s.Strg(QStringLiteral(" "), false) +
           QStringLiteral(" cpoBARCODE, IU.idUnidad cpoUNIDAD");

  // The item units and lots of the inventory (its stock limits are the
  // unit's in that inventory), and their stock at the cut-off.
  if (p.inventario.isEmpty())
    q << QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem)");
  else
    q.Agregar(
        QStringLiteral(" FROM Items I INNER JOIN VistaItemsUnidadesCapas IU ON (I.idItem = IU.idItem AND IU.Inv = ?)"),
        {p.inventario});
  q << QStringLiteral(
      " INNER JOIN ItemsUnidadesInv IUI ON (IUI.Inv = IU.Inv AND IUI.idItem = IU.idItem AND IUI.idUnidad = "
      "IU.idUnidad) LEFT JOIN ");
  const QDateTime hasta(p.corte.addDays(1), QTime(0, 0));
  ExistenciaAlCorte(hasta, p.inventario, q);
  q << QStringLiteral(
      " ON (IU.idItem = CNT.CodigoItem AND IU.idUnidad = CNT.CodigoUnidad AND IU.Inv = CNT.Inv AND "
      "IU.ItemCapaCodigo = CNT.CodigoCapa)");

  // Hidden items are never listed; then the filters.
  q.Condicion(QStringLiteral("I.Oculto = ") + s.sFalse());
  const QString fijo = p.condicionFijo.trimmed();
  if (f.ReporteLibre()) {
    if (!fijo.isEmpty()) q.Condicion(QStringLiteral("(") + fijo + QLatin1Char(')'));
  } else {
    if (f.soloExento) q.Condicion(QStringLiteral("(I.Exento = ") + t + QLatin1Char(')'));
    if (f.clase.Elegida())
      q.Condicion(QStringLiteral("(I.idDepartamento IN (SELECT DP.idDepartamento FROM Departamentos DP WHERE "
                                 "DP.ClaseDepartamento = ?))"),
                  {f.clase.texto.trimmed()});
    else if (f.departamento.Elegida())
      q.Condicion(QStringLiteral("(I.idDepartamento = ?)"), {f.departamento.texto.trimmed()});
    if (f.marca.Elegida()) q.Condicion(QStringLiteral("(I.idMarca = ?)"), {f.marca.texto.trimmed()});
    // A user tied to fixed warehouses never chooses another one.
    if (!fijo.isEmpty())
      q.Condicion(QStringLiteral("(") + fijo + QLatin1Char(')'));
    else if (f.deposito.Elegida())
      q.Condicion(QStringLiteral("(CNT.idDeposito = ?)"), {f.deposito.texto.trimmed()});
    if (f.proveedor.Elegida())
      // Items the supplier provides in the row's inventory.
      q.Condicion(QStringLiteral("(I.idItem IN (SELECT PI.idItem FROM ProveedoresItem PI WHERE PI.idProveedor = ? "
                                 "AND PI.Inv = IU.Inv))"),
                  {f.proveedor.texto.trimmed()});
    q.Condicion(Existencia(f.existencia));
    if (f.inventariar == 1) q.Condicion(QStringLiteral("(I.Inventariar = ") + t + QLatin1Char(')'));
    if (f.inventariar == 2) q.Condicion(QStringLiteral("(I.Inventariar <> ") + t + QLatin1Char(')'));
    if (f.soloActivos) q.Condicion(QStringLiteral("(I.Activo = ") + t + QLatin1Char(')'));
    for (const FragmentoConsultaReporte& c : AyudasConsultasReporte(reportes).RangoItems(f, QStringLiteral("I")))
      q.Condicion(c);
  }
  // The zero-quantity box is unticked and locked, so the rows without
  // stock at the cut-off (or without history, NULL) always go.
  q.Condicion(QStringLiteral("(CNT.Saldo <> 0)"));

  // Inventory and lot only break ties.
  q << QStringLiteral(" ORDER BY CNT.idDeposito, ") + Orden(f.ordenar) + QStringLiteral(", IU.Inv, IU.ItemCapaCodigo");
}

bool RamaListadoALaFecha::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  clsDB& db = *reportes.DB();
  IAplicacion& app = *reportes.Aplicacion();
  const QString inventario = ConsultaListadoReporte::Alcance(contexto).CompaniaInventario;
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The user's fixed warehouses of the inventory, if any.
  QString usuario, grupo, vendedor, descriptorFijo, condicionFijo;
  app.DatosUsuario(usuario, grupo, vendedor);
  {
    clsReporteTemporal temporal(db, &app);
    const auto r = temporal.UsuarioTieneDepositoFijo(
        usuario, vendedor, inventario, clsReporteTemporal::CampoDeposito::CNT, descriptorFijo, condicionFijo);
    if (r == clsReporteTemporal::RestriccionDeposito::Fallo) {
      contexto.Motivo = QStringLiteral("No se pudieron leer los depósitos del usuario.");
      return false;
    }
    if (r == clsReporteTemporal::RestriccionDeposito::Ninguna) condicionFijo.clear();
  }

  // 2. The dialog: by warehouse always, no serials, the zero quantities
  // out and locked, the cut-off field open on today.
  PeticionDepositos::Preparacion prep;
  prep.habilitarInventariar = true;
  prep.habilitarSoloExento = true;
  prep.habilitarSeriales = false;
  prep.agruparPorDepositosFijo = true;
  prep.habilitarIncluirCantidadCero = false;
  prep.incluirCantidadCeroInicial = false;
  PeticionDepositosCorte::Respuesta r;
  if (!PeticionDepositosCorte::Pedir(db, inventario, contexto.Expreso, prep, app.FechaActual(false).date(), r) ||
      !r.corte.isValid()) {
    contexto.SQL.clear();
    contexto.Valores.clear();
    return false;
  }
  // Whatever the window held, the box stays as it was locked.
  r.filtro.agruparPorDepositos = true;
  r.filtro.incluirCantidadCero = false;
  r.filtro.mostrarSeriales = r.filtro.soloSerializados = false;

  // 3. and 4. The query.
  ConsultaListadoReporte q;
  Consulta(reportes, {&r.filtro, r.corte, inventario, condicionFijo}, q);
  q.Entregar(contexto);

  // 6. The descriptor: the cut-off day, the filter, the fixed warehouses.
  contexto.DescripcionFiltro =
      QStringLiteral("Fecha de corte: ") +
      FormatoValores::formatear(r.corte, clsZelVuzazir().sDefaultMascaraFechaCorta.toString()) + kCRLF +
      r.filtro.Descriptor(kCRLF, {});
  if (!condicionFijo.isEmpty()) contexto.DescripcionFiltro += kCRLF + descriptorFijo;

  // 7. The warehouse group shows.
  ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("H_cpoidDEPOSITO"), true);
  ConsultaListadoReporte::Visible(contexto.Diseno, QStringLiteral("F_cpoidDEPOSITO"), true);
  return true;
}

namespace {
// Builder III picks it by its key.
const RegistroRamaReporte3 g_registro({RamaListadoALaFecha::kListadoALaFecha}, std::make_shared<RamaListadoALaFecha>());
}  // namespace
