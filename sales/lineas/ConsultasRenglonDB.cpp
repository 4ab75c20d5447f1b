/*
 * Reads what a new line needs to know of its item, serial or pattern through one database object.
 * The queries written here pass their values as parameters and turn off the error warning, so a
 * failed read gives the same answer as a row that is not there. Cost and pattern text are left to
 * CostosItem and Patrones, built for the single call.
 */
#include "lineas/ConsultasRenglonDB.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "patrones/Patrones.h"
#include "precios/CostosItem.h"

namespace {
constexpr qint32 kTipoItemServicio = 2;
}


qint32 ConsultasRenglonDB::ClaseImpuestoItem(const QString& idItem) {
  bool exento = false;
  return ClaseImpuestoItem(idItem, exento);
}

qint32 ConsultasRenglonDB::ClaseImpuestoItem(const QString& idItem, bool& exento) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ClaseI, Exento FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.avisarError = false}) ||
      rs.Eof())
    return 0;
  exento = clsRecordset::LogicoDe(rs.Valor(QStringLiteral("Exento")));
  return ClaseImpuestoLinea::DeColumna(rs.Valor(QStringLiteral("ClaseI")));
}

// The type is part of the condition, so an unknown item and an item of another type both give no
// row and answer false.
bool ConsultasRenglonDB::EsServicio(const QString& idItem) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs, QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND TipoItem = ?"),
                          {db_.Sintaxis().ValorStrg(idItem, false), kTipoItemServicio}, {.avisarError = false}) &&
         !rs.Eof();
}

// An empty lot is costed as "DEF". costo is written only on success; on false the caller's values
// stay as they were.
bool ConsultasRenglonDB::CostoItem(const QString& idItem, const QString& idUnidad, const QString& capa,
                                   Costo& costo) {
  RegistroCosto r;
  r.idItem = idItem;
  r.Unidad = idUnidad;
  r.Capa = capa.isEmpty() ? QStringLiteral("DEF") : capa;
  if (!CostosItem(db_).CostoItem(r)) return false;
  costo.Ultimo = r.CostoActual;
  costo.Promedio = r.CostoPromedio;
  costo.PorcentajeCAP = r.PorcentajeCAP;
  return true;
}

QString ConsultasRenglonDB::DescripcionPatron(const DatosPatron& patron) {
  return Patrones(db_).DescripcionPatron(patron, DatosPatron{}, false, false);
}

// Both outputs are reset first, so they hold false and empty text when no row is found or a query
// fails.
QString ConsultasRenglonDB::CategoriaSerial(const QString& serial, bool& capturado, QString& siguiente) {
  capturado = false;
  siguiente.clear();
  // A serial is looked up by its number, else by its hexadecimal form.
  for (const char* columna : {"Serial", "Hex"}) {
    clsRecordset rs;
    // A failed query ends the search at once, without trying the next column; only an empty result
    // moves on from Serial to Hex. The column name is joined into the text because a parameter can
    // stand only for a value, and it comes from the fixed list above.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT V03, T04, V04, Siguiente FROM InfoSeriales WHERE ") +
                              QLatin1String(columna) + QStringLiteral(" = ? AND T03 = ?"),
                          {db_.Sintaxis().ValorStrg(serial, false), QStringLiteral("Categoria")},
                          {.avisarError = false}))
      return {};
    // The first row found ends the search, even when its category is empty.
    if (rs.Eof()) continue;
    siguiente = clsRecordset::TextoDe(rs.Valor(QStringLiteral("Siguiente")));
    capturado = clsRecordset::TextoDe(rs.Valor(QStringLiteral("T04"))) == QStringLiteral("Capturado");
    return clsRecordset::TextoDe(rs.Valor(QStringLiteral("V03")));
  }
  return {};
}

// Lists the components of composite idItem whose own item row requires serials. An empty list can
// mean no such component or a failed read.
std::vector<IConsultasRenglon::ComponenteSerial> ConsultasRenglonDB::ComponentesConSerial(const QString& idItem) {
  std::vector<ComponenteSerial> r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idRenglon, Cant, Items.Descripcion FROM (ItemCompuestoDetalle INNER "
                                       "JOIN Items ON ItemCompuestoDetalle.idRenglon = Items.idItem) WHERE "
                                       "Items.RequiereSeriales = ") +
                            db_.Sintaxis().sTrue() + QStringLiteral(" AND ItemCompuestoDetalle.idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.avisarError = false}))
    return r;
  // A Cant that cannot be converted becomes a default Monto, and the component stays in the list.
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({clsRecordset::TextoDe(rs.Valor(QStringLiteral("idRenglon"))),
                 Monto::desdeVariant(rs.Valor(QStringLiteral("Cant"))).value_or(Monto()),
                 clsRecordset::TextoDe(rs.Valor(QStringLiteral("Descripcion")))});
  return r;
}
