#include "RamaSerialesDocumento.h"

#include <memory>

#include <QList>
#include <QVariantList>

#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The positions of the items filter's lists and boxes.
enum Lista {
  kOrden = 0,
  kDesde = 1,
  kHasta = 2,
  kDeposito = 3,
  kMarca = 4,
  kDepartamento = 5,
  kProveedor = 6,
  kExistencia = 7,
  kClase = 8,
  kListas = 9
};
enum Casilla { kMostrarCantidades = 0, kAgruparDeposito = 1, kCantidadCero = 2, kSoloActivos = 3, kCasillas = 4 };

// The document table of each report, joined on its ledger link, and the
// column that says it was carried out.
struct DocumentoSeriales {
  const char* tabla;
  const char* clave;
  const char* realizado;
};
DocumentoSeriales DocumentoDe(int numero) {
  switch (numero) {
    case RamaSerialesDocumento::kIngresados:
      return {"IngresoMercancia", "idIngreso", "MovimientoRealizado"};
    case RamaSerialesDocumento::kPorSalida:
      return {"EgresoMercancia", "idEgreso", "MovimientoRealizado"};
    default:
      break;
  }
  return {"Ventas", "idVenta", "VentaRealizada"};
}

// The items the filter restricts to (code range, brand, class,
// department), each value bound; empty when nothing restricts.
QString CondicionItems(const RamaSerialesDocumento::Filtro& f, QVariantList& valores) {
  if (f.libre) return {};
  struct Parte {
    int posicion;
    const char* sql;
  };
  static const Parte partes[] = {
      {kDesde, "(IR.idItem >= ?)"},
      {kHasta, "(IR.idItem <= ?)"},
      {kMarca, "(IR.idMarca = ?)"},
      {kClase,
       "(IR.idDepartamento IN (SELECT DR.idDepartamento FROM Departamentos DR WHERE DR.ClaseDepartamento = ?))"},
      {kDepartamento, "(IR.idDepartamento = ?)"},
  };
  QStringList sql;
  for (const Parte& p : partes) {
    const QString v = f.valores.value(p.posicion);
    if (v.trimmed().isEmpty()) continue;
    sql << QString::fromLatin1(p.sql);
    valores << v;
  }
  if (sql.isEmpty()) return {};
  return QStringLiteral("M.idItem IN (SELECT IR.idItem FROM Items IR WHERE ") + sql.join(QStringLiteral(" AND ")) +
         QLatin1Char(')');
}

// The leading columns of the listing order the filter chose: code, brand
// or department; stock and description sort by item as code does, so that
// each item opens one group of the design with its warehouses inside. An
// order that is none of the offered ones sorts by code.
QString ColumnasOrden(const QString& orden) {
  bool ok = false;
  const int n = orden.trimmed().toInt(&ok);
  if (ok && n == 1) return QStringLiteral("I.idMarca, M.idItem, ");
  if (ok && n == 2) return QStringLiteral("I.idDepartamento, M.idItem, ");
  return QStringLiteral("M.idItem, ");
}

}  // namespace

QString RamaSerialesDocumento::DescripcionDevueltos(Devueltos devueltos) {
  switch (devueltos) {
    case Devueltos::EnInventario:
      return QStringLiteral("Seriales devueltos que permanecen en inventario");
    case Devueltos::Salieron:
      return QStringLiteral("Seriales devueltos que luego salieron de inventario");
    case Devueltos::Todos:
      break;
  }
  return QStringLiteral("Todos los seriales devueltos");
}

