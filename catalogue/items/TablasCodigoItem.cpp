/*
 * Holds the lists of tables that a rename or a merge of item codes walks, and the helpers that fit
 * those lists to the actual database. A caller takes a list, passes over the tables that do not
 * exist, and builds its statements from the table, the column and the text of CondicionFiltro.
 * Each list is built at its first call and shared by reference for the rest of the run.
 */
#include "items/TablasCodigoItem.h"

#include <QSqlRecord>

#include "clsDB.h"

namespace {

QString t(const char* s) { return QString::fromLatin1(s); }

// The plain case: no filter and no prior delete. Tables that need either are written out in full
// in the lists.
TablaCodigoItem tabla(const char* nombre, const char* columna = "idItem") { return {t(nombre), t(columna), {}, false}; }

}  // namespace

const QList<TablaCodigoItem>& TablasCodigoItem::TrasladosRenombre() {
  static const QList<TablaCodigoItem> l{
      tabla("Pos03Botones"),
      tabla("SalidaBotones"),
      {t("InstantaneasInventario_Detalle"), t("idItem"), {}, true},
      tabla("ecCategoriasItem"),
      tabla("ecPedidosDetalle"),
      tabla("AjusteInventarioTomas"),
      // Pictures of the item card: the main module's, origin 1.
      {t("Imagenes"), t("idOrigen"), {{t("Modulo"), t("VELMORA")}, {t("Origen"), 1}}, false},
  };
  return l;
}

const QList<TablaCodigoItem>& TablasCodigoItem::ReemplazosUnion() {
  static const QList<TablaCodigoItem> l{
      tabla("MovimientoInventario_Seriales_A", "idItemCompuesto"),
      tabla("MovimientoInventario_A"),
      tabla("OrdenServiciosDetalle"),
      tabla("Pos03Botones"),
      tabla("SalidaBotones"),
      tabla("ecCategoriasItem"),
      tabla("ecPedidosDetalle"),
      tabla("gaaPreFacturacionArrendamientoDetalles", "idConcepto"),
      tabla("gaaServiciosInmuebles"),
  };
  return l;
}

const QList<TablaCodigoItem>& TablasCodigoItem::TemporalesUnion() {
  static const QList<TablaCodigoItem> l{
      tabla("AjusteInventarioTomas"),     tabla("SerialesGuardados"),           tabla("SerialesGuardados2"),
      tabla("RptTemporal_CantidadItems"), tabla("RptTemporal_SerialesMostrar"),
  };
  return l;
}

QStringList TablasCodigoItem::Celdas() {
  QStringList c;
  // Padded to two digits: 1 gives "C01" and 36 gives "C36".
  for (int i = 1; i <= 36; ++i) c << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
  return c;
}

const QList<TablaCantidadesItem>& TablasCodigoItem::CantidadesUnion() {
  static const QList<TablaCantidadesItem> l{
      {t("Cantidades"),
       t("idItem"),
       {t("Inv"), t("idDeposito"), t("idUnidad"), t("ItemCapaCodigo")},
       QStringList{t("Cantidad")} + Celdas(),
       true},
      {t("InstantaneasInventario_Detalle"),
       t("idItem"),
       {t("Codigo"), t("Inv"), t("idDeposito"), t("idUnidad"), t("ItemCapaCodigo")},
       QStringList{t("Cantidad")} + Celdas(),
       false},
  };
  return l;
}

QStringList TablasCodigoItem::Columnas(clsDB& db, const QString& nombre) {
  QStringList c;
  // A missing table gives an empty list, so Contiene answers false for it and callers need no
  // separate test.
  if (!db.ExisteTabla(nombre)) return c;
  const QSqlRecord r = db.Conexion().record(nombre);
  for (int i = 0; i < r.count(); ++i) c << r.fieldName(i);
  return c;
}

bool TablasCodigoItem::Contiene(const QStringList& columnas, const QString& columna) {
  // Case is ignored because databases differ in how they report the case of column names.
  return columnas.contains(columna, Qt::CaseInsensitive);
}

QString TablasCodigoItem::CondicionFiltro(const TablaCodigoItem& tb, const clsSQLSyntaxEngine& s) {
  QString c;
  for (const auto& f : tb.filtro) {
    // The type of the value chooses the literal: text goes through Strg, anything else is written
    // as a whole number, so a filter should hold only text or integers. For Imagenes this gives a
    // condition on Modulo as text, then " AND Origen = 1". The leading AND means the result must
    // follow an existing WHERE condition; an empty filter adds nothing.
    const bool texto = f.second.metaType().id() == QMetaType::QString;
    c += QStringLiteral(" AND ") + f.first + QStringLiteral(" = ") +
         (texto ? s.Strg(f.second.toString()) : QString::number(f.second.toLongLong()));
  }
  return c;
}
