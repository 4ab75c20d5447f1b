// Saving and opening a restaurant sale of 100 lines, on SQLite and on
// MariaDB: every line with its kitchen area and tax row, one in four with
// two variants, one in ten a composite with two components. The save
// (inside the posting's transaction, rolled back after each round so every
// round replaces the same stored sale) is measured against the least SQL
// that stores the same rows and columns: one DELETE of the old lines and one
// prepared INSERT per row (it reads no component cost, which the save does). The load against one SELECT per table read into plain
// records. Goals: the save within 1.5 times its baseline, the load within
// 2 times.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <memory>
#include <vector>

#include "almacen/CargaRenglones.h"
#include "almacen/GuardadoRenglones.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

namespace {

// Sets the size of the sale on both sides: venta() builds this many lines and the two loads fail
// unless they read this many back. llenar inserts one item more than this.
constexpr int kLineas = 100;
// Has to stay equal to the idVenta written as a literal 1 in llenar's INSERT into Ventas, since
// the saves and loads look the sale up by it.
constexpr int kVenta = 1;

// The parse result is dereferenced unchecked, so pass only literals that are valid amounts in
// invariant notation, with a point for decimals.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Pads to three digits, so 7 gives PLATO007 and 101 gives PLATO101. The lines and the rows of
// Items both take their codes from here, which is what lets the load's join find each description.
QString item(int n) { return QStringLiteral("PLATO%1").arg(n, 3, 10, QLatin1Char('0')); }

LineaVenta lineaN(int n) {
  LineaVenta l;
  l.idItem = item(n);
  l.Descripcion = QStringLiteral("PLATO NUMERO %1").arg(n);
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Ext_FactorCambio = Monto(1);
  l.Cant = Monto(1 + n % 3);
  l.PrecioUnitario = M("12.5");
  l.CostoUnitario = M("4.25");
  // Comes after the quantity, price and cost are set: nothing else here fills the net totals,
  // which guardarMinimo later binds from the line.
  l.CalcularTotales();
  // Odd lines go to COCINA and even ones to BARRA. A new area name here also needs its row in
  // AreasComanda, which llenar inserts by hand.
  l.Comandera.Agregar(n % 2 ? QStringLiteral("COCINA") : QStringLiteral("BARRA"));
  // True for 25 of the 100 lines, which makes 50 variant rows.
  if (n % 4 == 0) {
    l.Variante.Agregar(QStringLiteral("SIN CEBOLLA"));
    l.Variante.Agregar(QStringLiteral("TERMINO MEDIO"));
  }
  if (n % 10 == 0) {
    l.Componentes = {ComponenteCompuesto{item(n + 1), Monto(1), QStringLiteral("DEF"), QString(), Monto(),
                                         QStringLiteral("DEF"), false, Monto()},
                     ComponenteCompuesto{item(n + 1), Monto(1), QStringLiteral("DEF"), QStringLiteral("EXTRA"),
                                         Monto(), QStringLiteral("DEF"), false, Monto()}};
    // Kept by hand beside the list, so it must change together with the number of components
    // above.
    l.NumeroComponentes = 2;
  }
  return l;
}

// Builds the lines through AgregarLinea instead of the full entry, so no database or entry data is
// needed. The three rates are the ones cargar gives its own collection.
std::unique_ptr<clsRenglonFactura> venta() {
  auto r = std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  // The merge request, passed as false. Item codes also differ from line to line, so the
  // collection keeps kLineas separate lines.
  bool no = false;
  for (int n = 1; n <= kLineas; ++n) r->AgregarLinea(lineaN(n), no);
  return r;
}

// Stops the whole program on a failed statement, because timings over a half-filled database would
// mean nothing. The statement's own error notice is switched off and the SQL text is handed to
// Abortar instead.
void ejecutar(clsDB& db, const QString& sql) {
  if (!db.EjecutarSQL(sql, nullptr, {.avisarError = false})) BancoDosMotores::Abortar(qPrintable(sql), db);
}

// Fills in order of dependence: items, areas and the sale header first, then the lines that name
// them. The lines are stored by the same GuardadoRenglones that guardar times, so the loads read
// what a real save writes.
void llenar(clsDB& db) {
  // Goes one past kLineas because the components of the last line use the item after it.
  for (int n = 1; n <= kLineas + 1; ++n)
    ejecutar(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('%1', 'PLATO "
                                "NUMERO %2', 'DEF')")
                     .arg(item(n))
                     .arg(n));
  ejecutar(db, QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
  ejecutar(db, QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('BARRA')"));
  ejecutar(db, QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, idUsuario, idCompania, idSedeCompania) "
                              "VALUES (1, 'DEF', 'DEF', 'DEF', 'DEF')"));
  auto lineas = venta();
  GuardadoRenglones g(db, {});
  bool p = false;
  // This is the one save that is committed; the timed saves roll back. It leaves the lines that
  // every timed save replaces and every load reads. The chain stops at the first step that fails,
  // so nothing is committed after a failed save.
  if (!db.vBeginTrans() ||
      !g.AgregarRenglones(*lineas, kVenta, QDateTime::currentDateTime(), QString(), false, false, p) ||
      !db.vCommitTrans())
    BancoDosMotores::Abortar("the first save", db);
  // Runs after the commit so the statistics count the rows just stored. MariaDB needs the tables
  // named, and its ANALYZE TABLE commits implicitly, so it could not sit inside the transaction;
  // SQLite's bare ANALYZE covers the whole database.
  ejecutar(db, db.SintaxisSQL() == esSQL_MySQL
                   ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, MovimientoInventario_A_Variantes, "
                                    "MovimientoInventario_A_ComanderasDestino, MovimientoInventario_Impuestos_A, "
                                    "MovimientoInventario_CompuestoDetalle_A")
                   : QStringLiteral("ANALYZE"));
}

