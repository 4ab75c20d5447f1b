// The lines of a service order of 20 services, each with 5 supplies, 12
// instalments and 2 servers per instalment, written as a new order by the
// line collection and loaded back, against the bare floor of each: the
// same rows inserted by prepared statements in one transaction, and one
// SELECT per table for the whole order. Both on SQLite and on MariaDB; the
// database comes from the shipped scripts. Goal: each within 1.5 times its
// floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "PisoLecturaOrden.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "renglones/clsRenglonServicio.h"
#include "support/BancoDosMotores.h"

namespace {

// One save writes, besides the order's own row, 20 lines, 100 supplies (20 x 5), 240 instalments
// (20 x 12) and 480 staff rows (240 x 2).
constexpr int kLineas = 20, kInsumos = 5, kCuotas = 12, kServidores = 2;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

class Entorno : public EntornoRenglonServicio {
 public:
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

// The figures have to agree among themselves and with the values pisoGuardar writes by hand, or
// the floor and the collection would no longer store the same order.
typeLineaServicio linea(int i) {
  typeLineaServicio l;
  l.idItem = QStringLiteral("SRV%1").arg(i);
  l.idLista = QStringLiteral("DEF");
  l.Cant = Monto(1);
  l.PrecioUnitario = Monto(1200);
  l.Exento = true;
  l.CostoUnitario = Monto(100);
  // Servidores and Roles are filled in step, one role for each server. They are given once a line,
  // while the floor writes both servers for each of the 12 instalments, 24 staff rows a line.
  for (int s = 0; s < kServidores; ++s) {
    l.Servidores << QStringLiteral("TEC%1").arg(s);
    l.Roles << QStringLiteral("ROL");
  }
  for (int k = 0; k < kInsumos; ++k) {
    typeInsumoServicio s;
    s.idItem = QStringLiteral("INS%1").arg(k);
    s.idUnidad = QStringLiteral("UND");
    s.idDeposito = QStringLiteral("DEF");
    s.Cant = Monto(2);
    s.CostoUnitario = Monto(3);
    s.EsInsumo = true;
    s.CostoFinal = true;
    l.Insumos.push_back(s);
  }
  // The supplies' cost is set by hand: 5 supplies x 2 units x 3 = 30. It has to follow a change of
  // kInsumos, and so does the 30 in pisoGuardar.
  l.CostoInsumos = Monto(30);
  l.Financiamiento.MontoInicial = Monto(100);
  l.Financiamiento.FechaInicial = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
  // Twelve instalments of 100 make up the price of 1200, and the first matches the initial amount
  // and date set above. The line is exempt, so the amount with tax is the same.
  for (int k = 0; k < kCuotas; ++k) {
    typeCuotaServicio c;
    c.MontoCuota = c.MontoCuotaMasImpuesto = Monto(100);
    // The month is 1 + k, January to December for k from 0 to 11; a kCuotas above 12 would give
    // invalid dates.
    c.FechaVencimiento = QDateTime(QDate(2026, 1 + k, 5), QTime(9, 0));
    l.Financiamiento.Cuotas.push_back(c);
  }
  return l;
}

std::unique_ptr<clsRenglonServicio> coleccion(clsDB& db) {
  auto c = std::make_unique<clsRenglonServicio>(db, std::make_shared<Entorno>());
  for (int i = 0; i < kLineas; ++i) c->AgregarT(linea(i));
  return c;
}

void llenar(clsDB& db) {
  db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('SRV0', 'SERVICIO')"));
  for (int i = 1; i < kLineas; ++i)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'SERVICIO')"), nullptr,
                        {QStringLiteral("SRV%1").arg(i)});
  for (int k = 0; k < kInsumos; ++k)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'INSUMO')"), nullptr,
                        {QStringLiteral("INS%1").arg(k)});
}

