/*
 * Supplies the price editing card with its choices, costs, stored price and list parameters, and
 * saves the edited price. Reads report a missing row through an empty list, no value, false or an
 * unfilled result, and show no error themselves. PermiteCambio compares the new price with both
 * the one the card loaded and the one now stored; Guardar does not ask for permission, so it has
 * to be called after that check. Guardar then writes the price, its change record and its event in
 * one transaction.
 */
#include "precios/AlmacenEdicionPrecio.h"

#include <QSqlError>

#include "RestriccionesSQL.h"
#include "ServiciosSeguridad.h"
#include "cambios/TraqueoCambios.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "formato/FormatoValores.h"
#include "precios/AlmacenPrecios.h"
#include "precios/CalculoEdicionPrecio.h"
#include "precios/ParametrosDepartamentoLista.h"
#include "precios/PermisoCambioMonto.h"
#include "precios/UbicacionPrecio.h"
#include "stock/UnidadesInventario.h"

// Code under which Guardar registers the event; kConcepto is the name of the amount passed to the
// permission checks.
const QString AlmacenEdicionPrecio::kEvento = QStringLiteral("CPVP");
const QString AlmacenEdicionPrecio::kConcepto = QStringLiteral("Precio de Venta");

namespace {

// Lot used where a price row names none, and the one created for a unit that has no lots.
const QString kCapaPredeterminada = QStringLiteral("DEF");

// Collects the first column of a query. A failed query gives the same empty list as one without
// rows.
QStringList columna(clsDB& db, const QString& sql, const QVariantList& valores) {
  QStringList r;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}

// A lot of blanks only counts as none, while any other code is returned untrimmed. PrecioClave and
// Guardar both go through here, so the price checked for permission belongs to the same key that
// is saved.
QString capaDe(const FilaPrecio& f) {
  return f.ItemCapaCodigo.trimmed().isEmpty() ? kCapaPredeterminada : f.ItemCapaCodigo;
}

}  // namespace

QStringList AlmacenEdicionPrecio::InventariosTodos() {
  return columna(db_, QStringLiteral("SELECT idInventario FROM Inventarios ORDER BY idInventario"), {});
}

QStringList AlmacenEdicionPrecio::ListasNoVirtuales() {
  return columna(db_, QStringLiteral("SELECT idLista FROM ListaDePrecios WHERE Virtual = 0 ORDER BY Orden, idLista"),
                 {});
}

QStringList AlmacenEdicionPrecio::UnidadesItem(const QString& idItem) {
  // The principal unit comes first, so a caller can take the first entry as the default.
  return columna(db_,
                 QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, "
                                "idUnidad"),
                 {idItem});
}

// Not a pure read: when the unit has no lot in this inventory, it creates one before answering.
QStringList AlmacenEdicionPrecio::CapasUnidad(const QString& inventario, const QString& idItem,
                                              const QString& idUnidad) {
  const QString sql = QStringLiteral(
      "SELECT ItemCapaCodigo FROM ItemsUnidadesInvCapas WHERE Inv = ? AND idItem = ? AND idUnidad = ? ORDER BY "
      "ItemCapaCodigo");
  QStringList capas = columna(db_, sql, {inventario, idItem, idUnidad});
  if (!capas.isEmpty()) return capas;
  // The unit has no lot yet: the default one, with the unit's row in the
  // inventory when that is missing too.
  QString inv = inventario;
  if (!UnidadesInventario(db_).CompletarUnidadesInv(idItem, inv)) return capas;
  // The row is copied from ItemsUnidadesInv, so nothing is inserted when the unit has no row in
  // that inventory.
  db_.EjecutarSQLParam(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                                      "SELECT Inv, idItem, idUnidad, ? FROM ItemsUnidadesInv WHERE Inv = ? AND "
                                      "idItem = ? AND idUnidad = ?"),
                       nullptr, {kCapaPredeterminada, inventario, idItem, idUnidad}, {.avisarError = false});
  // Reading again returns what the table really holds, whether or not the insert added a row.
  return columna(db_, sql, {inventario, idItem, idUnidad});
}

