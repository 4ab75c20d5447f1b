// Opening a service order as its windows do: the header through the
// loader (with its state's title) and the lines of 20 services, each with
// 10 supplies and 5 instalments, through the line collection; against the
// bare floor of a SELECT of the header by its key plus one SELECT per
// child table for the whole order. Both on SQLite and on MariaDB; the
// database comes from the shipped scripts. Goal: within 1.5 times the
// floor on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "PisoLecturaOrden.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ordenes/CargarDatosServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 20, kInsumos = 10, kCuotas = 5;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

class Entorno : public EntornoRenglonServicio {
 public:
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

typeLineaServicio linea(int i) {
  typeLineaServicio l;
  l.idItem = QStringLiteral("SRV%1").arg(i);
  l.idLista = QStringLiteral("DEF");
  l.Cant = Monto(1);
  l.PrecioUnitario = Monto(600);
  l.Exento = true;
  l.Servidores << QStringLiteral("TEC");
  l.Roles << QStringLiteral("ROL");
  for (int k = 0; k < kInsumos; ++k) {
    typeInsumoServicio s;
    s.idItem = QStringLiteral("INS%1").arg(k);
    s.idUnidad = QStringLiteral("UND");
    s.idDeposito = QStringLiteral("DEF");
    s.Cant = Monto(1);
    s.CostoUnitario = Monto(2);
    s.EsInsumo = true;
    s.CostoFinal = true;
    l.Insumos.push_back(s);
  }
  l.Financiamiento.MontoInicial = Monto(100);
  l.Financiamiento.FechaInicial = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
  for (int k = 0; k < kCuotas; ++k) {
    typeCuotaServicio c;
    c.MontoCuota = c.MontoCuotaMasImpuesto = Monto(100);
    c.FechaVencimiento = QDateTime(QDate(2026, 2 + k, 5), QTime(9, 0));
    l.Financiamiento.Cuotas.push_back(c);
  }
  return l;
}

void llenar(clsDB& db) {
  for (int i = 0; i < kLineas; ++i)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'SERVICIO')"), nullptr,
                        {QStringLiteral("SRV%1").arg(i)});
  for (int k = 0; k < kInsumos; ++k)
    db.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, 'INSUMO')"), nullptr,
                        {QStringLiteral("INS%1").arg(k)});
  db.EjecutarSQL(QStringLiteral("INSERT INTO OrdenServiciosStatus (idEstado, Titulo) VALUES (1, 'EN TALLER')"));
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido, ServicioAbiertoEstadoActual) "
                                     "VALUES ('DEF', 1, 1)")))
    abortar("order", db);
  const qint32 orden = static_cast<qint32>(db.UltimoIdInsertado());
  clsRenglonServicio c(db, std::make_shared<Entorno>());
  for (int i = 0; i < kLineas; ++i) c.AgregarT(linea(i));
  QString razon;
  if (db.EjecutarTransaccion([&] { return c.AgregarRenglones(db, orden, 0, QString(), razon); }) !=
      clsDB::FinTransaccion::Confirmada)
    abortar("lines", db);
}

qint32 laOrden(clsDB& db) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT MAX(idOrden) AS n FROM OrdenServicios")) || rs.Eof())
    abortar("the order", db);
  return rs.Entero(QStringLiteral("n"));
}

// The floor: the header by its key, then every child table of the order in
// one SELECT each, read through.
void pisoAbrir(benchmark::State& state, clsDB* db) {
  const qint32 orden = laOrden(*db);
  for (auto _ : state) {
    clsRecordset o;
    if (!db->AbrirRsParam(o, QStringLiteral("SELECT * FROM OrdenServicios WHERE idOrden = ?"), {orden}) || o.Eof())
      abortar("header", *db);
    benchmark::DoNotOptimize(o.Texto(QStringLiteral("idCliente")));
    LeerFilasOrden(*db, orden);
  }
}

void abrir(benchmark::State& state, clsDB* db) {
  const qint32 orden = laOrden(*db);
  clsRenglonServicio c(*db, std::make_shared<Entorno>());
  for (auto _ : state) {
    typeDatosServicio d;
    if (!CargarServicio(*db, orden, d) || !c.CargarRenglones(d) || c.Renglones() != kLineas ||
        d.TituloEstadoActual.isEmpty()) {
      state.SkipWithError("the order did not open");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_AbrirOrdenServicio", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) {
      b->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
    };
    bases.Registrar("BM_PisoAbrirOrden", pisoAbrir, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_AbrirOrden", abrir, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
