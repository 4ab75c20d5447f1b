/*
 * Finds, creates and lists the lots of an item's presentation in ItemsUnidadesInvCapas and stores
 * their costs. LlenarComboCapas fills its list from LeerCapas, which has CompletarCapa make the
 * default lot when none is found and then reads again. ActualizarCosto writes the lot, then the
 * unit's import settings, then the unit's cost in the inventory, and stops at the first failure.
 * No transaction is opened here, so a caller that needs all of these writes or none must hold one.
 */
#include "stock/CapasInventario.h"

#include <QVariant>

#include "IListaSeleccion.h"
#include "RestriccionesSQL.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "stock/CodigoBarraCapa.h"
#include "stock/LecturaVigente.h"
#include "ServiciosCompania.h"
#include "stock/UnidadesInventario.h"

const QString CapasInventario::kCapaPredeterminada = QStringLiteral("DEF");

// The answer is false both when no row matches and when the read fails; only leido tells the two
// apart.
bool CapasInventario::existe(const QString& sql, const QVariantList& valores, bool& leido) {
  clsRecordset rs;
  leido = db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true});
  return leido && !rs.Eof();
}

// An empty text, blanks, "def" and " DEF " all count as the default lot.
bool CapasInventario::EsCapaPredeterminada(const QString& capa) {
  const QString c = capa.trimmed();
  return c.isEmpty() || c.compare(kCapaPredeterminada, Qt::CaseInsensitive) == 0;
}

// Look at leido before taking false to mean that the lot is missing.
bool CapasInventario::ExisteCapa(const QString& item, const QString& unidad, const QString& inventario,
                                 const QString& capa, bool& leido) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return existe(QStringLiteral("SELECT 1 FROM ItemsUnidadesInvCapas WHERE Inv = ? AND idItem = ? AND idUnidad = ? "
                               "AND ItemCapaCodigo = ?"),
                {s.ValorStrg(inventario, false), s.ValorStrg(item, false), s.ValorStrg(unidad, false),
                 s.ValorStrg(capa, false)},
                leido);
}

// Makes sure the lot exists and answers true only once its row has been read back. Of the caller's
// values only capa can change, from empty to the default code; the inventory and unit that get
// completed are local copies.
bool CapasInventario::CompletarCapa(const QString& item, const QString& inventario, const QString& unidad,
                                    QString& capa, bool forzarBarcode) {
  if (capa.isEmpty()) capa = kCapaPredeterminada;
  UnidadesInventario unidades(db_);
  QString inv = inventario;
  // Comes before the lot because the insert below takes its row from ItemsUnidadesInv: without the
  // unit's row there, it would insert nothing.
  if (!unidades.CompletarUnidadesInv(item, inv)) return false;
  QString laUnidad = unidad;
  if (laUnidad.isEmpty()) {
    laUnidad = unidades.UnidadPrincipalItem(item);
    if (laUnidad.isEmpty()) return false;
  }
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(item, false);
  const QVariant vInv = s.ValorStrg(inv, false);
  const QVariant vUnidad = s.ValorStrg(laUnidad, false);
  const QVariant vCapa = s.ValorStrg(capa, false);
  // Written only where missing, so that a row already there never fails a
  // statement of the caller's transaction; the unit's row of the inventory
  // must be there (an item without that unit gets no lot).
  qint32 insertadas = 0;
  // The lot is bound first and last: once as the value to insert and once in the NOT EXISTS test.
  // Zero inserted rows is no error here; it means that the lot was there already or that the
  // unit's row is missing.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) SELECT U.Inv, "
                         "U.idItem, U.idUnidad, ? FROM ItemsUnidadesInv U WHERE U.Inv = ? AND U.idItem = ? AND "
                         "U.idUnidad = ? AND NOT EXISTS (SELECT 1 FROM ItemsUnidadesInvCapas C2 WHERE C2.Inv = U.Inv "
                         "AND C2.idItem = U.idItem AND C2.idUnidad = U.idUnidad AND C2.ItemCapaCodigo = ?)"),
          &insertadas, {vCapa, vInv, vItem, vUnidad, vCapa}, {.avisarError = false})) {
    // Another station made the same row first: it exists.
    if (RestriccionesSQL::Clasificar(db_.UltimoError(), s.SintaxisSQL() == esSQL_MySQL) !=
        RestriccionesSQL::Tipo::YaExiste)
      return false;
    insertadas = 0;
  }
  // Read past this transaction's view: the row may be another station's,
  // committed since.
  bool leido = false;
  // This read decides the answer, since an insert of zero rows cannot say whether the lot exists.
  // With no row in ItemsUnidadesInv for the unit it finds nothing and the answer is false.
  if (!existe(QStringLiteral("SELECT 1 FROM ItemsUnidadesInvCapas WHERE Inv = ? AND idItem = ? AND idUnidad = ? AND "
                             "ItemCapaCodigo = ?") +
                  LecturaVigente::Sufijo(s),
              {vInv, vItem, vUnidad, vCapa}, leido))
    return false;
  // A lot just inserted gets its barcode in any case; one that was already there gets it only when
  // the caller forces it.
  if (forzarBarcode || insertadas > 0) {
    // Only where it has none: labels already printed keep theirs. Its
    // outcome does not change the answer.
    db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CapaBarcode = ? WHERE Inv = ? AND idItem "
                                        "= ? AND idUnidad = ? AND ItemCapaCodigo = ? AND CapaBarcode IS NULL"),
                         nullptr,
                         {CodigoBarraCapa::Calcular(item, laUnidad, capa), vInv, vItem, vUnidad, vCapa});
  }
  return true;
}