// The inner joins require the item, its department, the unit and the lot in this inventory; if one
// is missing the result is false and e keeps its former contents.
bool AlmacenEdicionPrecio::LeerCostos(const QString& inventario, const QString& idItem, const QString& idUnidad,
                                      const QString& capa, qint16 decimalesMoneda, EstadoEdicionPrecio& e) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral(
                            "SELECT I.OrigenItem, C.CostoActual, D.PorcentajeCAP, I.ClaseI, U.UtilizaBalanzaVenta "
                            "FROM Items I INNER JOIN ItemsUnidades U ON U.idItem = I.idItem "
                            "INNER JOIN ItemsUnidadesInvCapas C ON (C.idItem = U.idItem AND C.idUnidad = U.idUnidad) "
                            "INNER JOIN Departamentos D ON D.idDepartamento = I.idDepartamento "
                            "WHERE I.idItem = ? AND U.idUnidad = ? AND C.Inv = ? AND C.ItemCapaCodigo = ?"),
                        {idItem, idUnidad, inventario, capa}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  e.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  // Units sold by scale are worked with 4 decimals, the others with those of the currency. A null
  // flag counts as not sold by scale.
  e.Decimales = !rs.EsNulo(QStringLiteral("UtilizaBalanzaVenta")) && rs.Entero(QStringLiteral("UtilizaBalanzaVenta")) == 1
                    ? 4
                    : decimalesMoneda;
  e.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
  e.PorcentajeCAP = rs.MontoCampo(QStringLiteral("PorcentajeCAP"));
  // The stock tables keep no landed foreign cost per lot yet, so every
  // price here is worked in the local currency.
  e.HayCostoExt = false;
  e.MonedaExtranjera.clear();
  e.FactorCambioUtilizado = Monto(1);
  // Called last because it works from the costs and the exchange values set in e just above.
  CalculoEdicionPrecio::CalcularCostoTotal(e);
  return true;
}

// Prefers the requested lot and falls back to the first by code. With prices for lots A and B,
// asking for B gives B, while asking for C or for no lot gives A. The returned ItemCapaCodigo
// tells the caller which lot the price belongs to.
std::optional<AlmacenEdicionPrecio::PrecioGuardado> AlmacenEdicionPrecio::LeerPrecio(const QString& inventario,
                                                                                    const QString& idLista,
                                                                                    const QString& idItem,
                                                                                    const QString& idUnidad,
                                                                                    const QString& capaPreferida) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ItemCapaCodigo, Precio, Precio_Ext, Exento FROM Precios WHERE Inv = ? "
                                       "AND idLista = ? AND idItem = ? AND idUnidad = ? ORDER BY ItemCapaCodigo"),
                        {inventario, idLista, idItem, idUnidad}, {.avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  // A search that finds nothing does not leave the cursor on a usable row, so it goes back to the
  // first one.
  if (!capaPreferida.isEmpty() && !rs.Find(QStringLiteral("ItemCapaCodigo"), capaPreferida)) rs.MoveFirst();
  if (rs.Eof()) rs.MoveFirst();
  PrecioGuardado p;
  p.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
  p.Precio = rs.MontoCampo(QStringLiteral("Precio"));
  p.PrecioExt = rs.MontoCampo(QStringLiteral("Precio_Ext"));
  p.Exento = rs.Logico(QStringLiteral("Exento"));
  return p;
}

// Unlike LeerPrecio, it does not fall back to another lot: it looks up the exact key that Guardar
// will write.
std::optional<Monto> AlmacenEdicionPrecio::PrecioClave(const FilaPrecio& f) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Precio FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND "
                                       "idUnidad = ? AND ItemCapaCodigo = ?"),
                        {f.Inv, f.idLista, f.idItem, f.idUnidad, capaDe(f)}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.MontoCampo(QStringLiteral("Precio"));
}

// The department's row, when the list has one for the item, replaces the list's parameters as a
// whole; the two are not mixed field by field. An empty idListaCargada tells the caller that the
// list was not found.
ParametrosEdicionPrecio AlmacenEdicionPrecio::ParametrosLista(const QString& idLista, const QString& idItem) {
  ParametrosEdicionPrecio p;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM ListaDePrecios WHERE idLista = ?"), {idLista},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return p;
  p.idListaCargada = rs.Texto(QStringLiteral("idLista"));
  ParametrosDepartamentoLista d;
  if (UbicacionPrecio::ParametrosListaDepartamento(idLista, idItem, d, db_)) {
    p.DesdeDep = true;
    p.MargenLista = d.PorcentajeUtilidad;
    p.RedondearALista = d.RedondearA;
    p.IncluirImpuestoLista = d.IncluirImpuesto;
    p.Auto = d.Automatico;
    p.ModoCalculo = d.ModoCalculo;
    p.idDepartamento = d.idDepartamento;
    return p;
  }
  p.MargenLista = rs.MontoCampo(QStringLiteral("PorcentajeUtilidad"));
  // The step counts only while the list's rounding is on: a stored step of 5 with Redondear off
  // gives an empty amount.
  p.RedondearALista = rs.Logico(QStringLiteral("Redondear")) ? rs.MontoCampo(QStringLiteral("RedondearA")) : Monto();
  p.ModoCalculo = rs.Entero(QStringLiteral("ModoCalculo"));
  p.Auto = rs.Logico(QStringLiteral("Automatico"));
  // The list's own tax inclusion is the sale's, not this card's.
  p.IncluirImpuestoLista = false;
  return p;
}

