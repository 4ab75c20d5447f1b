/*
 * Writes the lines of a sale, or of a customer's list when a customer id is given, as rows of
 * MovimientoInventario_A with their companion rows. AgregarRenglones guards the in-memory lines
 * and hands over to escribir, which removes the stored rows, inserts each line anew and uses the
 * new row id as the key for its components, variants, taxes, destinations and service data. The
 * removal log and the kitchen tickets follow once the rows exist. The steps share motivo_ for the
 * reason of a failure and costos_ for costs already read; no transaction is opened or closed here,
 * so the caller must do both.
 */
#include "almacen/GuardadoRenglones.h"

#include <algorithm>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "almacen/ResumenVariantes.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "patrones/Patrones.h"
#include "precios/CostosItem.h"
#include "texto/TablaCadenas.h"

namespace {

// The null carries a type so that integer and date columns are bound as nulls of their own kind;
// text is the default.
QVariant nulo(QMetaType::Type t = QMetaType::QString) { return QVariant(QMetaType(t)); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? nulo() : QVariant(t); }
QVariant logico(bool v) { return v ? 1 : 0; }
// Amounts are bound as text rather than as a double, so no binary rounding comes between the line
// and the column.
QVariant monto(const Monto& m) { return m.toStringFijo(); }
// A ticket number the kitchen gave; text that is not a number stores none.
QVariant numeroComanda(const QString& t) {
  // Blanks around the number are accepted: " 15 " is stored as 15, while an empty text or "A15" is
  // stored as null.
  bool ok = false;
  const qint32 n = t.trimmed().toInt(&ok);
  return ok && !t.trimmed().isEmpty() ? QVariant(n) : nulo(QMetaType::Int);
}

bool tieneOpciones(const LineaVenta& l) {
  for (const ComponenteCompuesto& c : l.Componentes)
    if (!c.Opcion.isEmpty()) return true;
  return false;
}

// One text a row: the statements are prepared once per connection.
const QString& sentenciaLinea() {
  // Built on the first call and then shared: the text stays identical from row to row, which is
  // what lets the connection reuse one prepared statement.
  static const QString s = [] {
    // The order here is a contract with the value list in insertarLinea, because values are
    // matched to columns by position alone. A column added here needs its value at the same place
    // there; the question marks follow from the number of columns.
    const QStringList columnas{
        "idCompania", "idSedeCompania", "Inv", "Tipo", "Fecha", "idVenta", "idCliente", "idItem", "idDeposito",
        "idUnidad", "ItemCapaCodigo", "idLista", "Cant", "TieneDescripcionPersonal", "DescripcionPersonal",
        "PrecioUnitario", "PrecioTotalNeto", "DescuentoUnitario", "DescuentoTotalNeto", "Impuesto",
        "AlicuotaImpuesto", "PrecioModificadoManual", "EsImportado", "Ext_FactorCambio", "Ext_Moneda",
        "Ext_PrecioModificadoManual", "Ext_PrecioUnitario", "Ext_PrecioTotalNeto", "Exento", "CostoUnitario",
        "CostoTotalNeto", "CostoCAPUnitario", "CostoCAPNeto", "PorcentajeCAP", "CostoUnitarioProm",
        "CostoTotalNetoProm", "Garantia", "Valido", "Anulado", "RequiereSeriales", "RequiereSerialesCompuesto",
        "DescuentoPrP", "ClaseI", "SaldoExistencia", "TieneSaldoExistencia", "CategoriaRenglon", "SoloLectura",
        "UtilizaBalanzaVenta", "ModoCantX1", "ModoCantY2", "ModoCantZ3", "ModoCantTexto", "idComanda",
        "idComandaAnulacion", "RequiereServidores", "ContieneInfoPresentacion", "InfoPresentacionUnidad",
        "InfoPresentacionPzas", "ContieneInfoBulto", "InfoBultoPzas", "InfoBultoTitulo", "Quitado", "QuitadoPor",
        "QuitadoFecha", "QuitadoDesde", "PorcentajeTip", "TieneOpcionesCompuesto", "SumarioOpcionesCompuesto",
        "TieneVariantes", "SumarioVariantes"};
    QStringList marcas;
    for (qsizetype i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO MovimientoInventario_A (") + columnas.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
  }();
  return s;
}

// The map is keyed by the id of the stored row. Rows without a seller of their own are left out,
// so a missing key later means there is nothing to carry over.
bool leerVendedores(clsDB& db, qint32 idVenta, QHash<qint32, QString>& vendedores) {
  return db
      .SentenciaReutilizableSilenciosa(QStringLiteral(
          "SELECT idMovimientoInventario, idVendedor FROM MovimientoInventario_A WHERE idVenta = ? AND idVendedor IS "
          "NOT NULL"))
      .Recorrer({idVenta}, [&](const QSqlQuery& q) { vendedores.insert(q.value(0).toInt(), q.value(1).toString()); });
}

}  // namespace

bool GuardadoRenglones::falla(const QString& que) {
  // The database's last error is read here, so this must be called right after the statement that
  // failed, before another one replaces the error. With no error text the reason is the sentence
  // alone. The constant false lets callers fail and return in one statement.
  const QString error = db_.UltimoError().text().trimmed();
  motivo_ = error.isEmpty() ? que : que + QStringLiteral(": ") + error;
  return false;
}

QString GuardadoRenglones::TextoMedidas(const LineaVenta& linea) {
  const DatosModoCantidad& m = linea.ModoCant;
  // Only lines measured by area have this text; the rest get an empty one, stored as null. With
  // measures that print as 1200 and 800 the result is "1200x800 mm".
  if (m.UtilizaBalanzaVenta != DatosModoCantidad::kModoArea) return {};
  return m.ModoCantX1.toString() + QStringLiteral("x") + m.ModoCantY2.toString() + QStringLiteral(" mm");
}

bool GuardadoRenglones::ImpuestoDeLaLinea(clsDB& db, const clsRenglonFactura& lineas, qint32 renglon,
                                          qint32 idMovimiento) {
  const LineaVenta& l = lineas.Linea(renglon);
  // The base is net of the discount: price 100, discount 10 and quantity 3 give 270. That amount
  // goes whole to one of two columns, so an exempt line stores Exento 270 and BaseImponible 0, and
  // a taxed line the reverse.
  const Monto base = (l.PrecioUnitario - l.DescuentoUnitario) * l.Cant;
  return db
      .SentenciaReutilizableSilenciosa(
          QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, "
                         "BaseImponible, Impuesto, Alicuota) VALUES (?, ?, ?, ?, ?, ?)"))
      .Ejecutar({idMovimiento, QString::number(l.ClaseI), monto(l.Exento ? base : Monto()),
                 monto(l.Exento ? Monto() : base), monto(l.Impuesto), monto(l.AlicuotaImpuesto)});
}

bool GuardadoRenglones::AgregarRenglones(clsRenglonFactura& lineas, qint32 idVenta, const QDateTime& fecha,
                                         const QString& idCliente, bool esDummy, bool cerrarCicloSeriales,
                                         bool& pendienteComanda) {
  motivo_.clear();
  // Costs are remembered for one save only; between two saves another station may have changed
  // them.
  costos_.clear();
  // A dummy call succeeds without writing rows and leaves pendienteComanda as the caller had it.
  if (esDummy) return true;
  // What the save changes in the lines (descriptions, removal data, the
  // log's written mark) is undone when it fails: the caller rolls back and
  // may try again with the lines as they were.
  const clsRenglonFactura antes = lineas;
  // Kept in a local so that the caller's flag changes only when the whole save succeeds.
  bool pendiente = false;
  if (!escribir(lineas, idVenta, fecha, idCliente, cerrarCicloSeriales, pendiente)) {
    // The index of the line that failed is what the caller shows.
    const qint32 error = lineas.ErrorRenglonCantidad;
    lineas = antes;
    lineas.ErrorRenglonCantidad = error;
    return false;
  }
  pendienteComanda = pendiente;
  return true;
}

// The order of the steps matters: sellers are read before the old rows go, each line is inserted
// before its companions because they need its id, and tickets come last. Every early return leaves
// the rows written so far in the transaction, to be undone by the caller's rollback.
bool GuardadoRenglones::escribir(clsRenglonFactura& lineas, qint32 idVenta, const QDateTime& fecha,
                                 const QString& idCliente, bool cerrarCicloSeriales, bool& pendiente) {
  if (VerificarIntegridadInfoCuotaServicios && !VerificarIntegridadInfoCuotaServicios(db_, lineas, motivo_))
    return false;
  // An empty customer id means the lines belong to a sale. Otherwise the rows are keyed to the
  // customer, and sellers, serials, layaways, service orders and the removal log are skipped.
  const bool esVenta = idCliente.isEmpty();
  if (lineas.Renglones() > 0) {
    if (AcomodarDescripcionesMultilinea && !AcomodarDescripcionesMultilinea(db_, lineas, motivo_)) return false;
    // The waiters the stored rows keep of their own (a line moved from
    // another waiter's account), by row: the rows written again keep them.
    QHash<qint32, QString> vendedores;
    // This has to come before the delete below, which takes the stored sellers with it. A new sale
    // has no stored rows to ask about.
    if (esVenta && !VentaNueva && !leerVendedores(db_, idVenta, vendedores))
      return falla(QStringLiteral("No se pudieron leer los vendedores de los renglones"));
    // Stored rows are replaced as a whole, not updated one by one, so every line gets a new row id
    // at each save.
    if (!(esVenta && VentaNueva) && !borrarGuardados(esVenta ? idVenta : 0)) return false;
    Patrones patrones(db_);
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
      LineaVenta& l = lineas.LineaEditable(i);
      // A removal that already has its user and station keeps its first signature through later
      // saves. If either is blank, user, date and station are set together, so that they describe
      // one event.
      if (l.Quitado && (l.QuitadoPor.isEmpty() || l.QuitadoDesde.isEmpty())) {
        l.QuitadoPor = ctx_.idUsuario;
        l.QuitadoFecha = fecha;
        l.QuitadoDesde = ctx_.idEstacion;
      }
      // One line is enough to set the flag, and it must have a kitchen destination. A line counts
      // when it was never sent, or when it is removed and has no annulment ticket yet.
      if (!pendiente && l.Comandera.Cantidad > 0 &&
          (l.idComanda.isEmpty() || (l.Quitado && l.idComandaAnulacion.isEmpty())))
        pendiente = true;
      qint32 id = 0;
      if (!insertarLinea(l, idVenta, fecha, idCliente, id)) {
        lineas.ErrorRenglonCantidad = i;
        return false;
      }
      // The line still holds the id of its former row, while id is the new one. If row 812 had
      // seller V3 and the line is now row 940, the lookup uses 812 and the update goes to 940. A
      // line never stored has no former id and is skipped.
      if (l.idMovimientoInventario > 0) {
        const auto v = vendedores.constFind(l.idMovimientoInventario);
        if (v != vendedores.constEnd() &&
            !db_.SentenciaReutilizableSilenciosa(
                    QStringLiteral("UPDATE MovimientoInventario_A SET idVendedor = ? WHERE idMovimientoInventario = ?"))
                 .Ejecutar({*v, id})) {
          lineas.ErrorRenglonCantidad = i;
          return falla(QStringLiteral("No se pudo guardar el vendedor del renglón %1").arg(i));
        }
      }
      // A new row has no cells to replace: only a line with a pattern
      // writes them.
      if (!l.Patron.idPatron.isEmpty() &&
          patrones.GuardarPatronMovimiento(id, l.Patron, DatosPatron{}, 1, false, db_) ==
              Patrones::GuardadoCeldas::Fallo) {
        lineas.ErrorRenglonCantidad = i;
        return falla(QStringLiteral("No se pudieron guardar las tallas del renglón %1").arg(i));
      }
      // A removed line keeps its own row but gets no components, variants, serials or taxes.
      if (!l.Quitado) {
        if (!guardarComponentes(l, id) || !guardarVariantes(l, id)) {
          lineas.ErrorRenglonCantidad = i;
          return false;
        }
        if (esVenta && (l.RequiereSeriales || l.RequiereSerialesCompuesto)) {
          // Without the serials' store a line that needs them cannot be
          // kept: its serials would be lost.
          if (!GuardarSeriales) {
            lineas.ErrorRenglonCantidad = i;
            motivo_ = QStringLiteral("El artículo %1 requiere seriales y el registro de seriales no está disponible "
                                     "en esta instalación.")
                          .arg(l.idItem);
            return false;
          }
          if (!GuardarSeriales(db_, lineas, i, id, cerrarCicloSeriales, idVenta, motivo_)) {
            lineas.ErrorRenglonCantidad = i;
            return false;
          }
        }
        // The hook replaces the built-in tax row rather than adding to it, so a hook that is set
        // must write all the taxes of the line itself.
        const bool impuestos =
            GuardarImpuestos ? GuardarImpuestos(db_, lineas, i, id) : ImpuestoDeLaLinea(db_, lineas, i, id);
        if (!impuestos) {
          lineas.ErrorRenglonCantidad = i;
          return falla(QStringLiteral("No se pudieron guardar los impuestos del renglón %1").arg(i));
        }
      }
      // Destinations are written for removed lines too: the ticket queries pick only rows that
      // have one, so without them a removed line would never reach an annulment ticket.
      if (!guardarComanderas(l, id) || (esVenta && !guardarApartado(lineas, l, id)) ||
          (esVenta && !guardarServicioCuota(lineas, l, id)) || (esVenta && !guardarServicioPendiente(l, id))) {
        lineas.ErrorRenglonCantidad = i;
        return false;
      }
    }
    lineas.SetEsHistorico(false);
  }
  // Outside the block for lines, so a sale left without lines still records what was removed from
  // it.
  if (esVenta && !GuardarRenglonesQuitadosOK(lineas, idVenta)) return false;
  // Runs after the rows and their destinations are stored, because tickets such as those of
  // ComandasGuardadoRenglones are worked out from the table and not from the lines in memory.
  if (pendiente && ComandasPendientes && !ComandasPendientes(db_, lineas, idVenta, motivo_)) return false;
  return true;
}

