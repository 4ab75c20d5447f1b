/*
 * Sets one price of an item in several inventories and gathers what the user can choose from. Leer
 * fills Datos, which then goes with the user's Solicitud to Precios and Aplicar, so the exemption,
 * tax class and exchange factor applied are those read at that moment. Aplicar computes the
 * prices, compares them with the stored ones to learn which rights to ask for, and then writes
 * prices, costs, events and pending marks inside one transaction on db_. When the database stops
 * it, fallar fills error_ and undoes a transaction still open.
 */
#include "precios/PrecioVariosInventarios.h"

#include <QSet>
#include <QSqlError>

#include <optional>

#include "RestriccionesSQL.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"
#include "campos/AjustesCampos.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/AlmacenPrecios.h"
#include "precios/PermisoCambioMonto.h"
#include "stock/UnidadesInventario.h"

namespace {

// The lot under which Aplicar reads, compares and writes the price. Prices stored under other lots
// play no part in deciding between a rise and a reduction.
const QString kCapa = QStringLiteral("DEF");
const QString kConcepto = QStringLiteral("Precio de Venta");
const QString kDescripcionPredeterminada = QStringLiteral("PREDETERMINADO");

// Returns the first column of the result as text. A failed query gives an empty list, as one
// without rows does, so Leer goes on in both cases.
QStringList columna(clsDB& db, const QString& sql, const QVariantList& valores) {
  QStringList r;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}

}  // namespace

// Starts from an empty Datos, so nothing of a previous item remains. On false, d may already hold
// the units, lists and inventories read before the failure, so the result has to be checked before
// d is used.
bool PrecioVariosInventarios::Leer(const QString& idItem, Datos& d) {
  d = Datos();
  d.unidades = columna(db_, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY idUnidad"),
                       {idItem});
  d.listas = columna(db_, QStringLiteral("SELECT idLista FROM ListaDePrecios ORDER BY Orden, idLista"), {});
  // Each inventory once, marked when any point of its branches has the
  // item waiting to be sent.
  const bool hayMarcas = db_.ExisteTabla(QStringLiteral("ItemModificadoPunto"));
  // The subquery holds the statement's only parameter. Without the table a literal 0 takes its
  // place, and the value list passed below must then be empty to match.
  const QString marca =
      hayMarcas ? QStringLiteral("(SELECT COUNT(*) FROM CompaniasSede CS INNER JOIN Puntos P ON (P.idCompania = "
                                 "CS.idCompania AND P.idSedeCompania = CS.idCompaniaSede) INNER JOIN "
                                 "ItemModificadoPunto M ON (M.idPunto = P.idPunto AND M.idItem = ?) WHERE CS.Inv = "
                                 "I.idInventario)")
                : QStringLiteral("0");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idInventario, I.Descripcion, ") + marca +
                            QStringLiteral(" AS Marcas FROM Inventarios I WHERE EXISTS (SELECT 1 FROM CompaniasSede "
                                           "S WHERE S.Inv = I.idInventario) ORDER BY I.idInventario"),
                        hayMarcas ? QVariantList{idItem} : QVariantList{}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Inventario inv;
    inv.codigo = rs.Texto(QStringLiteral("idInventario"));
    const QString descripcion = rs.Texto(QStringLiteral("Descripcion"));
    // Inventories left with the built-in description would all read alike in the window, so the
    // code tells them apart.
    inv.texto = descripcion.isEmpty() || descripcion == kDescripcionPredeterminada ? inv.codigo : descripcion;
    inv.marcado = rs.Entero(QStringLiteral("Marcas")) > 0;
    d.inventarios << inv;
  }
  clsRecordset item;
  if (!db_.AbrirRsParam(item, QStringLiteral("SELECT Exento, ClaseI, FactorCambioUtilizado FROM Items WHERE idItem = ?"),
                        {idItem}, {.soloAvance = true, .avisarError = false}) ||
      item.Eof())
    return false;
  d.exento = item.Entero(QStringLiteral("Exento")) == 1;
  d.claseI = item.Entero(QStringLiteral("ClaseI"));
  d.factorCambio = item.MontoCampo(QStringLiteral("FactorCambioUtilizado"));
  return true;
}

Monto PrecioVariosInventarios::SugerirCosto(const QString& idItem, const QString& idUnidad) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT MAX(CostoActual) FROM ItemsUnidadesInv WHERE idItem = ? AND idUnidad = ?"),
                        {idItem, idUnidad}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return Monto();
  // MAX without matching rows still returns one row, holding NULL, so a unit without costs gets
  // past the Eof test and is settled here.
  return Monto::desdeVariant(rs.Valor(0)).value_or(Monto());
}