// True only when the item exists and is marked exempt; an unknown item gives false.
bool AlmacenEdicionPrecio::ItemExento(const QString& idItem) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs, QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND Exento = 1"), {idItem},
                          {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

// Example: the card opened at 100, the user types 120 and another station has since stored 150.
// The first check sees a rise from 100 to 120, the second a reduction from 150 to 120, and both
// must pass.
bool AlmacenEdicionPrecio::PermiteCambio(const Guardado& g, const Monto& precioCargado) {
  const FilaPrecio& f = g.fila;
  // A price being added has no loaded price to compare with, so only the stored one, if there is
  // one, is checked.
  if (!g.agregar && !PermisoCambioMonto::PermisoCambioMontoOK(f.idItem, precioCargado, f.Precio, kPermisoAumentar,
                                                              kPermisoReducir, kConcepto, true, &db_))
    return false;
  // The row the save replaces may hold another price than the one the card
  // opened (another lot, or another station's change).
  const std::optional<Monto> guardado = PrecioClave(f);
  // Nothing more to ask when no stored price was found, or when it equals the loaded one that has
  // just been checked.
  if (!guardado || (!g.agregar && *guardado == precioCargado)) return true;
  return PermisoCambioMonto::PermisoCambioMontoOK(f.idItem, *guardado, f.Precio, kPermisoAumentar, kPermisoReducir,
                                                  kConcepto, true, &db_);
}

// Quotes the prices with tax, unlike the permission checks, which compare the price held in the
// row.
QString AlmacenEdicionPrecio::DescripcionEvento(const Guardado& g) {
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  return QStringLiteral("Item: ") + g.fila.idItem + QStringLiteral(", Anterior: ") +
         FormatoValores::formatear(g.precioMasImpuestoInicial, mascara) + QStringLiteral(" Nuevo: ") +
         FormatoValores::formatear(g.precioMasImpuesto, mascara) + QStringLiteral(" Lista ") + g.fila.idLista;
}

// Keeps the code of the failed operation together with the database's message. The error is read
// before the rollback, which could replace it.
bool AlmacenEdicionPrecio::fallar(qint32 explicacion) {
  const QSqlError e = db_.UltimoError();
  explicacion_ = explicacion;
  error_ = RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
  if (error_.isEmpty()) error_ = e.text();
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

bool AlmacenEdicionPrecio::Guardar(const Guardado& g, bool* insertado) {
  explicacion_ = 0;
  error_.clear();
  // Depends on what the user set out to do and only chooses the failure code; whether a row was
  // really inserted is learnt from GuardarPrecio.
  const qint32 explicacion = g.agregar ? kErrorAgregar : kErrorActualizar;
  // Works on a copy, since the lot and the flags set below must not alter the caller's data.
  FilaPrecio f = g.fila;
  f.ItemCapaCodigo = capaDe(f);
  f.Fijo = true;
  f.escribirMargen = true;
  // A financing template set on the price stays with it.
  f.quitarFinanciamiento = false;
  if (!db_.vBeginTrans()) return fallar(explicacion);
  const AlmacenPrecios::Resultado r = AlmacenPrecios::GuardarPrecio(db_, f, false);
  if (r == AlmacenPrecios::Resultado::Fallido) return fallar(explicacion);
  // A card opened to add may find the row already there, so the change record follows the actual
  // result and not g.agregar.
  const bool nuevo = r == AlmacenPrecios::Resultado::Insertado;
  if (!TraqueoCambios::RegistrarCambio(db_, QStringLiteral("Precios"),
                                       nuevo ? TraqueoCambios::opAgregado : TraqueoCambios::opCambiado, false,
                                       f.idLista, f.idItem, f.idUnidad, 0, 0, 0))
    return fallar(explicacion);
  // The event commits or rolls back with the price it tells of.
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, kEvento, DescripcionEvento(g), 0, f.idItem, 0, &db_);
  // The result of RegistrarEvento is not looked at, so the transaction's state is checked before
  // the commit.
  if (db_.TransaccionFallida() || !db_.vCommitTrans(false)) return fallar(explicacion);
  // Set only after the commit; on failure the caller's variable is left untouched. The pointer may
  // be null.
  if (insertado) *insertado = nuevo;
  return true;
}