void RamaSerialesDocumento::Consulta(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, int numero,
                                     Devueltos devueltos, const QDateTime& desde, const QDateTime& hasta,
                                     const Filtro& filtro, ConsultaListadoReporte& q) {
  const DocumentoSeriales d = DocumentoDe(numero);
  const QString tabla = QString::fromLatin1(d.tabla);
  const QString clave = QString::fromLatin1(d.clave);
  q << QStringLiteral(
           "SELECT MISE.Serial AS cpoSERIAL, M.idDeposito AS cpoDeposito, I.idItem AS cpoCODIGOITEM, I.Descripcion "
           "AS cpoDESCRIPCION, I.idMarca AS cpoMARCA, I.idDepartamento AS cpoDEPARTAMENTO FROM "
           "MovimientoInventario_A M INNER JOIN Items I ON M.idItem = I.idItem INNER JOIN "
           "MovimientoInventario_Seriales_A MISE ON M.idMovimientoInventario = MISE.idMovimientoInventario INNER "
           "JOIN ") +
           tabla + QStringLiteral(" E ON M.") + clave + QStringLiteral(" = E.") + clave;
  q.Condicion(QStringLiteral("E.") + QString::fromLatin1(d.realizado) + QStringLiteral(" = ") + s.sTrue() +
              QStringLiteral(" AND E.Anulado <> ") + s.sTrue());
  q.CondicionAlcance(alcance, QStringLiteral("E"), false, false);
  if (numero == kDevueltos) {
    q.Condicion(QStringLiteral("M.Tipo = 2 AND M.Cant < 0"));
    if (devueltos == Devueltos::EnInventario) q.Condicion(QStringLiteral("MISE.CodigoCiclo IS NULL"));
    if (devueltos == Devueltos::Salieron) q.Condicion(QStringLiteral("MISE.CodigoCiclo IS NOT NULL"));
  }
  q.CondicionPeriodo(QStringLiteral("E.FechaValidacion"), desde, hasta);
  QVariantList valoresItems;
  const QString items = CondicionItems(filtro, valoresItems);
  q.Condicion(items, valoresItems);
  const QString deposito = filtro.valores.value(kDeposito);
  if (!deposito.trimmed().isEmpty()) q.Condicion(QStringLiteral("M.idDeposito = ?"), {deposito});
  // The design groups by item and warehouse; inside, the serials in order.
  q << QStringLiteral(" ORDER BY ") + ColumnasOrden(filtro.valores.value(kOrden)) +
           QStringLiteral("M.idDeposito, MISE.Serial, M.idMovimientoInventario, MISE.idItemCompuesto");
}

bool RamaSerialesDocumento::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  clsZelReportes& reportes = llamada.Reportes();
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  const int numero = llamada.Numero();
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, c)) return false;

  // 1. Which returned serials (report 89); an unattended run takes the
  // first.
  Devueltos devueltos = Devueltos::Todos;
  if (numero == kDevueltos) {
    const qint32 r = c.Expreso ? 1
                               : DialogosInstalados::PromptOpciones(
                                     false, 3, 1, QStringLiteral("Seriales Devueltos"),
                                     QString::fromUtf8("Que aún se encuentran en inventario"),
                                     QStringLiteral("Que posteriormente salieron de inventario"),
                                     QStringLiteral("Todos"));
    if (r < 1 || r > 3) return false;
    devueltos = static_cast<Devueltos>(r);
  }

  // 2. The period of the documents' validation, today offered first.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(c);
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("E.FechaValidacion"), condicionDialogo, descriptor, {}, 0, {},
                                     desde, hasta, false, false))
    return false;

  // 3. The items filter: no supplier, no stock condition; the boxes shown
  // but fixed, only "include zero quantity" ticked.
  Filtro filtro;
  QString descripcionItems;
  QList<bool> habilitarListas, habilitarChk, valoresChk;
  if (!intervalos->formQryItems(filtro.libre, descripcionItems, habilitarListas, filtro.valores, habilitarChk,
                                valoresChk, true))
    return false;
  while (habilitarListas.size() < kListas) habilitarListas << true;
  while (habilitarChk.size() < kCasillas) habilitarChk << true;
  while (valoresChk.size() < kCasillas) valoresChk << true;
  habilitarListas[kProveedor] = false;
  habilitarListas[kExistencia] = false;
  for (int i = 0; i < kCasillas; ++i) habilitarChk[i] = false;
  valoresChk[kMostrarCantidades] = false;
  valoresChk[kAgruparDeposito] = false;
  valoresChk[kSoloActivos] = false;
  if (!intervalos->formQryItems(filtro.libre, descripcionItems, habilitarListas, filtro.valores, habilitarChk,
                                valoresChk, false))
    return false;

  ConsultaListadoReporte q;
  Consulta(*s, ConsultaListadoReporte::Alcance(c), numero, devueltos, desde, hasta, filtro, q);
  q.Entregar(c);
  c.DescripcionFiltro = descriptor;
  if (numero == kDevueltos) c.DescripcionFiltro += kCRLF + DescripcionDevueltos(devueltos);
  c.DescripcionFiltro += kCRLF + descripcionItems;
  return true;
}

namespace {
// Entry 9 of builder II: its four keys in the entry's order.
const RegistroRamaReporte2 g_registro({RamaSerialesDocumento::kDevueltos, RamaSerialesDocumento::kIngresados,
                                       RamaSerialesDocumento::kPorSalida, RamaSerialesDocumento::kVendidos},
                                      std::make_shared<RamaSerialesDocumento>());
}  // namespace
