// A goods entry of 1,000 lines (1,000 stocked articles, each with its tax
// row) posted whole from its line collection, against the floor of such a
// posting: the same rows written by hand, one row a prepared statement, in
// one transaction (see Piso). And the posted
// document loaded back into a collection, against one SELECT of each of
// its tables (rows, cells, components, serials, taxes) reading each column.
// Both on SQLite and on MariaDB; the database comes from the shipped
// scripts. Goals: the posting within 2 times its floor, the loading within
// 1.5 times its SELECTs, on each engine.
//
// Both postings are measured in a steady state: the ledger is filled first
// with kDocumentosPrevios documents posted as the program posts them (and
// the engines' statistics taken over it), and what each timed posting
// added (its ledger and tax rows, its header) is removed again with the
// clock stopped, so every repetition posts into a ledger of the same size
// and neither side slows down as the run goes on.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <QHash>
#include <QSet>

#include <memory>

#include "DocumentoEntradaSalida.h"
#include "SiembraArticulos.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/FilasMovimientoMercancia.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 1000;
// The documents already in the ledger when the measures start.
constexpr int kDocumentosPrevios = 20;

QString codigo(int i) { return QStringLiteral("AR%1").arg(i, 5, 10, QLatin1Char('0')); }
[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

std::shared_ptr<clsImpuesto> motor() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto f;
  f.idImpuesto = QStringLiteral("IVA");
  f.siglas = QStringLiteral("IVA");
  f.alicuota = *TasaImpuesto::leerInvariante(u"0.12");
  m->Inicializar({f});
  return m;
}

PosteoEntradaSalida::Entorno entorno() {
  PosteoEntradaSalida::Entorno e;
  e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
  e.Contexto.Usuario = QStringLiteral("ALMACEN");
  e.Estacion = QStringLiteral("WS1");
  e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
  e.PermitirBajoCero = false;
  return e;
}

std::unique_ptr<clsRenglonESInventario> coleccion() {
  auto c = std::make_unique<clsRenglonESInventario>(motor(), nullptr, QStringLiteral("DEF"));
  for (int i = 0; i < kLineas; ++i) {
    DatosLineaMercancia d;
    d.idItem = codigo(i);
    d.Descripcion = QStringLiteral("ARTICULO ") + d.idItem;
    d.Cant = Monto(1 + i % 7);
    d.idDeposito = QStringLiteral("PRINCIPAL");
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = *Monto::leerInvariante(QStringLiteral("%1.25").arg(i % 90 + 1));
    d.ClaseI = 0;
    bool condensar = false;
    c->Agregar(d, condensar);
  }
  return c;
}

DocumentoEntradaSalida documento(clsRenglonESInventario& c) {
  DocumentoEntradaSalida e;
  e.EsEntrada = true;
  e.TipoEntrada = 1;
  e.idProveedor = QStringLiteral("P01");
  return PosteoLineasMercancia::Documento(c, e, Monto());
}

qint32 documentoCargado = 0;

void llenar(clsDB& db) {
  SiembraArticulos siembra;
  siembra.articulos = kLineas;
  siembra.codigo = codigo;
  siembra.existencias = [](int) {
    return QList<SiembraArticulos::Existencia>{{QStringLiteral("PRINCIPAL"), QStringLiteral("DEF"), QStringLiteral("100")}};
  };
  siembra.Sembrar(db);
  if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'P')"),
                           nullptr, {}))
    abortar("the supplier", db);
  // The ledger a shop has after some weeks, posted as the program posts
  // it; the first document is the one loaded back.
  auto c = coleccion();
  PosteoEntradaSalida p(entorno());
  for (int k = 0; k < kDocumentosPrevios; ++k) {
    DocumentoEntradaSalida d = documento(*c);
    QString numero, error;
    if (!p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error)) {
      std::fprintf(stderr, "bench_PosteoMercancia: posting failed: %s\n", qPrintable(error));
      std::abort();
    }
    if (k == 0) documentoCargado = d.idDocumento;
  }
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, ItemsUnidadesInv, ItemsUnidadesInvCapas, "
                                      "Cantidades, MovimientoInventario_A, MovimientoInventario_Impuestos_A")
                     : QStringLiteral("ANALYZE"));
}

