/*
 * Reads item costs and sums those of composites by mutual recursion: costoItem reads one lot's row
 * and passes a composite on to costoCompuesto, which calls costoItem for each component. Both
 * share enCurso, the set of composites being summed on the current path, which is how a loop is
 * noticed. ActualizarCostoCompuestos goes the other way, from a changed item up to the composites
 * that contain it.
 */
#include "precios/CostosItem.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "monedas/LectorMonedas.h"
#include "stock/CapasInventario.h"
#include "stock/UnidadesInventario.h"
#include "ServiciosCompania.h"
#include "ServiciosInventario.h"

namespace {
const QString kNoAbreCostos = QStringLiteral("No se puede abrir tabla de precios");
constexpr qint32 kTipoCompuesto = 1;
constexpr qint32 kOrigenImportado = 1;

// Item codes compare without case on the server; a loop is found the same
// way on every engine.
QString claveRecorrido(const QString& idItem) { return idItem.trimmed().toUpper(); }
}  // namespace

QString CostosItem::inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

bool CostosItem::CostoItem(RegistroCosto& r) {
  QSet<QString> enCurso;
  return costoItem(r, enCurso);
}

bool CostosItem::CostoCompuesto(const QString& idItem, Monto& costoActual, Monto& costoPromedio, Monto& costoCIF,
                                QString& inventario, bool guardar) {
  QSet<QString> enCurso;
  return costoCompuesto(idItem, costoActual, costoPromedio, costoCIF, inventario, guardar, enCurso);
}

bool CostosItem::costoItem(RegistroCosto& r, QSet<QString>& enCurso) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The inventory and unit found here are written into r, so the caller sees which ones the cost
  // belongs to.
  if (r.Inventario.isEmpty()) r.Inventario = inventarioActual();
  if (r.Unidad.isEmpty()) r.Unidad = UnidadesInventario(db_).UnidadPrincipalItem(r.idItem);
  if (r.Unidad.isEmpty()) return false;

  // Remembers whether the lot came from the caller or the prompt; this decides below between
  // reading exactly that lot and reading the newest.
  bool capaDada = !r.Capa.isEmpty();
  if (!capaDada && r.SolicitarCapa) {
    r.Capa = Servicio<ServiciosInventario>()->SolicitarCapa(r.idItem, r.Inventario, r.Unidad, db_, s);
    capaDada = !r.Capa.isEmpty();
  }
  // The lot is completed on a copy, so only success or failure counts here. r.Capa stays as given
  // until the row that is read supplies it.
  QString capa = r.Capa;
  if (!CapasInventario(db_).CompletarCapa(r.idItem, r.Inventario, r.Unidad, capa)) return false;

  QString sql = QStringLiteral(
      "SELECT I.TipoItem, I.Exento, I.OrigenItem, D.PorcentajeCAP, IU.ItemCapaCodigo, IU.CostoActualIUC, "
      "IU.CostoPromedio, IU.Ext_CostoUnitarioCIF, IU.CostoMonedaIUC, IU.CostoTasaDeCambioIUC FROM (Items I INNER JOIN "
      "VistaItemsUnidadesCapas IU ON I.idItem = IU.idItem) INNER JOIN Departamentos D ON I.idDepartamento = "
      "D.idDepartamento WHERE I.idItem = ? AND IU.idUnidad = ? AND IU.Inv = ?");
  // The values follow the order of the question marks. The lot comes last because its condition is
  // appended at the end of the statement.
  QVariantList valores{s.ValorStrg(r.idItem, false), s.ValorStrg(r.Unidad, false), s.ValorStrg(r.Inventario, false)};
  if (capaDada) {
    sql += QStringLiteral(" AND IU.ItemCapaCodigo = ?");
    valores << s.ValorStrg(r.Capa, false);
  } else {
    // Both engines put a Null date last when sorting downwards.
    sql += QStringLiteral(" ORDER BY IU.CapaFecha DESC, IU.ItemCapaCodigo");
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true})) {
    if (r.AvisarError) ServicioMensajes::MsgBox(kNoAbreCostos, vb::Critical);
    return false;
  }
  // A missing row gives false without a message; AvisarError only covers a query that could not be
  // opened.
  if (rs.Eof()) return false;

  r.Capa = rs.Texto(QStringLiteral("ItemCapaCodigo"));
  r.Exento = rs.Entero(QStringLiteral("Exento")) == 1;
  r.CostoActual = rs.MontoCampo(QStringLiteral("CostoActualIUC"));
  // The last cost is taken without its sign, so a stored -12.50 is read as 12.50. The average cost
  // keeps its sign.
  if (r.CostoActual.esNegativo()) r.CostoActual = -r.CostoActual;
  r.CostoPromedio = rs.MontoCampo(QStringLiteral("CostoPromedio"));
  r.Importado = rs.Entero(QStringLiteral("OrigenItem")) == kOrigenImportado;
  r.PorcentajeCAP = rs.MontoCampo(QStringLiteral("PorcentajeCAP"));
  // From here the remaining fields are copied to locals, because the recordset is closed before a
  // composite starts further queries on the same database object.
  const bool compuesto = rs.Entero(QStringLiteral("TipoItem")) == kTipoCompuesto;
  // Null and zero differ: an imported item with a stored CIF of 0 keeps its currency and rate,
  // while one with Null is treated as having no foreign cost.
  const bool tieneCIF = !rs.EsNulo(QStringLiteral("Ext_CostoUnitarioCIF"));
  const Monto cif = tieneCIF ? rs.MontoCampo(QStringLiteral("Ext_CostoUnitarioCIF")) : Monto();
  const QString moneda = rs.Texto(QStringLiteral("CostoMonedaIUC"));
  const Monto tasa = rs.MontoCampo(QStringLiteral("CostoTasaDeCambioIUC"));
  rs.Close();

  if (compuesto) {
    QString inventario = r.Inventario;
    // The sums replace the costs just read from the lot. Storing is always on here, so nested
    // composites are saved even when the outermost call asked not to store. After a failure r may
    // hold partial sums and must not be used.
    if (!costoCompuesto(r.idItem, r.CostoActual, r.CostoPromedio, r.CostoCIF, inventario, true, enCurso))
      return false;
    if (!r.Importado) {
      r.CostoCIF = Monto();
      r.Moneda.clear();
      r.TasaCambio = Monto(1);
    } else {
      r.Moneda = moneda;
      r.TasaCambio = tasa;
    }
    return true;
  }
  if (r.Importado && tieneCIF) {
    r.CostoCIF = cif;
    r.Moneda = moneda;
    r.TasaCambio = tasa;
  } else {
    // Without a foreign cost the rate is 1, not 0, so multiplying or dividing by it changes
    // nothing.
    r.CostoCIF = Monto();
    r.Moneda.clear();
    r.TasaCambio = Monto(1);
  }
  return true;
}