// The save as the posting runs it.
void guardar(benchmark::State& state, clsDB* db) {
  // The sale and the saver are built once, outside the timed loop, so a round costs only the
  // transaction and the save.
  auto lineas = venta();
  GuardadoRenglones g(*db, {});
  for (auto _ : state) {
    bool p = false;
    if (!db->vBeginTrans() ||
        !g.AgregarRenglones(*lineas, kVenta, QDateTime::currentDateTime(), QString(), false, false, p)) {
      // SkipWithError only marks the run as failed; the loop has to be left explicitly.
      state.SkipWithError(qPrintable(g.Motivo()));
      break;
    }
    // Brings back the committed lines, so the next round again has 100 old lines to replace. It is
    // timed, as it is in guardarMinimo, and so weighs on both sides of the comparison.
    db->vRollBackTrans();
  }
}

// The same rows with nothing but prepared statements.
void guardarMinimo(benchmark::State& state, clsDB* db) {
  // One round is a DELETE and 370 single-row INSERTs: 100 lines, 100 tax rows, 50 variants, 100
  // areas and 20 components. The statements are prepared once, before the loop, on the connection
  // of db, so they run inside the transaction that vBeginTrans opens.
  auto lineas = venta();
  QSqlDatabase c = db->Conexion();
  QSqlQuery borrar(c), linea(c), impuesto(c), variante(c), comandera(c), componente(c);
  borrar.prepare(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idVenta = ?"));
  // Every column the save stores, as the save stores it.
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
  // One mark per name keeps the statement in step with columnas by itself. The values bound
  // further down do not follow: they are positional, 70 for 70 columns, so a column added or moved
  // above needs its value added or moved to the same place.
  QStringList marcas;
  for (qsizetype k = 0; k < columnas.size(); ++k) marcas << QStringLiteral("?");
  linea.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A (") + columnas.join(QStringLiteral(", ")) +
                QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"));
  impuesto.prepare(QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, "
                                  "idImpuesto, BaseImponible, Impuesto, Alicuota) VALUES (?, ?, ?, ?, ?)"));
  variante.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A_Variantes (idMovimientoInventario, Orden, "
                                  "Descripcion) VALUES (?, ?, ?)"));
  comandera.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                                   "idAreaComanda) VALUES (?, ?)"));
  componente.prepare(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, "
                                    "idItem, Cant, Opcion) VALUES (?, ?, ?, ?)"));
  // Amounts are bound as the text that toStringFijo gives, so they never pass through a
  // floating-point number on the way to the database.
  const auto m = [](const Monto& v) { return QVariant(v.toStringFijo()); };
  for (auto _ : state) {
    // ok carries the first failure forward: every later step tests it before executing, and both
    // the line loop and the inner loops stop on it.
    bool ok = db->vBeginTrans();
    // After an exec, addBindValue starts again at the first placeholder, which is why the prepared
    // queries can be bound afresh each round without clearing them.
    borrar.addBindValue(kVenta);
    ok = ok && borrar.exec();
    // Taken once per round, so all the lines of a save carry the same date.
    const QDateTime ahora = QDateTime::currentDateTime();
    for (qint32 i = 1; ok && i <= lineas->Renglones(); ++i) {
      const LineaVenta& l = lineas->Linea(i);
      // A null of text type, which is bound as SQL NULL and not as an empty string.
      const QVariant nulo(QMetaType(QMetaType::QString));
      const bool opciones = !l.Componentes.empty();
      for (const QVariant& v :
           {QVariant(QStringLiteral("DEF")), QVariant(QStringLiteral("DEF")), QVariant(QStringLiteral("DEF")),
            QVariant(2), QVariant(ahora.toString(Qt::ISODate)), QVariant(kVenta), nulo, QVariant(l.idItem),
            QVariant(l.idDeposito), QVariant(l.idUnidad), QVariant(l.ItemCapaCodigo), QVariant(l.idLista), m(l.Cant),
            QVariant(0), nulo, m(l.PrecioUnitario), m(l.PrecioTotalNeto), m(l.DescuentoUnitario),
            m(l.DescuentoTotalNeto), m(l.Impuesto), m(l.AlicuotaImpuesto), QVariant(0), QVariant(0),
            m(l.Ext_FactorCambio), nulo, QVariant(0), m(l.Ext_PrecioUnitario), m(l.Ext_PrecioTotalNeto), QVariant(0),
            m(l.CostoUnitario), m(l.CostoTotalNeto), m(l.CostoCAPUnitario), m(l.CostoCAPNeto), m(l.PorcentajeCAP),
            m(l.CostoUnitarioProm), m(l.CostoTotalNetoProm), QVariant(0), QVariant(0), QVariant(0), QVariant(0),
            QVariant(0), m(l.DescuentoPrP), QVariant(l.ClaseI), nulo, QVariant(0), nulo, QVariant(0), QVariant(0),
            m(Monto()), m(Monto()), m(Monto()), nulo, nulo, nulo, QVariant(0), QVariant(0), nulo, m(Monto()),
            QVariant(0), QVariant(0), nulo, QVariant(0), nulo, nulo, nulo, nulo, QVariant(opciones ? 1 : 0),
            opciones ? QVariant(QStringLiteral("EXTRA")) : nulo, QVariant(l.Variante.Cantidad > 0 ? 1 : 0),
            l.Variante.Cantidad > 0 ? QVariant(l.Variante.Lista.join(QStringLiteral(", "))) : nulo})
        linea.addBindValue(v);
      // Plain assignment loses no earlier failure, because the loop condition lets a line start
      // only while ok is true. The same holds in the three inner loops.
      ok = linea.exec();
      // Read before the tax row goes in: SQLite keeps the last inserted id per connection, so
      // after the next INSERT it would be that row's. The rows below all hang on this id.
      const QVariant id = linea.lastInsertId();
      impuesto.addBindValue(id);
      impuesto.addBindValue(QString::number(l.ClaseI));
      impuesto.addBindValue(m(l.PrecioTotalNeto));
      impuesto.addBindValue(m(l.Impuesto));
      impuesto.addBindValue(m(l.AlicuotaImpuesto));
      ok = ok && impuesto.exec();
      for (qint32 k = 0; ok && k < l.Variante.Cantidad; ++k) {
        variante.addBindValue(id);
        variante.addBindValue(k + 1);
        variante.addBindValue(l.Variante.Lista.at(k));
        ok = variante.exec();
      }
      for (qint32 k = 0; ok && k < l.Comandera.Cantidad; ++k) {
        comandera.addBindValue(id);
        comandera.addBindValue(l.Comandera.Lista.at(k));
        ok = comandera.exec();
      }
      for (size_t k = 0; ok && k < l.Componentes.size(); ++k) {
        componente.addBindValue(id);
        componente.addBindValue(l.Componentes[k].idItem);
        componente.addBindValue(m(l.Componentes[k].Cant));
        componente.addBindValue(l.Componentes[k].Opcion);
        ok = componente.exec();
      }
    }
    if (!ok) {
      state.SkipWithError("baseline save failed");
      break;
    }
    db->vRollBackTrans();
  }
}