// Finding no rows to delete is a success; only a statement that fails stops the save.
bool GuardadoRenglones::borrarGuardados(qint32 idVenta) {
  // Every companion table keys its rows to the ledger row with a cascading
  // delete, so the lines take their companions with them.
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idVenta = ?"))
           .Ejecutar({idVenta}))
    return falla(TablaCadenas::zelVuzazir().texto(15001));
  return true;
}

// Fills one row from one line and hands back its id. Exactly one of idVenta and idCliente is
// stored, the other is null, which tells a sale's rows from those of a customer's list.
bool GuardadoRenglones::insertarLinea(const LineaVenta& l, qint32 idVenta, const QDateTime& fecha,
                                      const QString& idCliente, qint32& idMovimiento) {
  const bool esVenta = idCliente.isEmpty();
  // The flag is worked out again instead of copied, so a row never claims a presentation without
  // naming its unit; unit and pieces then follow the same flag.
  const bool presentacion = l.ContieneInfoPresentacion && !l.InfoPresentacionUnidad.isEmpty();
  // Options and variants of a removed line are dropped from its row as well, in step with
  // escribir, which stores no component or variant rows for it.
  const bool opciones = tieneOpciones(l) && !l.Quitado;
  const bool variantes = l.Variante.Cantidad > 0 && !l.Quitado;
  const QString resumenOpciones =
      opciones ? ResumenVariantes::Opciones(l, false).trimmed() : QString();
  const QString medidas = TextoMedidas(l).left(60);
  // Total costs are computed here as unit cost by quantity, so 2.50 by 4 stores 10, while the
  // price totals are taken from the line. Valido is set only for a sale when RenglonesValidos is
  // on, and Anulado always starts at 0. An unknown stock balance is stored as null, so that it
  // cannot be read as a balance of zero.
  const QVariantList v{
      ctx_.idCompania, ctx_.idSedeCompania, ctx_.Inv, 2, fecha.isValid() ? QVariant(fecha) : nulo(QMetaType::QDateTime),
      esVenta ? QVariant(idVenta) : nulo(QMetaType::Int), esVenta ? nulo() : QVariant(idCliente), l.idItem,
      textoONulo(l.idDeposito), l.idUnidad.isEmpty() ? QStringLiteral("DEF") : l.idUnidad, textoONulo(l.ItemCapaCodigo),
      textoONulo(l.idLista), monto(l.Cant), logico(l.TieneDescripcionPersonal),
      l.TieneDescripcionPersonal ? QVariant(l.Descripcion) : nulo(), monto(l.PrecioUnitario), monto(l.PrecioTotalNeto),
      monto(l.DescuentoUnitario), monto(l.DescuentoTotalNeto), monto(l.Impuesto), monto(l.AlicuotaImpuesto),
      logico(l.PrecioModificadoManual), logico(l.EsImportado), monto(l.Ext_FactorCambio), textoONulo(l.Ext_Moneda),
      logico(l.Ext_PrecioModificadoManual), monto(l.Ext_PrecioUnitario), monto(l.Ext_PrecioTotalNeto),
      logico(l.Exento), monto(l.CostoUnitario), monto(l.CostoUnitario * l.Cant), monto(l.CostoCAPUnitario),
      monto(l.CostoCAPUnitario * l.Cant), monto(l.PorcentajeCAP), monto(l.CostoUnitarioProm),
      monto(l.CostoUnitarioProm * l.Cant), l.Garantia, logico(esVenta && RenglonesValidos), logico(false),
      logico(l.RequiereSeriales),
      logico(l.RequiereSerialesCompuesto), monto(l.DescuentoPrP), l.ClaseI,
      l.TieneSaldoExistencia ? monto(l.SaldoExistencia) : nulo(), logico(l.TieneSaldoExistencia),
      textoONulo(l.CategoriaRenglon), logico(l.SoloLectura), l.ModoCant.UtilizaBalanzaVenta,
      monto(l.ModoCant.ModoCantX1), monto(l.ModoCant.ModoCantY2), monto(l.ModoCant.ModoCantZ3), textoONulo(medidas),
      numeroComanda(l.idComanda), numeroComanda(l.idComandaAnulacion), logico(l.RequiereServidores),
      logico(presentacion), presentacion ? QVariant(l.InfoPresentacionUnidad) : nulo(),
      presentacion ? monto(l.InfoPresentacionPzas) : monto(Monto()), logico(l.InfoBulto.ContieneInfoBulto),
      l.InfoBulto.ContieneInfoBulto ? l.InfoBulto.InfoBultoPzas : 0,
      l.InfoBulto.ContieneInfoBulto ? textoONulo(l.InfoBulto.InfoBultoTitulo.left(20)) : nulo(), logico(l.Quitado),
      l.Quitado ? textoONulo(l.QuitadoPor) : nulo(),
      l.Quitado && l.QuitadoFecha.isValid() ? QVariant(l.QuitadoFecha) : nulo(QMetaType::QDateTime),
      l.Quitado ? textoONulo(l.QuitadoDesde) : nulo(), l.TienePorcentajeTip ? monto(l.PorcentajeTip) : nulo(),
      logico(opciones), opciones ? textoONulo(resumenOpciones) : nulo(), logico(variantes),
      variantes ? textoONulo(ResumenVariantes::Renglon(l)) : nulo()};
  clsSentenciaPreparada& ins = db_.SentenciaReutilizableSilenciosa(sentenciaLinea());
  if (!ins.Ejecutar(v)) return falla(QStringLiteral("No se pudo guardar el renglón del artículo ") + l.idItem);
  // Read at once, before another insert on the same connection can change it; all the companion
  // rows of the line are keyed by this value.
  idMovimiento = static_cast<qint32>(db_.UltimoIdInsertado());
  return true;
}