// Ends without an ORDER BY so that a caller can append its own, as LeerCapas does.
QString CapasInventario::SQLCapas(const clsSQLSyntaxEngine& s, const QString& item, const QString& unidad,
                                  const QString& inventario) {
  return QStringLiteral("SELECT ItemCapaCodigo FROM ItemsUnidadesInvCapas WHERE idItem = ") + s.Strg(item, false) +
         QStringLiteral(" AND idUnidad = ") + s.Strg(unidad, false) + QStringLiteral(" AND Inv = ") +
         s.Strg(inventario, false);
}

// An empty inventario is replaced by the company's current one and handed back, so the caller
// knows which inventory the lots belong to.
bool CapasInventario::LeerCapas(const QString& item, const QString& unidad, QString& inventario,
                                QStringList& capas) {
  capas.clear();
  if (inventario.isEmpty()) inventario = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  // Clears the list on each run, so the second reading does not add to the first.
  const auto leer = [&] {
    capas.clear();
    clsRecordset rs;
    // Both engines sort a missing date below every date: last here.
    if (!db_.AbrirRs(rs, SQLCapas(db_.Sintaxis(), item, unidad, inventario) +
                             QStringLiteral(" ORDER BY CapaFecha DESC, ItemCapaCodigo"),
                     {.soloAvance = true}))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) capas << rs.Texto(QStringLiteral("ItemCapaCodigo"));
    return true;
  };
  if (!leer()) return false;
  if (!capas.isEmpty()) return true;
  QString capa = kCapaPredeterminada;
  // When the default lot cannot be made, the answer is still true with an empty list: the lots
  // were read and there are none. False is kept for a failed reading.
  if (!CompletarCapa(item, inventario, unidad, capa, true)) return true;
  // Reads again instead of adding the code by hand, so the list shows what is stored. This happens
  // once at most.
  return leer();
}

bool CapasInventario::LlenarComboCapas(IListaSeleccion& lista, const QString& item, const QString& unidad,
                                       bool seleccionarPrimero, QString& inventario) {
  // Emptied before the reading, so after a failure the list shows no lots of an earlier item.
  lista.Limpiar();
  QStringList capas;
  if (!LeerCapas(item, unidad, inventario, capas)) return false;
  for (const QString& c : capas) lista.Agregar(c);
  // An empty list has no first entry to select.
  if (seleccionarPrimero && !capas.isEmpty()) lista.Seleccionar(0);
  return true;
}