bool CostosItem::costoCompuesto(const QString& idItem, Monto& costoActual, Monto& costoPromedio, Monto& costoCIF,
                                QString& inventario, bool guardar, QSet<QString>& enCurso) {
  if (inventario.isEmpty()) inventario = inventarioActual();
  costoActual = costoPromedio = costoCIF = Monto();

  const QString clave = claveRecorrido(idItem);
  // The composite is being summed further up: it contains itself.
  if (enCurso.contains(clave)) return false;

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The components are read into a list first, and the block ends the recordset's life before the
  // recursion opens others.
  QList<std::pair<QString, Monto>> componentes;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT D.idRenglon, D.Cant FROM ItemCompuestoDetalle D INNER JOIN Items I ON "
                                         "D.idItem = I.idItem WHERE D.idItem = ? AND I.TipoItem = ") +
                              QString::number(kTipoCompuesto) + QStringLiteral(" ORDER BY D.idRenglon"),
                          {s.ValorStrg(idItem, false)}, {.soloAvance = true}))
      return false;
    for (; !rs.Eof(); rs.MoveNext())
      componentes.append({rs.Texto(QStringLiteral("idRenglon")), rs.MontoCampo(QStringLiteral("Cant"))});
  }
  // A composite without components is a failure, not a cost of zero.
  if (componentes.isEmpty()) return false;

  // The set holds the current path, not everything visited, so the key is removed once the
  // components are done. If A contains B and C, and both contain the composite D, D is summed
  // under B, removed, and summed again under C.
  enCurso.insert(clave);
  bool ok = true;
  for (const auto& [componente, cantidad] : componentes) {
    // No unit or lot is given, so the component is read in its principal unit and the quantity
    // counts such units.
    RegistroCosto c;
    c.idItem = componente;
    c.Inventario = inventario;
    if (!costoItem(c, enCurso)) {
      ok = false;
      break;
    }
    // Two components costing 3.00 and 1.50, with quantities 2 and 4, give 6.00 + 6.00 = 12.00.
    costoActual += c.CostoActual * cantidad;
    costoCIF += c.CostoCIF * cantidad;
    costoPromedio += c.CostoPromedio * cantidad;
  }
  enCurso.remove(clave);
  if (!ok || !guardar) return ok;

  const QString unidad = UnidadesInventario(db_).UnidadPrincipalItem(idItem);
  if (unidad.isEmpty()) return false;
  QString capa = CapasInventario::kCapaPredeterminada;
  CapasInventario capas(db_);
  if (!capas.CompletarCapa(idItem, inventario, unidad, capa)) return false;
  // Only the last cost is passed to the store; the average and CIF sums go back to the caller
  // alone.
  return capas.ActualizarCosto(idItem, unidad, inventario, capa, costoActual,
                               LectorMonedas::CostoImportacionSinMoneda(), true);
}

bool CostosItem::ActualizarCostoCompuestos(const QString& idItem, const QString& inventario) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString inv = inventario.isEmpty() ? inventarioActual() : inventario;
  // Upwards from the item, breadth first: a composite reached along two
  // branches is summed once, after the one below it that changed.
  QStringList pendientes{idItem};
  // The starting item counts as seen from the outset, so it is not summed itself.
  QSet<QString> vistos{claveRecorrido(idItem)};
  // If X is in A and B, and A is in C, the queue starts with X, then takes A and B, then C.
  while (!pendientes.isEmpty()) {
    const QString actual = pendientes.takeFirst();
    QStringList contenedores;
    {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT DISTINCT D.idItem FROM ItemCompuestoDetalle D INNER JOIN Items I ON "
                                           "D.idItem = I.idItem WHERE D.idRenglon = ? AND I.TipoItem = ") +
                                QString::number(kTipoCompuesto) + QStringLiteral(" ORDER BY D.idItem"),
                            {s.ValorStrg(actual, false)}, {.soloAvance = true}))
        return false;
      for (; !rs.Eof(); rs.MoveNext()) contenedores << rs.Texto(QStringLiteral("idItem"));
    }
    for (const QString& k : contenedores) {
      if (vistos.contains(claveRecorrido(k))) continue;
      vistos.insert(claveRecorrido(k));
      Monto u, p, cif;
      // The three sums are discarded, since the call is made for what it stores. It reads nested
      // composites afresh as well, so the result does not rest on their previously stored costs.
      if (!CostoCompuesto(k, u, p, cif, inv, true)) return false;
      pendientes << k;
    }
  }
  return true;
}