// The floor: the least a hand-written posting does to leave the database
// as the program's posting leaves it, one row a statement through
// statements prepared once, in one transaction. For each line the stock
// row's move, the ledger row (its balance taken from the stock row just
// moved), its tax row, the last cost of its lot and of its unit and the
// supplier's cost of the item; and the document's header, written once as
// realised (its version at 1, as the program's insert and realised mark
// leave it). Columns the program writes with their default value are left
// to them. Anything less would measure the program against work it does not
// do: comprobarPiso checks, once on each engine, that both leave the same
// rows.
class Piso {
 public:
  explicit Piso(clsDB& db) : db_(db) {
    const auto preparar = [&](const QString& sql) {
      std::unique_ptr<clsSentenciaPreparada> s = db.Preparar(sql);
      if (!s || !s->Preparada()) abortar("preparing the floor", db);
      return s;
    };
    encabezado_ = preparar(QStringLiteral(
        "INSERT INTO IngresoMercancia (idCompania, idSedeCompania, Inv, FechaCreacion, FechaValidacion, Estacion, "
        "MovimientoRealizado, idProveedor, SubTotal, Impuestos, GranTotal, TipoEntrada, idUsuario, RWVS) VALUES ('DEF', "
        "'DEF', 'DEF', ?, ?, 'WS1', 1, ?, ?, ?, ?, ?, 'ALMACEN', 1)"));
    existencia_ = preparar(QStringLiteral(
        "UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad + (?) WHERE Inv = 'DEF' AND idItem = ? AND "
        "idDeposito = ? AND idUnidad = ? AND ItemCapaCodigo = ?"));
    renglon_ = preparar(QStringLiteral(
        "INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Fecha, idItem, idDeposito, idUnidad, "
        "ItemCapaCodigo, idIngreso, Cant, PrecioUnitario, PrecioTotalNeto, Impuesto, AlicuotaImpuesto, CostoUnitario, "
        "CostoTotalNeto, Valido, SaldoExistencia, TieneSaldoExistencia, TieneDescripcionPersonal, DescripcionPersonal) "
        "SELECT 'DEF', 'DEF', 'DEF', ?, idItem, idDeposito, idUnidad, ItemCapaCodigo, ?, ?, ?, ?, ?, ?, ?, ?, 1, "
        "Cantidad, 1, 1, ? FROM Cantidades WHERE Inv = 'DEF' AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND "
        "ItemCapaCodigo = ?"));
    impuesto_ = preparar(QStringLiteral(
        "INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, Exento, BaseImponible, "
        "Impuesto, Alicuota, DesglosarAdicional) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    capa_ = preparar(QStringLiteral(
        "UPDATE ItemsUnidadesInvCapas SET CostoAnterior = CostoActual, CostoActual = ?, Ext_CostoUnitarioCIF = 0, "
        "Ext_CostoModalidad = 0, Ext_CostoUnitarioFOB = 0, Ext_CostoUnitarioFlete = 0, Ext_CostoUnitarioSeguro = 0, "
        "Ext_CostoUnitarioOtros = 0, Imp_ValorAduana = 0, Imp_MontoArancel = 0, Imp_MontoNac = 0, Imp_MontoNac2 = 0, "
        "Imp_Comisiones = 0, CostoTasaDeCambio = 0, CostoMoneda = NULL WHERE Inv = 'DEF' AND idItem = ? AND idUnidad "
        "= ? AND ItemCapaCodigo = ?"));
    unidad_ = preparar(QStringLiteral(
        "UPDATE ItemsUnidadesInv SET CostoAnterior = CostoActual, CostoActual = ? WHERE Inv = 'DEF' AND idItem = ? AND "
        "idUnidad = ?"));
    const auto v = [](const char* c) { return clsSQLSyntaxEngine::ColumnaValor{QString::fromLatin1(c), QStringLiteral("?")}; };
    proveedor_ = preparar(db.Sintaxis().SentenciaUpsert(QStringLiteral("ProveedoresItem"),
                                                        {{QStringLiteral("Inv"), QStringLiteral("'DEF'")}, v("idItem"),
                                                         v("idUnidad"), v("idProveedor")},
                                                        {v("CostoActual"), v("UltimaEntrada")}));
  }