// With a current cost of 10, a call with 12 leaves 10 as the previous cost and 12 as the current
// one. A second call with 12 makes both 12 and the 10 is lost, so call it once for each change of
// cost.
bool CapasInventario::ActualizarCosto(const QString& item, const QString& unidad, const QString& inventario,
                                      const QString& capa, const Monto& costo,
                                      const typeCostoImportacion& importacion, bool actualizarUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant vItem = s.ValorStrg(item, false);
  const QVariant vInv = s.ValorStrg(inventario, false);
  const QVariant vUnidad = s.ValorStrg(unidad, false);
  const auto m = [](const Monto& v) { return QVariant::fromValue(v); };
  const auto t = [](const TasaImpuesto& v) { return v.aVariant(); };
  // The previous cost is assigned first: MariaDB assigns from left to right
  // and would otherwise keep the new one.
  // The three statements are kept by the connection: a posting of many
  // lines prepares each of them once.
  qint32 n = 0;
  // The values are bound by position, so their order must follow the SET list and then the key;
  // Imp_Comisiones is a literal 0 and takes none. When no lot row matches, the answer is false
  // before the unit is touched, so the lot must have been made beforehand, as CompletarCapa does.
  if (!db_.SentenciaReutilizable(
          QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoAnterior = CostoActual, CostoActual = ?, "
                         "Ext_CostoUnitarioCIF = ?, Ext_CostoModalidad = ?, Ext_CostoUnitarioFOB = ?, "
                         "Ext_CostoUnitarioFlete = ?, Ext_CostoUnitarioSeguro = ?, Ext_CostoUnitarioOtros = ?, "
                         "Imp_ValorAduana = ?, Imp_MontoArancel = ?, Imp_MontoNac = ?, Imp_MontoNac2 = ?, "
                         "Imp_Comisiones = 0, CostoTasaDeCambio = ?, CostoMoneda = ? WHERE Inv = ? AND "
                         "idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"))
           .Ejecutar(
          {m(costo), m(importacion.Ext_CostoUnitario), importacion.Ext_CostoModalidad,
           m(importacion.Ext_CostoUnitarioFOB), m(importacion.Ext_CostoUnitarioFlete),
           m(importacion.Ext_CostoUnitarioSeguro), m(importacion.Ext_CostoUnitarioOtros),
           m(importacion.Imp_ValorAduana), m(importacion.Imp_MontoArancel), m(importacion.Imp_MontoNac),
           m(importacion.Imp_MontoNac2), t(importacion.Ext_FactorCambioDEF), s.ValorStrg(importacion.Ext_Moneda, true),
           vInv, vItem, vUnidad, s.ValorStrg(capa, false)},
          &n) ||
      n < 1)
    return false;
  if (!GuardarAjustesImportacion(item, unidad, importacion)) return false;
  // Without actualizarUnidad only the lot's cost changes, and the unit's cost in the inventory
  // stays as it was.
  if (!actualizarUnidad) return true;
  return db_.SentenciaReutilizable(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoAnterior = CostoActual, "
                                                  "CostoActual = ? WHERE Inv = ? AND idItem = ? AND idUnidad = ?"))
      .Ejecutar({m(costo), vInv, vItem, vUnidad});
}

// ItemsUnidades is keyed here by item and unit alone, so these settings apply to the unit in every
// inventory, unlike the costs, which are kept by inventory.
bool CapasInventario::GuardarAjustesImportacion(const QString& item, const QString& unidad,
                                                const typeCostoImportacion& importacion) {
  // A national record carries no import settings: the unit keeps what it
  // has (its weight above all).
  if (!importacion.EsImportado) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const auto t = [](const TasaImpuesto& v) { return v.aVariant(); };
  qint32 n = 0;
  // For an imported record the unit must be stored already: an update that reaches no row answers
  // false, and ActualizarCosto then stops before the unit's cost.
  return db_.SentenciaReutilizable(
                 QStringLiteral("UPDATE ItemsUnidades SET Imp_PctArancel = ?, Imp_PctNac = ?, Imp_PctNac2 = ?, "
                                "Ext_PorcentajeSeguro = ?, Ext_ModoCalculoFlete = ?, Ext_FactorCalculoFlete = ?, "
                                "PesoEnGramos = ? WHERE idItem = ? AND idUnidad = ?"))
             .Ejecutar({t(importacion.Imp_PctArancel), t(importacion.Imp_PctNac), t(importacion.Imp_PctNac2),
                        t(importacion.Ext_PorcentajeSeguro), importacion.Ext_ModoCalculoFlete,
                        t(importacion.Ext_FactorCalculoFlete), QVariant::fromValue(importacion.PesoEnGramos),
                        s.ValorStrg(item, false), s.ValorStrg(unidad, false)},
                       &n) &&
         n >= 1;
}