// One point in a free zone is enough: the whole inventory is then priced as exempt, whatever its
// other points are.
bool PrecioVariosInventarios::PuntoExento(const QString& inventario) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT P.idPunto FROM CompaniasSede CS INNER JOIN Puntos P ON (P.idCompania = "
                                         "CS.idCompania AND P.idSedeCompania = CS.idCompaniaSede) WHERE CS.Inv = ? "
                                         "AND P.PtoEstaEnZonaLibre = 1"),
                          {inventario}, {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

// Works out the net price and its foreign equivalent per inventory without writing anything. For
// an exempt item with a price of -120 and a factor of 40, the sign is dropped, the net price stays
// 120 and the foreign price is 3.
QList<PrecioVariosInventarios::PrecioInventario> PrecioVariosInventarios::Precios(const Solicitud& s, const Datos& d) {
  QList<PrecioInventario> r;
  const Monto bruto = s.precioConImpuesto.absoluto().value_or(Monto());
  // A factor of 0 means no conversion here; using 1 also keeps the division below from dividing by
  // zero.
  const Monto factor = d.factorCambio.esCero() ? Monto(1) : d.factorCambio;
  // Read at the first inventory that is not exempt and kept for the rest, as the rate depends on
  // the item's class and not on the inventory. When all of them are exempt it is not read.
  std::optional<TasaImpuesto> alicuota;
  QSet<QString> vistos;
  for (const QString& inv : s.inventarios) {
    // Inventories A, B, A give prices for A and B, in the order first seen. A repeated one would
    // otherwise be written and logged twice by Aplicar.
    if (vistos.contains(inv)) continue;
    vistos.insert(inv);
    PrecioInventario p;
    p.inventario = inv;
    // An exempt item settles it without a query; the points are looked up just for taxed items.
    p.exento = d.exento || PuntoExento(inv);
    if (p.exento) {
      p.precio = bruto;
    } else {
      if (!alicuota) alicuota = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(d.claseI, db_);
      p.precio = alicuota->sinImpuesto(bruto).value_or(Monto());
    }
    p.precioExt = p.precio.dividir(factor).value_or(Monto());
    r << p;
  }
  return r;
}

// Returns false so that Aplicar can leave with it in one step. The error is read first, since the
// rollback is itself a database operation that could replace it. The level test lets it serve
// failures before the transaction begins as well as inside it.
bool PrecioVariosInventarios::fallar() {
  const QSqlError e = db_.UltimoError();
  error_ = RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(e, db_.Sintaxis().SintaxisSQL() == esSQL_MySQL));
  if (error_.isEmpty()) error_ = e.text();
  if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  return false;
}

// Makes sure the lot's row exists before the price and cost are written, because the cost update
// in Aplicar changes rows but does not create them. The insert copies the unit's row of
// ItemsUnidadesInv, so that row has to exist first, and NOT EXISTS makes a repeated call harmless.
bool PrecioVariosInventarios::prepararCapa(const QString& inventario, const QString& idItem, const QString& idUnidad) {
  QString inv = inventario;
  if (!UnidadesInventario(db_).CompletarUnidadesInv(idItem, inv)) return false;
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) SELECT Inv, idItem, "
                     "idUnidad, ? FROM ItemsUnidadesInv U WHERE Inv = ? AND idItem = ? AND idUnidad = ? AND NOT "
                     "EXISTS (SELECT 1 FROM ItemsUnidadesInvCapas C WHERE C.Inv = U.Inv AND C.idItem = U.idItem AND "
                     "C.idUnidad = U.idUnidad AND C.ItemCapaCodigo = ?)"),
      nullptr, {kCapa, inventario, idItem, idUnidad, kCapa}, {.avisarError = false});
}