  // Posts d (an entry of articles at their lot "DEF") and gives its number.
  qint32 Postear(const DocumentoEntradaSalida& d) {
    const QDateTime ahora(QDate(2026, 3, 14), QTime(10, 30));
    Monto subTotal, impuestos;
    for (const RenglonEntradaSalida& r : d.Renglones) {
      subTotal = *subTotal.sumar(r.Total);
      impuestos = *impuestos.sumar(r.Impuesto);
    }
    if (d.ConTotales) {
      subTotal = d.SubTotal;
      impuestos = d.Impuestos;
    }
    const Monto total = d.ConTotales ? d.Total : *subTotal.sumar(impuestos);
    if (!db_.vBeginTrans()) abortar("BEGIN", db_);
    qint32 n = 0;
    if (!encabezado_->Ejecutar({ahora, ahora, d.idProveedor, subTotal.toStringFijo(), impuestos.toStringFijo(),
                                total.toStringFijo(), d.TipoEntrada},
                               &n) ||
        n != 1)
      abortar("the header", db_);
    const qint32 id = static_cast<qint32>(db_.UltimoIdInsertado());
    for (const RenglonEntradaSalida& r : d.Renglones) {
      const QString capa = r.ItemCapaCodigo.isEmpty() ? QStringLiteral("DEF") : r.ItemCapaCodigo;
      const QVariantList fila{r.idItem, r.idDeposito, r.idUnidad, capa};
      if (!existencia_->Ejecutar(QVariantList{r.Cantidad.toStringFijo()} + fila, &n) || n != 1)
        abortar("the stock update", db_);
      if (!renglon_->Ejecutar(QVariantList{ahora, id, r.Cantidad.toStringFijo(), r.PrecioUnitario.toStringFijo(),
                                           r.Total.toStringFijo(), r.Impuesto.toStringFijo(),
                                           r.AlicuotaImpuesto.toStringFijo(), r.PrecioUnitario.toStringFijo(),
                                           r.Total.toStringFijo(), r.Descripcion} +
                                  fila,
                              &n) ||
          n != 1)
        abortar("the ledger row", db_);
      const qint64 renglon = db_.UltimoIdInsertado();
      for (const RenglonEntradaSalida::ImpuestoRenglon& t : r.Impuestos)
        if (!impuesto_->Ejecutar({renglon, t.idImpuesto, t.Exento.toStringFijo(), t.BaseImponible.toStringFijo(),
                                  t.Impuesto.toStringFijo(), t.Alicuota.aVariant(), t.DesglosarAdicional.aVariant()}))
          abortar("the tax row", db_);
      const QString costo = r.PrecioUnitario.toStringFijo();
      if (!capa_->Ejecutar({costo, r.idItem, r.idUnidad, capa}, &n) || n != 1) abortar("the lot's cost", db_);
      if (!unidad_->Ejecutar({costo, r.idItem, r.idUnidad}, &n) || n != 1) abortar("the unit's cost", db_);
      if (!proveedor_->Ejecutar({r.idItem, r.idUnidad, d.idProveedor, costo, id})) abortar("the supplier's cost", db_);
    }
    if (!db_.vCommitTrans()) abortar("COMMIT", db_);
    return id;
  }

 private:
  clsDB& db_;
  std::unique_ptr<clsSentenciaPreparada> encabezado_, existencia_, renglon_, impuesto_, capa_, unidad_, proveedor_;
};

