// A customer's layaway on each engine: offered and appended to what was
// already entered, taken by the sale row by row exactly as loaded, stored
// again in place of its old rows, and never taken twice by two stations.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <map>
#include <memory>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "devolucion/AlmacenApartados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class Apartados : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A keeps stock, S does not: the layaway of both is taken alike.
    sql("INSERT INTO Items (idItem, Descripcion, Inventariar) VALUES ('A', 'ARTICULO', 1)");
    sql("INSERT INTO Items (idItem, Descripcion, Inventariar) VALUES ('S', 'SIN EXISTENCIA', 0)");
    sql("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', 'DEF', 'DEF')");
  }

  void sql(const char* texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(texto))) << texto << ": " << q.lastError().text().toStdString();
  }
  qint32 fila(const char* item, const char* cant, const char* cliente = "C1", const char* precio = "10") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idCliente, Cant, PrecioUnitario, "
                             "idDeposito, idUnidad) VALUES (2, ?, ?, ?, ?, 'DEF', 'UND')"));
    q.addBindValue(QString::fromLatin1(item));
    q.addBindValue(QString::fromLatin1(cliente));
    q.addBindValue(QString::fromLatin1(cant));
    q.addBindValue(QString::fromLatin1(precio));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QSqlQuery u(db());
    EXPECT_TRUE(u.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) && u.next());
    return u.value(0).toInt();
  }
  // The customer's layaway rows: key -> quantity.
  std::map<qint32, Monto> filas(const char* cliente = "C1") {
    std::map<qint32, Monto> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idMovimientoInventario, Cant FROM MovimientoInventario_A WHERE "
                                      "idVenta IS NULL AND idCliente = '%1'")
                           .arg(QLatin1String(cliente))));
    while (q.next()) r[q.value(0).toInt()] = *Monto::desdeVariant(q.value(1));
    return r;
  }
  std::map<QString, Monto> porItem(const char* cliente = "C1") {
    std::map<QString, Monto> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idItem, SUM(Cant) FROM MovimientoInventario_A WHERE idVenta IS NULL "
                                      "AND idCliente = '%1' GROUP BY idItem")
                           .arg(QLatin1String(cliente))));
    while (q.next()) r[q.value(0).toString()] = *Monto::desdeVariant(q.value(1));
    return r;
  }
  // A sale with one line typed before the customer was chosen.
  std::unique_ptr<clsRenglonFactura> ventaConTecleado() {
    auto v = std::make_unique<clsRenglonFactura>(tasas);
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.idUnidad = QStringLiteral("UND");
    l.Cant = M("1");
    l.PrecioUnitario = M("7");
    l.CalcularTotales();
    bool condensar = false;
    v->AgregarLinea(l, condensar);
    return v;
  }
  bool cargar(clsRenglonFactura& v, const char* cliente = "C1") {
    guion.responder(vb::Yes);
    return AlmacenApartados(db_).CargarApartado(QString::fromLatin1(cliente), v);
  }
  // Runs `paso` in a transaction of its own, committed when it succeeds.
  bool enTransaccion(clsDB& db, const std::function<bool(AlmacenApartados&, QString&)>& paso, QString& motivo) {
    if (!db.vBeginTrans()) return false;
    AlmacenApartados a(db);
    if (!paso(a, motivo)) {
      db.vRollBackTrans();
      return false;
    }
    return db.vCommitTrans(false);
  }

  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  MensajesGuionados guion;
};

TEST_P(Apartados, SeOfreceYSeAnexaALoTecleado) {
  auto v = ventaConTecleado();
  // Lines of a stored sale of the customer are not a layaway.
  sql("INSERT INTO MovimientoInventario_A (Tipo, idItem, idCliente, idVenta, Cant) "
      "SELECT 2, 'A', 'C1', MAX(idVenta), 1 FROM Ventas");
  EXPECT_FALSE(AlmacenApartados(db_).CargarApartado(QStringLiteral("C1"), *v));
  EXPECT_TRUE(guion.preguntas().empty());

  const qint32 a = fila("A", "3");
  const qint32 s = fila("S", "4", "C1", "2.5");
  fila("A", "9", "C2");
  guion.responder(vb::No);
  EXPECT_FALSE(AlmacenApartados(db_).CargarApartado(QStringLiteral("C1"), *v));
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().texto, QString::fromUtf8("Este cliente tiene artículos pendientes apartados\n¿Desea procesarlos?"));
  EXPECT_EQ(v->Renglones(), 1);

  ASSERT_TRUE(cargar(*v));
  ASSERT_EQ(v->Renglones(), 3);
  EXPECT_EQ(v->Linea(1).idApartado, 0);
  EXPECT_EQ(v->Linea(1).PrecioUnitario, M("7"));
  EXPECT_EQ(v->Linea(2).idApartado, a);
  EXPECT_EQ(v->Linea(2).Descripcion, "ARTICULO");
  EXPECT_EQ(v->Linea(3).idApartado, s);
  EXPECT_EQ(v->Linea(3).PrecioTotalNeto, M("10"));
  EXPECT_EQ(v->Linea(3).Impuesto, M("1.6"));
  EXPECT_EQ(tasas->Filas(), 3);
  // Loaded once: offered again, it has nothing left to add.
  EXPECT_FALSE(cargar(*v));
  EXPECT_EQ(v->Renglones(), 3);
  // Another customer's layaway does not join this one.
  auto w = ventaConTecleado();
  ASSERT_TRUE(cargar(*w, "C2"));
  EXPECT_FALSE(w->AnexarApartado(QStringLiteral("C1"), {LineaVenta{}}));
}