// Links the row to the layaway it came from. The quantity stored is the one of the loaded layaway,
// not the line's, so the two may differ when the line was edited.
bool GuardadoRenglones::guardarApartado(const clsRenglonFactura& lineas, const LineaVenta& l, qint32 idMovimiento) {
  if (l.idApartado == 0) return true;
  const auto& cargados = lineas.ApartadosCargados();
  const auto c = std::find_if(cargados.begin(), cargados.end(), [&](const auto& a) { return a.id == l.idApartado; });
  // A line whose row is no longer among the loaded ones sells nothing of
  // the layaway at its posting: there is nothing to keep.
  if (c == cargados.end() || lineas.ClienteApartado().isEmpty()) return true;
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("INSERT INTO MovimientoInventario_A_Apartado (idMovimientoInventario, idApartado, "
                             "CantApartado, idClienteApartado) VALUES (?, ?, ?, ?)"))
           .Ejecutar({idMovimiento, l.idApartado, monto(c->cant), lineas.ClienteApartado()}))
    return falla(QStringLiteral("No se pudo guardar el apartado del renglón del artículo ") + l.idItem);
  return true;
}

// Links the row to a service order, either the one the line was loaded from or the one made for a
// service of this sale. A line without an order or without a detail of it stores nothing and still
// succeeds.
bool GuardadoRenglones::guardarServicioCuota(const clsRenglonFactura& lineas, const LineaVenta& l,
                                              qint32 idMovimiento) {
  InfoCuotaServicio propia;
  bool entera = false;
  if (l.InfoCuota.idOrden <= 0) {
    // A service line of the sale itself: the order its posting made.
    if (l.IndiceServicio > 0 && OrdenServicioPropia) propia = OrdenServicioPropia(l.IndiceServicio);
  } else {
    const auto& enteras = lineas.OrdenesServicioCargadas();
    // Tells a line that came with a whole order from one that came alone, by looking for its order
    // among those loaded entire. An order made by this sale leaves the mark at 0.
    entera = std::any_of(enteras.begin(), enteras.end(),
                         [&](const OrdenServicioCargada& o) { return o.idOrden == l.InfoCuota.idOrden; });
  }
  // This is a reference to one of two objects, so propia is declared at the top of the method to
  // outlive it.
  const InfoCuotaServicio& c = l.InfoCuota.idOrden > 0 ? l.InfoCuota : propia;
  if (c.idOrden <= 0 || c.Linea.idOrdenServicioDetalle <= 0) return true;
  // Inside this method the name hides the helper of the same name above; this one also cuts the
  // text, so a customer id of 25 characters keeps its first 20.
  const auto textoONulo = [](const QString& t, int ancho) {
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.left(ancho));
  };
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("INSERT INTO MovimientoInventario_A_ServicioCuota (idMovimientoInventario, idOrden, "
                             "idOrdenServicioDetalle, idCuota, idClienteOrden, idPaciente, OrdenEntera) VALUES (?, ?, "
                             "?, ?, ?, ?, ?)"))
           .Ejecutar({idMovimiento, c.idOrden, c.Linea.idOrdenServicioDetalle, c.idCuota,
                      textoONulo(c.idCliente, 20), textoONulo(c.idPaciente, 60), entera ? 1 : 0}))
    return falla(QStringLiteral("No se pudo guardar la orden de servicios del renglón del artículo ") + l.idItem);
  return true;
}