// The rows a posting of document `id` leaves, as text: its header, ledger
// and tax rows, and the whole of the tables it updates (stock, last costs,
// the supplier's costs) or may update (the items and their units).
// Generated keys are left out, and the document's own number is written
// as "#".
QStringList foto(clsDB& db, qint32 id) {
  struct Tabla {
    const char* sql;
    QSet<QString> fuera;
  };
  const Tabla tablas[] = {
      {"SELECT * FROM IngresoMercancia WHERE idIngreso = ?", {}},
      {"SELECT * FROM MovimientoInventario_A WHERE Tipo = 0 AND idIngreso = ? ORDER BY idItem",
       {QStringLiteral("idMovimientoInventario")}},
      {"SELECT M.idItem, X.* FROM MovimientoInventario_Impuestos_A X INNER JOIN MovimientoInventario_A M ON "
       "M.idMovimientoInventario = X.idMovimientoInventario WHERE M.Tipo = 0 AND M.idIngreso = ? ORDER BY M.idItem, "
       "X.idImpuesto",
       {QStringLiteral("idMovimientoInventario"), QStringLiteral("idMovimientoInventario_Impuesto")}},
      {"SELECT * FROM Cantidades WHERE ? > 0 ORDER BY Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo", {}},
      {"SELECT * FROM ItemsUnidadesInvCapas WHERE ? > 0 ORDER BY Inv, idItem, idUnidad, ItemCapaCodigo", {}},
      {"SELECT * FROM ItemsUnidadesInv WHERE ? > 0 ORDER BY Inv, idItem, idUnidad", {}},
      {"SELECT * FROM ProveedoresItem WHERE ? > 0 ORDER BY Inv, idItem, idUnidad, idProveedor", {}},
      {"SELECT * FROM Items WHERE ? > 0 ORDER BY idItem", {}},
      {"SELECT * FROM ItemsUnidades WHERE ? > 0 ORDER BY idItem, idUnidad", {}},
  };
  const QSet<QString> delDocumento{QStringLiteral("idIngreso"), QStringLiteral("UltimaEntrada")};
  QStringList filas;
  for (const Tabla& t : tablas) {
    const QString sql = QString::fromLatin1(t.sql);
    const qsizetype antes = filas.size();
    if (!db.SentenciaReutilizableSilenciosa(sql).Recorrer({id}, [&](const QSqlQuery& q) {
          const QSqlRecord r = q.record();
          QStringList celdas;
          for (int c = 0; c < r.count(); ++c) {
            if (t.fuera.contains(r.fieldName(c))) continue;
            const QVariant v = q.value(c);
            const QString texto = v.isNull()                                                 ? QStringLiteral("NULL")
                                  : delDocumento.contains(r.fieldName(c)) && v.toInt() == id ? QStringLiteral("#")
                                                                                             : v.toString();
            celdas << r.fieldName(c) + QLatin1Char('=') + texto;
          }
          filas << sql.section(QStringLiteral(" FROM "), 1, 1).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + celdas.join(QLatin1Char('|'));
        }))
      abortar("reading the rows of a posting", db);
    if (filas.size() == antes && sql.contains(QLatin1String("idIngreso"))) abortar("a posting without rows", db);
  }
  return filas;
}

// Brings every row a posting updates to values no posting writes, so that
// the rows after a posting show what it wrote.
void marcar(clsDB& db) {
  const char* const sentencias[] = {
      "UPDATE Cantidades SET Cantidad = 100, EnviadoVWEB = 1 WHERE Inv = 'DEF'",
      "UPDATE ItemsUnidadesInvCapas SET CostoAnterior = 1, CostoActual = 2, Ext_CostoUnitarioCIF = 3, "
      "Ext_CostoModalidad = 3, Ext_CostoUnitarioFOB = 3, Ext_CostoUnitarioFlete = 3, Ext_CostoUnitarioSeguro = 3, "
      "Ext_CostoUnitarioOtros = 3, Imp_ValorAduana = 3, Imp_MontoArancel = 3, Imp_MontoNac = 3, Imp_MontoNac2 = 3, "
      "Imp_Comisiones = 3, CostoTasaDeCambio = 3, CostoMoneda = 'X' WHERE Inv = 'DEF'",
      "UPDATE ItemsUnidadesInv SET CostoAnterior = 1, CostoActual = 2 WHERE Inv = 'DEF'",
      "UPDATE ProveedoresItem SET CostoActual = 1, UltimaEntrada = 0 WHERE Inv = 'DEF'"};
  for (const char* s : sentencias)
    if (!db.EjecutarSQLParam(QString::fromLatin1(s), nullptr, {})) abortar("marking the rows", db);
}