TEST_P(Apartados, LaVentaTomaExactamenteLoCargado) {
  const qint32 a1 = fila("A", "3");
  const qint32 a2 = fila("A", "4");
  const qint32 s = fila("S", "5");
  const qint32 q = fila("S", "2");
  auto v = ventaConTecleado();
  ASSERT_TRUE(cargar(*v));
  ASSERT_EQ(v->Renglones(), 5);
  // Rows that came after the load belong to no one's sale yet.
  const qint32 despues = fila("A", "6");
  // The sale takes 2.5 of the first row, all of the second and the stock-less
  // row, and removes the last one.
  v->LineaEditable(2).Cant = M("2.5");
  v->MarcarQuitado(5, "U", "E", {});

  QString motivo;
  ASSERT_TRUE(enTransaccion(
      db_, [&](AlmacenApartados& x, QString& m) { return x.ConsumirApartado(*v, m); }, motivo))
      << motivo.toStdString();
  const std::map<qint32, Monto> esperado{{a1, M("0.5")}, {q, M("2")}, {despues, M("6")}};
  EXPECT_EQ(filas(), esperado);
  (void)a2;
  (void)s;
}

TEST_P(Apartados, GuardarDeNuevoReemplazaLasFilasCargadas) {
  fila("A", "3");
  fila("S", "4");
  fila("A", "9", "C2");
  auto v = ventaConTecleado();
  ASSERT_TRUE(cargar(*v));
  v->LineaEditable(3).Cant = M("1");
  v->LineaEditable(3).CalcularTotales();
  QString motivo;
  ASSERT_TRUE(enTransaccion(
      db_, [&](AlmacenApartados& x, QString& m) { return x.GuardarApartado(QStringLiteral("C1"), *v, m); }, motivo))
      << motivo.toStdString();
  // The typed line joins the layaway; the loaded rows are not doubled.
  const std::map<QString, Monto> esperado{{"A", M("4")}, {"S", M("1")}};
  EXPECT_EQ(porItem(), esperado);
  EXPECT_EQ(filas().size(), 3u);
  EXPECT_EQ(porItem("C2").at("A"), M("9"));

  // Saved twice from the same loaded sale: the second finds its rows gone
  // and leaves what the first stored.
  EXPECT_FALSE(enTransaccion(
      db_, [&](AlmacenApartados& x, QString& m) { return x.GuardarApartado(QStringLiteral("C1"), *v, m); }, motivo));
  EXPECT_EQ(motivo, AlmacenApartados::MensajeApartadoCambiado());
  EXPECT_EQ(porItem(), esperado);

  // A fresh sale of the customer that declines the layaway adds to it.
  auto w = ventaConTecleado();
  ASSERT_TRUE(enTransaccion(
      db_, [&](AlmacenApartados& x, QString& m) { return x.GuardarApartado(QStringLiteral("C1"), *w, m); }, motivo));
  EXPECT_EQ(porItem().at("A"), M("5"));
}

// What users fear: a posting that dies before its commit, or meets a row
// changed meanwhile, takes nothing at all.
TEST_P(Apartados, UnFalloNoTomaNada) {
  const qint32 a = fila("A", "3");
  const qint32 s = fila("S", "4");
  auto v = ventaConTecleado();
  ASSERT_TRUE(cargar(*v));
  const auto antes = filas();

  // Killed before the commit.
  ASSERT_TRUE(db_.vBeginTrans());
  QString motivo;
  ASSERT_TRUE(AlmacenApartados(db_).ConsumirApartado(*v, motivo));
  db_.vRollBackTrans();
  EXPECT_EQ(filas(), antes);

  // The second row changed at another station after the load: the first,
  // already taken in the same transaction, comes back with the rollback.
  sql("UPDATE MovimientoInventario_A SET Cant = 1 WHERE idItem = 'S' AND idCliente = 'C1'");
  EXPECT_FALSE(enTransaccion(
      db_, [&](AlmacenApartados& x, QString& m) { return x.ConsumirApartado(*v, m); }, motivo));
  EXPECT_EQ(motivo, AlmacenApartados::MensajeApartadoCambiado());
  const std::map<qint32, Monto> esperado{{a, M("3")}, {s, M("1")}};
  EXPECT_EQ(filas(), esperado);
}

TEST_P(Apartados, DosEstacionesNoTomanElMismoApartado) {
  fila("A", "3");
  fila("S", "4");
  auto primera = ventaConTecleado();
  auto segunda = ventaConTecleado();
  ASSERT_TRUE(cargar(*primera));
  ASSERT_TRUE(cargar(*segunda));
  primera->LineaEditable(2).Cant = M("1");

  // The first station takes its part and holds its transaction open.
  ASSERT_TRUE(db_.vBeginTrans());
  QString motivo;
  ASSERT_TRUE(AlmacenApartados(db_).ConsumirApartado(*primera, motivo)) << motivo.toStdString();

  QSemaphore lista;
  std::atomic<bool> tomoB{false};
  std::atomic<bool> terminoB{false};
  QString motivoB;
  EstacionEnHilo estacionB;
  estacionB.Lanzar(base(), [&](clsDB& dbB) {
    lista.release();
    tomoB = enTransaccion(
        dbB, [&](AlmacenApartados& x, QString& m) { return x.ConsumirApartado(*segunda, m); }, motivoB);
    terminoB = true;
  });
  lista.acquire();
  QThread::msleep(300);
  EXPECT_FALSE(terminoB.load()) << "the second station did not wait for the first";
  ASSERT_TRUE(db_.vCommitTrans(false));
  estacionB.Esperar();

  EXPECT_FALSE(tomoB.load());
  EXPECT_EQ(motivoB, AlmacenApartados::MensajeApartadoCambiado());
  const std::map<QString, Monto> esperado{{"A", M("2")}};
  EXPECT_EQ(porItem(), esperado);
}

VELMORA_EN_CADA_MOTOR(Apartados);

}  // namespace
