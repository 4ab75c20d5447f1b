// The refresh of the restaurant accounts window, 200 open accounts among
// 1,000,000 sales, against its natural floor: the open-accounts query run
// bare (every column read) plus the reset of a model, on SQLite and on
// MariaDB. The "(Todas)" tab refreshes the user filter and the list of
// every ambient; a table ambient's tab also loads its map (50 tables),
// whose floor also reads the tables bare.
// Goal: each refresh within 2 times its floor.
#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QSqlQuery>
#include <QTabBar>
#include <vector>

#include "InsercionEnBloque.h"
#include "clsSQLSyntaxEngine.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "support/BancoDosMotores.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"

namespace {

constexpr int kVentas = 1000000;
constexpr int kAbiertas = 200;
constexpr int kMesas = 50;

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  if (!db.EjecutarSQL(QStringLiteral("UPDATE Ambientes SET Activo = 0")) ||
      !db.EjecutarSQL(QStringLiteral(
          "INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('SALON', 'Salon', 2), ('BAR', 'Barra', 3)")))
    BancoDosMotores::Abortar("the ambients", db);
  for (int w = 0; w < 4; ++w)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES (?, ?, 1)"),
                             nullptr, {QStringLiteral("MESERO%1").arg(w), QStringLiteral("MESERO%1").arg(w)}))
      BancoDosMotores::Abortar("the waiters", db);
  for (int m = 0; m < kMesas; ++m)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Activa) VALUES (?, 'SALON', 1)"),
                             nullptr, {QStringLiteral("M%1").arg(m, 3, 10, QChar('0'))}))
      BancoDosMotores::Abortar("the tables", db);
  {
    InsercionEnBloqueDe<500> v(db,
                               QStringLiteral("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, "
                                              "VentaRealizada, Anulado, Borrador, PuntoDeVenta, GranTotal) VALUES"),
                               QStringLiteral("(?, ?, ?, 'DEF', ?, 0, ?, 1, 125)"));
    // Every 5,000th sale is still open: a quarter at the tables of the
    // dining room, the rest at the bar.
    for (int i = 0; i < kVentas; ++i) {
      const bool abierta = i % (kVentas / kAbiertas) == 0;
      const int n = i / (kVentas / kAbiertas);
      const bool salon = abierta ? n % 4 == 0 : i % 3 == 0;
      v.agregar({salon ? QStringLiteral("SALON") : QStringLiteral("BAR"),
                 salon ? QVariant(QStringLiteral("M%1").arg(n % kMesas, 3, 10, QChar('0'))) : QVariant(),
                 QStringLiteral("MESERO%1").arg(i % 4), abierta ? 0 : 1, abierta ? 1 : 0});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
}

// The least a list of accounts can be: the rows read and a model reset.
class ModeloMinimo : public QAbstractListModel {
 public:
  struct Fila {
    QVariant v[9];
  };
  std::vector<Fila> filas;
  int rowCount(const QModelIndex&) const override { return static_cast<int>(filas.size()); }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  void cargar(const QSqlDatabase& c, const QString& sql) {
    QSqlQuery q(c);
    q.setForwardOnly(true);
    if (!q.exec(sql)) std::abort();
    std::vector<Fila> nuevas;
    while (q.next()) {
      Fila f;
      for (int k = 0; k < 9; ++k) f.v[k] = q.value(k);
      nuevas.push_back(std::move(f));
    }
    beginResetModel();
    filas = std::move(nuevas);
    endResetModel();
  }
};

QString consulta(clsDB& db, const QString& ambiente) {
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = ambiente;
  return ConsultaCuentasAbiertas::SQL(db.Sintaxis(), f, false) + QStringLiteral(" ORDER BY V.idVenta");
}

void piso(benchmark::State& state, clsDB* db, const QString& ambiente) {
  ModeloMinimo m;
  const QString sql = consulta(*db, ambiente);
  for (auto _ : state) m.cargar(db->Conexion(), sql);
  state.counters["cuentas"] = static_cast<double>(m.filas.size());
}

// A table ambient's floor: its accounts and its tables, each read bare.
void pisoConMesas(benchmark::State& state, clsDB* db) {
  ModeloMinimo m;
  const QString sql = consulta(*db, QStringLiteral("SALON"));
  const QString mesas = QStringLiteral("SELECT idMesa, Activa, X, Y FROM Mesas WHERE idAmbiente = 'SALON'");
  for (auto _ : state) {
    m.cargar(db->Conexion(), sql);
    QSqlQuery q(db->Conexion());
    q.setForwardOnly(true);
    if (!q.exec(mesas)) std::abort();
    int n = 0;
    while (q.next()) n += q.value(0).toString().size() + q.value(2).toInt();
    benchmark::DoNotOptimize(n);
  }
}

void ventana(benchmark::State& state, clsDB* db, const QString& pestana) {
  frmPuntoDeVentaRestaurant::Entorno e;
  e.Permiso = [](qint32) { return true; };
  e.Usuario = QStringLiteral("ANA");
  e.Estacion = QStringLiteral("EST1");
  frmPuntoDeVentaRestaurant v(db, e);
  for (int i = 0; i < v.tabAmbiente()->count(); ++i)
    if (v.tabAmbiente()->tabText(i) == pestana) v.tabAmbiente()->setCurrentIndex(i);
  for (auto _ : state) v.RefrescarTodo();
}

// The list and the map alone, without refilling the user filter.
void vistaSalon(benchmark::State& state, clsDB* db) {
  frmPuntoDeVentaRestaurant::Entorno e;
  e.Permiso = [](qint32) { return true; };
  e.Usuario = QStringLiteral("ANA");
  e.Estacion = QStringLiteral("EST1");
  frmPuntoDeVentaRestaurant v(db, e);
  for (int i = 0; i < v.tabAmbiente()->count(); ++i)
    if (v.tabAmbiente()->tabText(i) == QStringLiteral("Salon")) v.tabAmbiente()->setCurrentIndex(i);
  for (auto _ : state) v.RefrescarVista();
}

void pisoTodas(benchmark::State& s, clsDB* db) { piso(s, db, QString()); }
void pisoSalon(benchmark::State& s, clsDB* db) { piso(s, db, QStringLiteral("SALON")); }
void ventanaTodas(benchmark::State& s, clsDB* db) { ventana(s, db, QStringLiteral("(Todas)")); }
void ventanaSalon(benchmark::State& s, clsDB* db) { ventana(s, db, QStringLiteral("Salon")); }

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_CuentasRestaurant", llenar);
    bases.Registrar("BM_ConsultaYReinicio_Todas", pisoTodas, benchmark::kMillisecond);
    bases.Registrar("BM_RefrescarVentana_Todas", ventanaTodas, benchmark::kMillisecond);
    bases.Registrar("BM_ConsultaYReinicio_Salon", pisoSalon, benchmark::kMillisecond);
    bases.Registrar("BM_ConsultaMesasYReinicio_Salon", pisoConMesas, benchmark::kMillisecond);
    bases.Registrar("BM_RefrescarVentana_Salon", ventanaSalon, benchmark::kMillisecond);
    bases.Registrar("BM_RefrescarVista_Salon", vistaSalon, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