// Removes what one posting added: the ledger rows above `desde` (with
// their tax rows) and the entry's header when there is one.
void quitar(clsDB& db, qint64 desde, qint32 entrada) {
  if (!db.vBeginTrans()) abortar("BEGIN", db);
  const QVariantList v{desde};
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_Impuestos_A WHERE idMovimientoInventario > ?"),
                           nullptr, v) ||
      !db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario > ?"), nullptr,
                           v) ||
      (entrada > 0 && !db.EjecutarSQLParam(QStringLiteral("DELETE FROM IngresoMercancia WHERE idIngreso = ?"), nullptr,
                                           {entrada})))
    abortar("removing a posting", db);
  if (!db.vCommitTrans()) abortar("COMMIT", db);
}

// Removes, with the clock stopped, what one timed posting added.
void quitarAgregado(benchmark::State& state, clsDB& db, qint64 desde, qint32 entrada) {
  state.PauseTiming();
  quitar(db, desde, entrada);
  state.ResumeTiming();
}

// The last ledger row's number.
qint64 ultimoRenglon(clsDB& db) {
  qint64 n = 0;
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A"))
           .Recorrer({}, [&](const QSqlQuery& q) { n = q.value(0).toLongLong(); }))
    abortar("the last ledger row", db);
  return n;
}

// Posts the document as the program does and gives its number.
qint32 postearPrograma(clsDB& db, clsRenglonESInventario& c) {
  PosteoEntradaSalida p(entorno());
  DocumentoEntradaSalida d = documento(c);
  QString numero, error;
  if (!p.ValidarEntradaSalidaInventario(d, nullptr, db, numero, error)) {
    std::fprintf(stderr, "bench_PosteoMercancia: posting failed: %s\n", qPrintable(error));
    std::abort();
  }
  return d.idDocumento;
}

// Once on each engine, before its first measure: the floor and the
// program, each from the same marked rows, leave the same rows behind;
// and the statements each sends, counted.
struct Sentencias {
  qint64 piso = 0, programa = 0;
};
QHash<const clsDB*, Sentencias> comprobadas;

const Sentencias& comprobarPiso(clsDB& db) {
  if (const auto f = comprobadas.constFind(&db); f != comprobadas.constEnd()) return *f;
  auto c = coleccion();
  const qint64 desde = ultimoRenglon(db);
  Sentencias n;
  marcar(db);
  db.ReiniciarSentenciasEnviadas();
  const qint32 delPrograma = postearPrograma(db, *c);
  n.programa = db.SentenciasEnviadas();
  const QStringList programa = foto(db, delPrograma);
  quitar(db, desde, delPrograma);
  marcar(db);
  Piso piso(db);
  const DocumentoEntradaSalida d = documento(*c);
  db.ReiniciarSentenciasEnviadas();
  const qint32 delPiso = piso.Postear(d);
  n.piso = db.SentenciasEnviadas();
  const QStringList hecho = foto(db, delPiso);
  quitar(db, desde, delPiso);
  if (hecho != programa) {
    qsizetype i = 0;
    while (i < hecho.size() && i < programa.size() && hecho[i] == programa[i]) ++i;
    std::fprintf(stderr,
                 "bench_PosteoMercancia: the floor leaves other rows than the posting (%lld and %lld rows):\n"
                 "posting: %s\nfloor:   %s\n",
                 static_cast<long long>(programa.size()), static_cast<long long>(hecho.size()),
                 i < programa.size() ? qPrintable(programa[i]) : "(none)",
                 i < hecho.size() ? qPrintable(hecho[i]) : "(none)");
    std::abort();
  }
  return *comprobadas.insert(&db, n);
}

void piso(benchmark::State& state, clsDB* db) {
  const Sentencias& n = comprobarPiso(*db);
  auto c = coleccion();
  const DocumentoEntradaSalida d = documento(*c);
  Piso p(*db);
  const qint64 desde = ultimoRenglon(*db);
  for (auto _ : state) quitarAgregado(state, *db, desde, p.Postear(d));
  state.counters["renglones"] = double(d.Renglones.size());
  state.counters["sentencias"] = double(n.piso);
}