// The id is read straight after the insert on the same connection, before another insert can
// replace it. A failed insert ends the program.
qint32 nuevaOrden(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')"))) abortar("order", db);
  return static_cast<qint32>(db.UltimoIdInsertado());
}

// The floor of a save: every row inserted by a prepared statement, each
// with the values of the columns the collection writes.
QString insertar(const char* tabla, const QStringList& columnas) {
  // One placeholder is made for each column, so columns a and b of table T give "INSERT INTO T (a,
  // b) VALUES (?, ?)". Names go into the text as they are; only values are bound.
  QStringList marcas;
  for (qsizetype i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
  return QStringLiteral("INSERT INTO ") + QLatin1String(tabla) + QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + u')';
}

// Values are bound by position, so each Ejecutar list below must keep the order and number of its
// columns: 37 for a line, 9 for a supply, 16 for an instalment and 5 for a staff row.
void pisoGuardar(benchmark::State& state, clsDB* db) {
  const QStringList cl = QStringLiteral(
                             "idOrden Tipo idItem idLista TieneDescripcion Descripcion Cant Exento PrecioUnitario "
                             "DescuentoUnitario PrecioTotalNeto DescuentoTotalNeto Neto MasImpuesto "
                             "PrecioModificadoManual idDeposito CostoUnitario CostoInsumos CostoLab ClaseI "
                             "UtilizaBalanzaVenta ModoCantX1 ModoCantY2 ModoCantZ3 ModoCantTexto Aux01String "
                             "CambioItemEntra CambioUnidadEntra CambioItemSale CambioUnidadSale AplicaDimension "
                             "DimensionX DimensionY DimensionTexto Ubicacion TextoPiezas PrimerPersonal")
                             .split(u' ');
  const QStringList ci = QStringLiteral("idItem idUnidad Cant CostoUnitario idDeposito CostoFinal EsInsumo "
                                        "idOrdenServicioDetalle idSalida")
                             .split(u' ');
  const QStringList cc = QStringLiteral("EsInicial MontoCuota MontoCuotaMasImpuesto PorcentajeNetoCuota FechaVencimiento "
                                        "AdelantoPagadoConTDC CostoBase CostoDeducibleTDC CostoInsumos CostoLab "
                                        "TotalCosto PorcentajeCostoCuota idOrdenServicioDetalle idCuota idVenta "
                                        "idMovimientoCuenta")
                             .split(u' ');
  // The four statements are prepared before the timed loop, so the floor counts their execution
  // and not their preparation.
  auto lin = db->Preparar(insertar("OrdenServiciosDetalle", cl));
  auto ins = db->Preparar(insertar("OrdenServiciosDetalleInsumos", ci));
  auto cuo = db->Preparar(insertar("OrdenServiciosDetalleCuotas", cc));
  auto per = db->Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
      "EsPrimerPersonal) VALUES (?, ?, ?, ?, ?)"));
  const QDateTime f(QDate(2026, 1, 5), QTime(9, 0));
  const QVariant nulo(QMetaType::fromType<QString>());
  const QVariant m0 = QVariant::fromValue(Monto()), m1 = QVariant::fromValue(Monto(1)),
                 m100 = QVariant::fromValue(Monto(100)), m1200 = QVariant::fromValue(Monto(1200));
  for (auto _ : state) {
    // One transaction holds the 841 inserts of an order; without it each insert would be committed
    // by itself and the floor would measure commits.
    if (!db->vBeginTrans()) abortar("BEGIN", *db);
    const qint32 orden = nuevaOrden(*db);
    for (int i = 0; i < kLineas; ++i) {
      if (!lin->Ejecutar({orden, 0, QStringLiteral("SRV%1").arg(i), QStringLiteral("DEF"), 0, nulo, m1, 1, m1200, m0,
                          m1200, m0, m1200, m1200, 0, nulo, m100, QVariant::fromValue(Monto(30)), m0, 0, 0, m0, m0, m0,
                          nulo, nulo, nulo, nulo, nulo, nulo, 0, 0, 0, nulo, nulo, nulo, QStringLiteral("TEC0")}))
        abortar("line", *db);
      // The line's id must be taken here, since the inserts below change the last id; supplies,
      // instalments and staff all refer to k.
      const qint32 k = static_cast<qint32>(db->UltimoIdInsertado());
      for (int s = 0; s < kInsumos; ++s)
        if (!ins->Ejecutar({QStringLiteral("INS%1").arg(s), QStringLiteral("UND"), QVariant::fromValue(Monto(2)),
                            QVariant::fromValue(Monto(3)), QStringLiteral("DEF"), 1, 1, k, nulo}))
          abortar("supply", *db);
      for (int c = 0; c < kCuotas; ++c) {
        if (!cuo->Ejecutar({c == 0 ? 1 : 0, m100, m100, QStringLiteral("0.08333333"), f, 0, m100, m0, m0, m0, m100,
                            QStringLiteral("0.33333333"), k, c, nulo, nulo}))
          abortar("instalment", *db);
        // Only the first server of instalment 0 is marked as first, one of the line's 24 staff
        // rows.
        for (int p = 0; p < kServidores; ++p)
          if (!per->Ejecutar({k, c, QStringLiteral("TEC%1").arg(p), QStringLiteral("ROL"), c == 0 && p == 0 ? 1 : 0}))
            abortar("staff", *db);
      }
    }
    if (!db->vCommitTrans()) abortar("COMMIT", *db);
  }
}