// Keeps the data of a service that has still to be made, as text supplied by the hook. Without the
// hook, for a removed line, for one that is no service, or when the text is empty, there is
// nothing to store and the save goes on.
bool GuardadoRenglones::guardarServicioPendiente(const LineaVenta& l, qint32 idMovimiento) {
  if (!ServicioPendiente || l.Quitado || l.IndiceServicio <= 0) return true;
  const QString datos = ServicioPendiente(l.IndiceServicio);
  if (datos.isEmpty()) return true;
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("INSERT INTO MovimientoInventario_A_ServicioPendiente (idMovimientoInventario, Datos) "
                             "VALUES (?, ?)"))
           .Ejecutar({idMovimiento, datos}))
    return falla(QStringLiteral("No se pudo guardar el servicio del renglón del artículo ") + l.idItem);
  return true;
}

bool GuardadoRenglones::guardarComponentes(const LineaVenta& l, qint32 idMovimiento) {
  if (l.Componentes.empty()) return true;
  clsSentenciaPreparada& ins = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, idUnidad, "
                     "Cant, Inv, ItemCapaCodigo, Opcion, CostoUnitario, Ext_CostoUnitario, TieneSaldoExistencia, "
                     "SaldoExistencia) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // Each component is stored with its cost at the moment of the save, taken from the cost record
  // of its lot in the context's inventory; a component without a lot uses lot DEF.
  CostosItem costos(db_);
  for (const ComponenteCompuesto& c : l.Componentes) {
    const QString lote = c.ItemCapaCodigo.isEmpty() ? QStringLiteral("DEF") : c.ItemCapaCodigo;
    // A lot's cost cannot change inside the save's transaction: each one
    // is read once however many lines carry it.
    const QString clave = c.idItem + QChar(u'\x1f') + lote;
    // The separator in the key keeps pairs apart that would otherwise join into the same text,
    // such as item A with lot BC and item AB with lot C.
    auto it = costos_.constFind(clave);
    if (it == costos_.constEnd()) {
      CostoLeido leido;
      leido.registro.idItem = c.idItem;
      leido.registro.Capa = lote;
      leido.registro.Inventario = ctx_.Inv;
      // A component without a cost record leaves the sale at cost 0.
      leido.hay = costos.CostoItem(leido.registro);
      // A failed lookup is remembered too, so a component without a cost record is not searched
      // again for each line that carries it.
      it = costos_.insert(clave, leido);
    }
    const RegistroCosto& r = it->registro;
    const bool conCosto = it->hay;
    // The lot stored is the one in the record after the lookup, so that lot and cost belong
    // together. Without a record, or with a blank lot in it, DEF is stored.
    const QString capa = conCosto && !r.Capa.isEmpty() ? r.Capa : QStringLiteral("DEF");
    if (!ins.Ejecutar({idMovimiento, c.idItem, c.idUnidad.isEmpty() ? QStringLiteral("DEF") : c.idUnidad,
                       monto(c.Cant), ctx_.Inv, capa, textoONulo(c.Opcion),
                       monto(conCosto ? r.CostoActual : Monto()), monto(conCosto ? r.CostoCIF : Monto()),
                       logico(c.TieneSaldoExistencia), c.TieneSaldoExistencia ? monto(c.SaldoExistencia) : nulo()}))
      return falla(QStringLiteral("No se pudieron guardar los componentes del artículo ") + l.idItem);
  }
  return true;
}