void posteo(benchmark::State& state, clsDB* db) {
  const Sentencias& n = comprobarPiso(*db);
  auto c = coleccion();
  PosteoEntradaSalida p(entorno());
  const qint64 desde = ultimoRenglon(*db);
  for (auto _ : state) {
    DocumentoEntradaSalida d = documento(*c);
    QString numero, error;
    if (!p.ValidarEntradaSalidaInventario(d, nullptr, *db, numero, error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    quitarAgregado(state, *db, desde, d.idDocumento);
  }
  state.counters["renglones"] = double(kLineas);
  state.counters["sentencias"] = double(n.programa);
}

// One SELECT of each table of the document, reading the columns a
// loaded line takes, each column of each row read.
void consultas(benchmark::State& state, clsDB* db) {
  const char* const tablas[] = {
      "SELECT M.idMovimientoInventario, M.idItem, M.idDeposito, M.ClaseI, M.idUnidad, M.AlicuotaImpuesto, M.Cant, "
      "M.CostoModificadoManual, M.CostoUnitario, M.CostoTotalNeto, M.DescuentoUnitario, M.DescuentoTotalNeto, "
      "M.Impuesto, M.SaldoExistencia, M.ItemCapaCodigo, M.Exento, M.RequiereSeriales, M.Valido, M.idLista, "
      "M.EsImportado, M.Ext_Moneda, M.Ext_FactorCambio, M.Ext_FactorCambioDEF, M.Ext_CostoModificadoManual, "
      "M.Ext_CostoModalidad, M.Ext_CostoUnitarioFOB, M.Ext_CostoUnitarioFlete, M.Ext_CostoUnitarioSeguro, "
      "M.Ext_CostoUnitarioOtros, M.Ext_CostoUnitario, M.Imp_ValorAduana, M.Imp_MontoArancel, M.Imp_MontoNac, "
      "M.Imp_MontoNac2, M.Imp_Comisiones, I.Descripcion FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = "
      "I.idItem WHERE M.idIngreso = ? AND M.Tipo = 0 ORDER BY M.idMovimientoInventario",
      "SELECT X.* FROM MovimientoInventario_Patrones_A X INNER JOIN MovimientoInventario_A M ON "
      "M.idMovimientoInventario = X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0 AND X.TipoCantidad = 1",
      "SELECT X.idMovimientoInventario, X.idItem, X.Cant, X.idUnidad, X.EsMP, X.SaldoExistencia FROM "
      "MovimientoInventario_CompuestoDetalle_A X INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
      "X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0",
      "SELECT X.idMovimientoInventario, X.idImpuesto, X.Exento, X.BaseImponible, X.Impuesto FROM "
      "MovimientoInventario_Impuestos_A X INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
      "X.idMovimientoInventario WHERE M.idIngreso = ? AND M.Tipo = 0 ORDER BY X.idMovimientoInventario_Impuesto"};
  std::vector<std::unique_ptr<clsSentenciaPreparada>> q;
  for (const char* t : tablas) q.push_back(db->Preparar(QString::fromLatin1(t)));
  qint64 filas = 0;
  for (auto _ : state) {
    filas = 0;
    for (auto& s : q) {
      int columnas = -1;
      if (!s->Recorrer({documentoCargado}, [&](const QSqlQuery& r) {
            if (columnas < 0) columnas = r.record().count();
            for (int c = 0; c < columnas; ++c) benchmark::DoNotOptimize(r.value(c));
            ++filas;
          })) {
        state.SkipWithError("la consulta falló");
        return;
      }
    }
  }
  state.counters["filas"] = double(filas);
}

void carga(benchmark::State& state, clsDB* db) {
  clsRenglonESInventario c(motor(), nullptr, QStringLiteral("DEF"));
  FilasMovimientoMercancia filas(*db);
  for (auto _ : state) {
    QString error;
    if (!filas.CargarRenglones(c, documentoCargado, true, &error)) {
      state.SkipWithError(qPrintable(error));
      break;
    }
    benchmark::DoNotOptimize(c.Renglones());
  }
  state.counters["renglones"] = double(c.Renglones());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_PosteoMercancia", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) { b->Iterations(20); };
    bases.Registrar("BM_PisoPosteo1000", piso, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PosteoMercancia1000", posteo, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_ConsultasDocumento1000", consultas, benchmark::kMillisecond);
    bases.Registrar("BM_CargarRenglones1000", carga, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
