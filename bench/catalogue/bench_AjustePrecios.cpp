// A percentage adjustment of 100,000 stored prices (two tax classes, some
// exempt) through the bulk adjustment, which reads the rows, computes each
// price in money arithmetic and writes each row keyed with its old-value
// check, against one set UPDATE of the same rows by the same factor. Both
// run in one transaction; the disk's flush is switched off for both.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "precios/AjustePrecios.h"

namespace {

constexpr int kFilas = 100000;

class SeguridadAjuste : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* = nullptr) override {
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2024, 1, 15), QTime(10, 30)); }
};

struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();

  Base() {
    RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadAjuste>());
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    db->AbrirDB(false, true);
    for (const char* s : {
             "PRAGMA synchronous = OFF", "PRAGMA journal_mode = MEMORY",
             "CREATE TABLE Items (idItem VARCHAR(20) PRIMARY KEY, idMarca VARCHAR(12) NOT NULL DEFAULT 'DEF', "
             "idDepartamento VARCHAR(12) NOT NULL DEFAULT 'DEF', ClaseI INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE ItemsUnidades (idItem VARCHAR(20), idUnidad VARCHAR(12), EsPrincipal SMALLINT NOT NULL "
             "DEFAULT 0, PRIMARY KEY (idItem, idUnidad))",
             "CREATE TABLE ItemsUnidadesInvCapas (Inv VARCHAR(12), idItem VARCHAR(20), idUnidad VARCHAR(12), "
             "ItemCapaCodigo VARCHAR(20) NOT NULL DEFAULT 'DEF', CostoActual DECIMAL(19,4) NOT NULL DEFAULT 0, "
             "PRIMARY KEY (Inv, idItem, idUnidad, ItemCapaCodigo))",
             "CREATE TABLE Precios (Inv VARCHAR(12), idLista VARCHAR(12), idItem VARCHAR(20), idUnidad VARCHAR(12), "
             "ItemCapaCodigo VARCHAR(20) NOT NULL DEFAULT 'DEF', Precio DECIMAL(19,4) NOT NULL DEFAULT 0, "
             "PrecioAnterior DECIMAL(19,4) NOT NULL DEFAULT 0, FechaAjuste DATETIME, Exento SMALLINT NOT NULL "
             "DEFAULT 0, PRIMARY KEY (Inv, idLista, idItem, idUnidad, ItemCapaCodigo))",
             "CREATE INDEX IX_Precios_Item ON Precios (idItem, idUnidad)",
             "CREATE TABLE Impuestos (IndiceClase INT NOT NULL, Activo INT NOT NULL, Alicuota DECIMAL(19,8))",
             "INSERT INTO Impuestos VALUES (0, 1, 0.16)", "INSERT INTO Impuestos VALUES (1, 1, 0.08)",
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
             "INSERT INTO Items (idItem, ClaseI) SELECT printf('IT%06d', i), i % 2 FROM n",
             "INSERT INTO ItemsUnidades SELECT idItem, 'UND', 1 FROM Items",
             "INSERT INTO ItemsUnidadesInvCapas SELECT 'DEF', idItem, 'UND', 'DEF', 40 FROM Items",
             "INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio, Exento) "
             "SELECT 'DEF', 'DETAL', idItem, 'UND', 100 + (rowid % 50), CASE WHEN rowid % 10 = 0 THEN 1 ELSE 0 END "
             "FROM Items"})
      db->EjecutarSQL(QString::fromLatin1(s));
  }
  ~Base() { RegistroServicios::Retirar<ServiciosSeguridad>(); }
};

void BM_AjustePorcentaje(benchmark::State& state) {
  Base b;
  FiltroAjustePrecios f;
  f.inventario = QStringLiteral("DEF");
  ParametrosAjustePrecios p;
  p.tipo = TipoAjustePrecio::Porcentaje;
  p.monto = Monto(10);
  AjustePrecios ajuste(*b.db);
  for (auto _ : state) {
    const ResultadoAjustePrecios r = ajuste.Aplicar(f, p);
    if (r.estado != ResultadoAjustePrecios::Estado::Ajustado || r.escritas != kFilas) state.SkipWithError("not adjusted");
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_AjustePorcentaje)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AjustePorcentaje_UpdateDeConjunto(benchmark::State& state) {
  Base b;
  QSqlDatabase c = b.db->Conexion();
  for (auto _ : state) {
    c.transaction();
    QSqlQuery q(c);
    q.prepare(QStringLiteral(
        "UPDATE Precios SET PrecioAnterior = Precio, Precio = ROUND(Precio * 1.1, 4), FechaAjuste = ? "
        "WHERE Inv = 'DEF' AND ItemCapaCodigo = 'DEF' AND idUnidad IN (SELECT U.idUnidad FROM ItemsUnidades U "
        "WHERE U.idItem = Precios.idItem AND U.EsPrincipal = 1)"));
    q.addBindValue(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
    if (!q.exec() || q.numRowsAffected() != kFilas) state.SkipWithError("not updated");
    c.commit();
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_AjustePorcentaje_UpdateDeConjunto)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace


BENCHMARK_MAIN();