// Works in three stages: compare, ask for rights, write. A false result with an empty Error()
// means there was no inventory to write or a right was refused, and not a database failure.
bool PrecioVariosInventarios::Aplicar(const Solicitud& s, const Datos& d) {
  error_.clear();
  const QList<PrecioInventario> precios = Precios(s, d);
  if (precios.isEmpty()) return false;

  // What each inventory holds now, to know which rights the change needs.
  struct Cambio {
    PrecioInventario p;
    std::optional<Monto> anterior;
  };
  QList<Cambio> cambios;
  bool aumenta = false, reduce = false;
  for (const PrecioInventario& p : precios) {
    Cambio c{p, std::nullopt};
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Precio FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND "
                                         "idUnidad = ? AND ItemCapaCodigo = ?"),
                          {p.inventario, s.idLista, s.idItem, s.idUnidad, kCapa}, {.soloAvance = true, .avisarError = false}))
      return fallar();
    if (!rs.Eof()) c.anterior = rs.MontoCampo(QStringLiteral("Precio"));
    // A price not stored yet counts as 0, so setting 12 where there was none is a rise and needs
    // that right.
    const Monto antes = c.anterior.value_or(Monto());
    // Prices that count as equal under this minimum ask for no right and leave no event, though
    // the row is still written. Both flags can be set in one run: a new price of 12 raises an
    // inventory at 10 and lowers one at 15.
    if (!PermisoCambioMonto::IgualMonto(antes, p.precio, PermisoCambioMonto::kMinimoPredeterminado)) {
      if (p.precio < antes) reduce = true;
      else aumenta = true;
    }
    cambios << c;
  }
  // Each right once, before anything is locked; a supervisor may grant it.
  QString autorizaAumento, autorizaReduccion;
  const auto pedir = [&](qint32 permiso, const QString& prefijo, QString& autorizadoPor) {
    if (Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), true, false, &autorizadoPor)) {
      // The name is kept just when someone other than the current user gave the right, and it goes
      // later into the event. An empty name means the user held it.
      if (autorizadoPor.compare(UsuarioActual::nombre(), Qt::CaseInsensitive) == 0) autorizadoPor.clear();
      return true;
    }
    ServicioMensajes::MsgBox(prefijo + kConcepto, vb::Exclamation, TextosFichas::producto());
    return false;
  };
  if (aumenta && !pedir(kPermisoAumentar, QStringLiteral("No tiene permiso para aumentar "), autorizaAumento))
    return false;
  if (reduce && !pedir(kPermisoReducir, QStringLiteral("No tiene permiso para reducir "), autorizaReduccion))
    return false;

  const QDate hoy = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  const bool escribirCosto = s.actualizarCosto && s.costo > Monto();
  if (!db_.vBeginTrans()) return fallar();
  for (const Cambio& c : cambios) {
    const PrecioInventario& p = c.p;
    if (!prepararCapa(p.inventario, s.idItem, s.idUnidad)) return fallar();
    FilaPrecio f;
    f.Inv = p.inventario;
    f.idLista = s.idLista;
    f.idItem = s.idItem;
    f.idUnidad = s.idUnidad;
    f.ItemCapaCodigo = kCapa;
    f.Precio = p.precio;
    f.PrecioExt = p.precioExt;
    f.Exento = p.exento;
    f.Fijo = true;
    f.FechaAjuste = hoy;
    f.idUsuario = UsuarioActual::nombre();
    f.escribirMargen = true;  // set without a margin: Null
    if (AlmacenPrecios::GuardarPrecio(db_, f, false) == AlmacenPrecios::Resultado::Fallido) return fallar();
    const Monto antes = c.anterior.value_or(Monto());
    // The same test as in the comparison above, so an event is written exactly for the changes
    // whose right was asked for.
    if (!PermisoCambioMonto::IgualMonto(antes, p.precio, PermisoCambioMonto::kMinimoPredeterminado)) {
      const bool reduccion = p.precio < antes;
      Servicio<ServiciosSeguridad>()->RegistrarEvento(
          reduccion ? kEventoReduccion : kEventoAumento, QStringLiteral("MRED"),
          (reduccion ? QStringLiteral("Reducción de ") : QStringLiteral("Aumento de ")) + kConcepto +
              QStringLiteral(": Item: ") + s.idItem + QStringLiteral(", Inventario: ") + p.inventario +
              QStringLiteral(", Anterior: ") + FormatoValores::formatear(antes, mascara) +
              QStringLiteral(", Nuevo: ") + FormatoValores::formatear(p.precio, mascara),
          0, s.idItem, 0, &db_, reduccion ? autorizaReduccion : autorizaAumento);
    }
    if (escribirCosto) {
      const QVariant costo = QVariant::fromValue(s.costo);
      // The old cost is saved before the new one is set, and the order matters: MySQL evaluates
      // the assignments from left to right, so swapping them would store the new cost in both
      // columns. The lot's row and the unit's row are updated together to keep both costs in step.
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoAnterior = CostoActual, "
                                               "CostoActual = ? WHERE Inv = ? AND idItem = ? AND idUnidad = ? AND "
                                               "ItemCapaCodigo = ?"),
                                nullptr, {costo, p.inventario, s.idItem, s.idUnidad, kCapa}, {.avisarError = false}) ||
          !db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoAnterior = CostoActual, "
                                               "CostoActual = ? WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
                                nullptr, {costo, p.inventario, s.idItem, s.idUnidad}, {.avisarError = false}))
        return fallar();
    }
  }
  // The web points send the new prices on: every point of a branch that
  // works on one of these inventories gets the item marked.
  if (db_.ExisteTabla(QStringLiteral("ItemModificadoPunto"))) {
    // Still inside the transaction, so the marks vanish with the prices if anything fails. NOT
    // EXISTS keeps a point where the item already waits from getting a second row.
    for (const Cambio& c : cambios)
      if (!db_.EjecutarSQLParam(
              QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto) SELECT ?, P.idPunto FROM "
                             "CompaniasSede CS INNER JOIN Puntos P ON (P.idCompania = CS.idCompania AND "
                             "P.idSedeCompania = CS.idCompaniaSede) WHERE CS.Inv = ? AND NOT EXISTS (SELECT 1 FROM "
                             "ItemModificadoPunto M WHERE M.idItem = ? AND M.idPunto = P.idPunto)"),
              nullptr, {s.idItem, c.p.inventario, s.idItem}, {.avisarError = false}))
        return fallar();
  }
  // A transaction already marked as failed is not committed; it goes straight to the rollback in
  // fallar.
  if (db_.TransaccionFallida() || !db_.vCommitTrans(false)) return fallar();
  return true;
}