// One collection is built outside the timing and saved again in each pass, so its tie to the rows
// of the pass before is removed first. RenglonesConfirmados is called only once the transaction is
// confirmed.
void guardar(benchmark::State& state, clsDB* db) {
  auto c = coleccion(*db);
  for (auto _ : state) {
    c->QuitarVinculoRegistro();
    QString razon;
    const auto fin = db->EjecutarTransaccion([&] {
      // The order's row is inserted inside the transaction and the timing, as in the floor.
      return c->AgregarRenglones(*db, nuevaOrden(*db), 0, QString(), razon);
    });
    if (fin != clsDB::FinTransaccion::Confirmada) {
      state.SkipWithError(qPrintable(razon));
      break;
    }
    c->RenglonesConfirmados();
  }
}

// llenar makes no orders, so a saving measure must have run before on the same database. Both
// loading measures look the order up before their timed loop.
qint32 ultimaOrden(clsDB& db) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT MAX(idOrden) AS n FROM OrdenServicios")) || rs.Eof())
    abortar("last order", db);
  return rs.Entero(QStringLiteral("n"));
}

// The floor of a load: one SELECT per table for the whole order, read
// through.
void pisoCargar(benchmark::State& state, clsDB* db) {
  const qint32 orden = ultimaOrden(*db);
  for (auto _ : state) {
    LeerFilasOrden(*db, orden);
  }
}

void cargar(benchmark::State& state, clsDB* db) {
  DatosOrdenServicio o;
  o.idOrden = ultimaOrden(*db);
  clsRenglonServicio c(*db, std::make_shared<Entorno>());
  for (auto _ : state) {
    // The same collection is loaded in each pass, and the count must be 20 each time: an empty
    // load, or one that added to the lines already there, would stop the measure.
    if (!c.CargarRenglones(o) || c.Renglones() != kLineas) {
      state.SkipWithError("the order did not load");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // The inner block closes both databases before Shutdown and while the application object still
    // exists.
    BancoDosMotores bases("bench_RenglonesServicio", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      // Fixed counts give 10 x 3 = 30 orders, or 600 lines, for each saving measure on each
      // engine, so both add the same number of rows.
      b->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    // The saving measures are registered first because the loading ones read the last order saved.
    bases.Registrar("BM_PisoGuardarRenglones", pisoGuardar, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_GuardarRenglones", guardar, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_PisoCargarRenglones", pisoCargar, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_CargarRenglones", cargar, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