bool GuardadoRenglones::guardarVariantes(const LineaVenta& l, qint32 idMovimiento) {
  clsSentenciaPreparada& ins = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden, Descripcion) "
                     "VALUES (?, ?, ?)"));
  // Bounded by both the count and the list, so a count larger than the list cannot read past its
  // end. Orden starts at 1 while the list starts at 0.
  for (qint32 i = 1; i <= l.Variante.Cantidad && i <= l.Variante.Lista.size(); ++i)
    if (!ins.Ejecutar({idMovimiento, i, textoONulo(l.Variante.Lista.at(i - 1))}))
      return falla(QStringLiteral("No se pudieron guardar las variantes del artículo ") + l.idItem);
  return true;
}

bool GuardadoRenglones::guardarComanderas(const LineaVenta& l, qint32 idMovimiento) {
  clsSentenciaPreparada& ins = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                     "VALUES (?, ?)"));
  // The same double bound as for the variants; a line with no destination writes no rows and is
  // left out of the kitchen tickets.
  for (qint32 i = 1; i <= l.Comandera.Cantidad && i <= l.Comandera.Lista.size(); ++i)
    if (!ins.Ejecutar({idMovimiento, textoONulo(l.Comandera.Lista.at(i - 1))}))
      return falla(QStringLiteral("No se pudieron guardar las áreas de comanda del artículo ") + l.idItem);
  return true;
}