// The same collection is loaded again every round. Demanding exactly kLineas lines therefore also
// checks that a load replaces the earlier content: if it appended, the second round would hold
// 200.
void cargar(benchmark::State& state, clsDB* db) {
  clsRenglonFactura lineas(std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
  CargaRenglones c(*db);
  for (auto _ : state) {
    if (!c.CargarRenglones(lineas, kVenta, false, QString(), -1, true, false) || lineas.Renglones() != kLineas) {
      state.SkipWithError(qPrintable(c.Motivo()));
      break;
    }
  }
}

// One SELECT per table, each row read straight into the line record by
// column positions found once: the same fields the load reads, without its
// checks, hooks or collection.
void cargarMinimo(benchmark::State& state, clsDB* db) {
  using Mt = Monto LineaVenta::*;
  using Tx = QString LineaVenta::*;
  using Lg = bool LineaVenta::*;
  // Each pair ties a column name to the member that receives it, so one loop per type fills the
  // record. To read another field, add a pair to the list of its type; the three lists differ in
  // the clsRecordset converter applied.
  const std::vector<std::pair<const char*, Mt>> montos{
      {"Cant", &LineaVenta::Cant}, {"PrecioUnitario", &LineaVenta::PrecioUnitario},
      {"PrecioTotalNeto", &LineaVenta::PrecioTotalNeto}, {"DescuentoUnitario", &LineaVenta::DescuentoUnitario},
      {"DescuentoTotalNeto", &LineaVenta::DescuentoTotalNeto}, {"Impuesto", &LineaVenta::Impuesto},
      {"AlicuotaImpuesto", &LineaVenta::AlicuotaImpuesto}, {"DescuentoPrP", &LineaVenta::DescuentoPrP},
      {"Ext_FactorCambio", &LineaVenta::Ext_FactorCambio}, {"Ext_PrecioUnitario", &LineaVenta::Ext_PrecioUnitario},
      {"Ext_PrecioTotalNeto", &LineaVenta::Ext_PrecioTotalNeto}, {"CostoUnitario", &LineaVenta::CostoUnitario},
      {"CostoTotalNeto", &LineaVenta::CostoTotalNeto}, {"CostoCAPUnitario", &LineaVenta::CostoCAPUnitario},
      {"CostoCAPNeto", &LineaVenta::CostoCAPNeto}, {"PorcentajeCAP", &LineaVenta::PorcentajeCAP},
      {"CostoUnitarioProm", &LineaVenta::CostoUnitarioProm}, {"CostoTotalNetoProm", &LineaVenta::CostoTotalNetoProm},
      {"SaldoExistencia", &LineaVenta::SaldoExistencia}, {"PorcentajeTip", &LineaVenta::PorcentajeTip},
      {"InfoPresentacionPzas", &LineaVenta::InfoPresentacionPzas}};
  // DescripcionItem and DepartamentoItem are not columns of the line table but the aliases that
  // the SELECT below gives to the two columns joined from Items.
  const std::vector<std::pair<const char*, Tx>> textos{
      {"idItem", &LineaVenta::idItem}, {"idUnidad", &LineaVenta::idUnidad}, {"DescripcionItem", &LineaVenta::Descripcion},
      {"DepartamentoItem", &LineaVenta::idDepartamento}, {"ItemCapaCodigo", &LineaVenta::ItemCapaCodigo},
      {"idDeposito", &LineaVenta::idDeposito}, {"idLista", &LineaVenta::idLista}, {"Ext_Moneda", &LineaVenta::Ext_Moneda},
      {"CategoriaRenglon", &LineaVenta::CategoriaRenglon}, {"idComanda", &LineaVenta::idComanda},
      {"idComandaAnulacion", &LineaVenta::idComandaAnulacion}, {"QuitadoPor", &LineaVenta::QuitadoPor},
      {"QuitadoDesde", &LineaVenta::QuitadoDesde}, {"InfoPresentacionUnidad", &LineaVenta::InfoPresentacionUnidad}};
  const std::vector<std::pair<const char*, Lg>> logicos{
      {"SoloLectura", &LineaVenta::SoloLectura}, {"TieneDescripcionPersonal", &LineaVenta::TieneDescripcionPersonal},
      {"PrecioModificadoManual", &LineaVenta::PrecioModificadoManual}, {"EsImportado", &LineaVenta::EsImportado},
      {"Ext_PrecioModificadoManual", &LineaVenta::Ext_PrecioModificadoManual}, {"Exento", &LineaVenta::Exento},
      {"RequiereSeriales", &LineaVenta::RequiereSeriales},
      {"RequiereSerialesCompuesto", &LineaVenta::RequiereSerialesCompuesto}, {"Quitado", &LineaVenta::Quitado},
      {"RequiereServidores", &LineaVenta::RequiereServidores},
      {"ContieneInfoPresentacion", &LineaVenta::ContieneInfoPresentacion}};
  QSqlDatabase c = db->Conexion();
  QSqlQuery lineas(c), variantes(c), comanderas(c), componentes(c), patrones(c);
  // Set before the queries are prepared, as Qt requires. Rows are then read once with next() and
  // need not be cached for moving backwards.
  for (QSqlQuery* q : {&lineas, &variantes, &comanderas, &componentes, &patrones}) q->setForwardOnly(true);
  // Shared tail of the child queries. It starts with the alias C, so the text before it must end
  // in the table name, and it ends in the ORDER BY, so the variants can append C.Orden and come
  // back in their stored order.
  const QString unir = QStringLiteral(" C INNER JOIN MovimientoInventario_A M ON C.idMovimientoInventario = "
                                      "M.idMovimientoInventario WHERE M.idVenta = ? ORDER BY C.idMovimientoInventario");
  // The LEFT JOIN keeps a line even when its item has no row in Items; an inner join would drop it
  // and the line count would fall short.
  lineas.prepare(QStringLiteral("SELECT M.*, I.Descripcion AS DescripcionItem, I.idDepartamento AS DepartamentoItem "
                                "FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = I.idItem WHERE "
                                "M.idVenta = ? ORDER BY M.idMovimientoInventario"));
  variantes.prepare(QStringLiteral("SELECT C.idMovimientoInventario, C.Descripcion FROM "
                                   "MovimientoInventario_A_Variantes") + unir + QStringLiteral(", C.Orden"));
  comanderas.prepare(QStringLiteral("SELECT C.idMovimientoInventario, C.idAreaComanda FROM "
                                    "MovimientoInventario_A_ComanderasDestino") + unir);
  componentes.prepare(QStringLiteral("SELECT C.idMovimientoInventario, C.idItem, C.Cant, C.idUnidad, C.Opcion, "
                                     "C.CostoUnitario, C.ItemCapaCodigo, C.TieneSaldoExistencia, C.SaldoExistencia "
                                     "FROM MovimientoInventario_CompuestoDetalle_A") + unir);
  // Its rows are read through but copied nowhere, so this query adds only the cost of asking and
  // fetching.
  patrones.prepare(QStringLiteral("SELECT C.* FROM MovimientoInventario_Patrones_A") + unir);
  for (auto _ : state) {
    std::vector<LineaVenta> filas;
    // Maps a line's id to its position in filas, not to its address, because the vector moves its
    // elements as it grows.
    QHash<qint32, size_t> indice;
    lineas.addBindValue(kVenta);
    if (!lineas.exec()) {
      state.SkipWithError("baseline load failed");
      break;
    }
    // Positions are resolved by name once per round. With 21 amounts, 14 texts, 11 flags and 5
    // single columns that is 51 searches, where resolving them for every row would take 5,100.
    const QSqlRecord r = lineas.record();
    // These run parallel to montos, textos and logicos: entry k of each holds the column position
    // for pair k of its list.
    std::vector<int> pm, pt, pl;
    for (const auto& [n, _m] : montos) pm.push_back(r.indexOf(QLatin1String(n)));
    for (const auto& [n, _m] : textos) pt.push_back(r.indexOf(QLatin1String(n)));
    for (const auto& [n, _m] : logicos) pl.push_back(r.indexOf(QLatin1String(n)));
    const int cId = r.indexOf(QStringLiteral("idMovimientoInventario")), cClase = r.indexOf(QStringLiteral("ClaseI")),
              cGarantia = r.indexOf(QStringLiteral("Garantia")), cModo = r.indexOf(QStringLiteral("UtilizaBalanzaVenta")),
              cFecha = r.indexOf(QStringLiteral("QuitadoFecha"));
    while (lineas.next()) {
      LineaVenta l;
      l.idMovimientoInventario = lineas.value(cId).toInt();
      for (size_t k = 0; k < montos.size(); ++k) l.*(montos[k].second) = clsRecordset::MontoDe(lineas.value(pm[k]));
      for (size_t k = 0; k < textos.size(); ++k) l.*(textos[k].second) = clsRecordset::TextoDe(lineas.value(pt[k]));
      for (size_t k = 0; k < logicos.size(); ++k) l.*(logicos[k].second) = clsRecordset::LogicoDe(lineas.value(pl[k]));
      l.ClaseI = lineas.value(cClase).toInt();
      l.Garantia = lineas.value(cGarantia).toInt();
      l.ModoCant.UtilizaBalanzaVenta = lineas.value(cModo).toInt();
      l.QuitadoFecha = lineas.value(cFecha).toDateTime();
      // Must come before the push_back: the current size is the position the line is about to
      // take, 0 for the first, and l is moved from right after.
      indice.insert(l.idMovimientoInventario, filas.size());
      filas.push_back(std::move(l));
    }
    lineas.finish();
    // Finds the line that a child row belongs to by the id in column 0, so the child SELECTs have
    // to list that id first. Gives null for an id not among the lines read. The pointer stays good
    // because filas no longer grows at this point.
    const auto fila = [&](const QSqlQuery& q) -> LineaVenta* {
      const auto it = indice.constFind(q.value(0).toInt());
      return it == indice.constEnd() ? nullptr : &filas[*it];
    };
    bool ok = true;
    for (QSqlQuery* q : {&variantes, &comanderas, &componentes, &patrones}) {
      q->addBindValue(kVenta);
      // The assignment is intended: it leaves the loop on a failed query and keeps the failure in
      // ok for the check after it.
      if (!(ok = q->exec())) break;
      while (q->next())
        if (LineaVenta* l = fila(*q)) {
          // The query's address tells which table the row came from, and so which list of the line
          // receives it.
          if (q == &variantes) l->Variante.Agregar(q->value(1).toString());
          if (q == &comanderas) l->Comandera.Agregar(q->value(1).toString());
          // The braces fill ComponenteCompuesto by position, so the columns of the componentes
          // SELECT must keep the order of its members: item, quantity, unit, option, cost, layer
          // code, balance flag, balance.
          if (q == &componentes)
            l->Componentes.push_back({q->value(1).toString(), clsRecordset::MontoDe(q->value(2)), q->value(3).toString(),
                                      q->value(4).toString(), clsRecordset::MontoDe(q->value(5)),
                                      q->value(6).toString(), clsRecordset::LogicoDe(q->value(7)),
                                      clsRecordset::MontoDe(q->value(8))});
        }
      q->finish();
    }
    // The same count that cargar demands, so a short read cannot pass as a fast one.
    if (!ok || filas.size() != kLineas) {
      state.SkipWithError("baseline load failed");
      break;
    }
    benchmark::DoNotOptimize(filas);
  }
}

}  // namespace

// The application object is created first and outlives the databases, since Qt's SQL drivers are
// plugins that need it.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block destroys bases before the benchmark library shuts down and before the
    // application object goes.
    BancoDosMotores bases("bench_GuardarCargarVenta", llenar);
    // Each baseline is registered just ahead of the operation it is compared with, and all four
    // share one time unit, so the ratios can be read from neighbouring rows.
    bases.Registrar("BM_GuardarMinimo100", guardarMinimo, benchmark::kMillisecond);
    bases.Registrar("BM_Guardar100", guardar, benchmark::kMillisecond);
    bases.Registrar("BM_CargarMinimo100", cargarMinimo, benchmark::kMillisecond);
    bases.Registrar("BM_Cargar100", cargar, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