// Appends to the log only the removals not written by an earlier save. With five entries in memory
// and three already written, it starts at index 3 and inserts two; with nothing new it returns
// before preparing a statement.
bool GuardadoRenglones::GuardarRenglonesQuitadosOK(clsRenglonFactura& lineas, qint32 idVenta) {
  const auto& log = lineas.RenglonesQuitados();
  const qint32 desde = lineas.RenglonesQuitadosGuardados();
  if (desde >= static_cast<qint32>(log.size())) return true;
  clsSentenciaPreparada& ins = db_.SentenciaReutilizableSilenciosa(
      QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta, idEstacion, idUsuario, AutorizadoPor, idRazon, "
                     "Comentarios, idItem, idUnidad, Cant, PrecioTotal, EsAnulacion) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (size_t k = static_cast<size_t>(desde); k < log.size(); ++k) {
    const RenglonQuitadoVenta& r = log[k];
    if (!ins.Ejecutar({idVenta, textoONulo(ctx_.idEstacion), textoONulo(ctx_.idUsuario), textoONulo(r.AutorizadoPor),
                       r.idRazon, textoONulo(r.Comentarios), textoONulo(r.idItem), textoONulo(r.idUnidad),
                       monto(r.Cant), monto(r.PrecioTotal), logico(r.RenglonAnulado != 0)}))
      return falla(QStringLiteral("No se pudo guardar el registro de renglones quitados"));
  }
  // The mark moves only after all entries are in. If a later step of the save fails,
  // AgregarRenglones restores the lines with the old mark, so the entries are written again on the
  // next attempt.
  lineas.MarcarRenglonesQuitadosGuardados(static_cast<qint32>(log.size()));
  return true;
}

// Changes the state of all the rows of a sale at once, without touching the lines in memory.
bool GuardadoRenglones::EstablecerEstado(qint32 idVenta, bool valido, bool anulado) {
  motivo_.clear();
  // Annulling sets both columns. Otherwise Anulado is left out of the statement, so a call with
  // anulado false never clears an earlier annulment. The values below must follow the order of the
  // marks in the text chosen here.
  const QString sql = anulado ? QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ?, Anulado = ? WHERE idVenta = ?")
                              : QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ? WHERE idVenta = ?");
  const QVariantList v = anulado ? QVariantList{logico(valido), logico(true), idVenta} : QVariantList{logico(valido), idVenta};
  if (!db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(v))
    return falla(QStringLiteral("No se pudo establecer el estado de los renglones de la venta"));
  return true;
}
