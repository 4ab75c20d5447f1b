// Open accounts combined into the first one listed, on each engine: the
// others' lines, kitchen tickets with their area marks, removal records and
// payments end on it and nothing is printed again; an account changed,
// completed or annulled by another station after the list was read, a
// failure at any step, a second station combining at once or a station
// killed half way leave every account as it was.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionMatable.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "restaurante/CombinacionCuentas.h"
#include "restaurante/ICuentasRestaurant.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/ImpresionComandas.h"

namespace {

// The sale controller's re-total of a stored account: its live lines'
// total on the header, saved only on the stamp the header carries.
class CuentasSumadas : public ICuentasRestaurant {
 public:
  bool fallar = false;
  bool RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon) override {
    if (fallar) {
      razon = QStringLiteral("no se pudo guardar la cuenta");
      return false;
    }
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = ?"), {idVenta}) || rs.Eof())
      return false;
    const qint32 sello = rs.Entero(QStringLiteral("RWVS"));
    qint32 n = 0;
    return db.EjecutarSQLParam(
               QStringLiteral("UPDATE Ventas SET GranTotal = (SELECT COALESCE(SUM(PrecioTotalNeto), 0) FROM "
                              "MovimientoInventario_A M WHERE M.idVenta = ? AND M.Quitado = 0), RWVS = RWVS + 1 "
                              "WHERE idVenta = ? AND RWVS = ?"),
               &n, {idVenta, idVenta, sello}) &&
           n == 1;
  }
};

class ImpresoraContada : public IImpresoraComandas {
 public:
  int impresas = 0;
  bool Imprimir(const ComandaCocina&, QString&) override {
    ++impresas;
    return true;
  }
};

}  // namespace

class CombinacionCuentasPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
    RegistroServicios::Instalar<ICuentasRestaurant>(cuentas_);
    RegistroServicios::Instalar<IImpresoraComandas>(impresora_);
    // Three accounts, each with two lines sent on one printed ticket, a
    // removed line and a payment on account.
    for (int i = 0; i < 3; ++i) {
      const int v = cuenta("SALON", i == 0 ? "M1" : i == 1 ? "M2" : "M3", "MESERO1");
      sql(QStringLiteral("INSERT INTO Comandas (idVenta, Renglones, NumeroImpresiones) VALUES (%1, 2, 1)").arg(v));
      const int c = ultimo("idComanda", "Comandas");
      sql(QStringLiteral("INSERT INTO Comandas_Areas (idComanda, idAreaComanda, Estado, NumeroImpresiones) VALUES "
                         "(%1, 'COCINA', 2, 1)")
              .arg(c));
      for (int k = 0; k < 2; ++k) {
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioTotalNeto, "
                           "Quitado, idComanda) VALUES (2, 'P1', %1, 1, %2, 0, %3)")
                .arg(v)
                .arg(10 * (i + 1) + k)
                .arg(c));
        sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                           "idAreaComanda) VALUES (%1, 'COCINA')")
                .arg(ultimo("idMovimientoInventario", "MovimientoInventario_A")));
      }
      sql(QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta, idItem) VALUES (%1, 'P1')").arg(v));
      sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('DEF', "
                         "NULL, %1, %2)")
              .arg(v)
              .arg(5 + i));
      cuentas.push_back({v, 0});
    }
    ASSERT_TRUE(cuentas_ && db_.EjecutarSQL(QStringLiteral("UPDATE Ventas SET GranTotal = (SELECT SUM(PrecioTotalNeto) "
                                                           "FROM MovimientoInventario_A M WHERE M.idVenta = "
                                                           "Ventas.idVenta)")));
    // The stamps the account list shows.
    for (auto& c : cuentas)
      c.RWVS = valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(c.idVenta)).toInt();
    antes_ = foto();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ICuentasRestaurant>();
    RegistroServicios::Retirar<IImpresoraComandas>();
    PruebaRestaurante::TearDown();
  }
  // What the accounts hold, to compare before and after.
  QString foto() {
    QStringList partes;
    for (const char* q :
         {"SELECT COUNT(*) FROM Ventas", "SELECT SUM(GranTotal) FROM Ventas",
          "SELECT COUNT(*) FROM MovimientoInventario_A", "SELECT SUM(Monto) FROM MovimientoCaja",
          "SELECT COUNT(*) FROM Comandas_Areas WHERE Estado = 2", "SELECT COUNT(*) FROM RenglonesQuitadosVenta",
          "SELECT COUNT(DISTINCT idVenta) FROM MovimientoInventario_A"})
      partes << QString::number(valor(QString::fromLatin1(q)).toDouble());
    return partes.join(QLatin1Char('/'));
  }
  int enCuenta(const char* tabla, int v) {
    return cuantos(QStringLiteral("%1 WHERE idVenta = %2").arg(QLatin1String(tabla)).arg(v));
  }
  std::vector<CombinacionCuentas::Cuenta> cuentas;
  QString antes_;
  std::shared_ptr<CuentasSumadas> cuentas_ = std::make_shared<CuentasSumadas>();
  std::shared_ptr<ImpresoraContada> impresora_ = std::make_shared<ImpresoraContada>();
};

TEST_P(CombinacionCuentasPrueba, ThreeAccountsBecomeTheFirstLosingNothing) {
  const int destino = cuentas[0].idVenta;
  const double total = valor(QStringLiteral("SELECT SUM(GranTotal) FROM Ventas")).toDouble();
  QString razon;
  ASSERT_TRUE(CombinacionCuentas::UnirCuentas(db_, cuentas, razon)) << razon.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM Ventas")).toInt(), destino);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT GranTotal FROM Ventas")).toDouble(), total);
  for (const char* t : {"MovimientoInventario_A", "Comandas", "RenglonesQuitadosVenta", "MovimientoCaja"})
    EXPECT_EQ(enCuenta(t, destino), t == std::string("MovimientoInventario_A") ? 6 : 3) << t;
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1").arg(destino))
                       .toDouble(),
                   18.0);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas_Areas WHERE Estado = 2")), 3);
  // Nothing goes to the kitchen again.
  EXPECT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, destino, razon));
  EXPECT_EQ(impresora_->impresas, 0);
}

// Whatever stops the combine, every account stays as it was.
TEST_P(CombinacionCuentasPrueba, AnythingThatStopsTheCombineLeavesEveryAccountAsItWas) {
  const struct {
    const char* caso;
    const char* otraEstacion;  // run on another connection after the list was read
    int cual;                  // on which listed account
    bool fallaGuardado;
    std::vector<int> orden;    // listed accounts, by index
  } casos[] = {
      {"a source saved elsewhere", "UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1", 2, false, {0, 1, 2}},
      {"a source completed", "UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1", 1, false, {0, 1, 2}},
      {"a source annulled", "UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1", 2, false, {0, 1, 2}},
      {"the target saved elsewhere", "UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1", 0, false, {0, 1, 2}},
      {"the target's save fails", nullptr, 0, true, {0, 1, 2}},
      {"the target listed twice", nullptr, 0, false, {0, 1, 0}},
      {"a source listed twice", nullptr, 0, false, {0, 1, 1}},
      {"a single account", nullptr, 0, false, {0}},
      // Last: a deleted account cannot be put back.
      {"a source deleted", "DELETE FROM Ventas WHERE idVenta = %1", 1, false, {0, 1, 2}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<CombinacionCuentas::Cuenta> lista;
    for (int i : c.orden) lista.push_back(cuentas[static_cast<size_t>(i)]);
    if (c.otraEstacion) {
      EnConexionPropia(base(), [&](clsDB& otra) {
        QSqlQuery q(otra.Conexion());
        ASSERT_TRUE(q.exec(QString::fromLatin1(c.otraEstacion).arg(cuentas[static_cast<size_t>(c.cual)].idVenta)));
      });
      ASSERT_FALSE(HasFatalFailure());
    }
    const QString tocado = foto();
    cuentas_->fallar = c.fallaGuardado;
    QString razon;
    EXPECT_FALSE(CombinacionCuentas::UnirCuentas(db_, lista, razon));
    EXPECT_FALSE(razon.isEmpty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(foto(), tocado);
    cuentas_->fallar = false;
    // Put back for the next case.
    sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 0, Anulado = 0"));
    for (auto& k : cuentas)
      k.RWVS = valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(k.idVenta)).toInt();
  }
}

// Two stations combine overlapping accounts at once: one wins, the other
// changes nothing; no line, ticket or payment is lost or doubled.
TEST_P(CombinacionCuentasPrueba, TwoStationsCombiningAtOnceOneWins) {
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  const std::vector<CombinacionCuentas::Cuenta> listas[2] = {{cuentas[0], cuentas[1]}, {cuentas[2], cuentas[1]}};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    QString razon;
    juntos.arrive_and_wait();
    ok[i] = CombinacionCuentas::UnirCuentas(otra, listas[i], razon);
  });
  EXPECT_NE(ok[0], ok[1]);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 6);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas")), 3);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja")).toDouble(), 18.0);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(GranTotal) FROM Ventas")).toDouble(), 10 + 11 + 20 + 21 + 30 + 31);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A M WHERE NOT EXISTS (SELECT 1 FROM Ventas V WHERE "
                                   "V.idVenta = M.idVenta)")),
            0);
}

// A station killed at each step of the combine, and right after its
// commit: the accounts are either all as they were or combined whole.
TEST_P(CombinacionCuentasPrueba, AStationKilledHalfWayLeavesAllOrNothing) {
  using Paso = CombinacionCuentas::Paso;
  for (Paso donde : {Paso::Inicio, Paso::Sellos, Paso::Traslado, Paso::Borrado, Paso::Guardado, Paso::Confirmado}) {
    SCOPED_TRACE(int(donde));
    EstacionMatable estacion;
    const auto lista = cuentas;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      QString razon;
      CombinacionCuentas::UnirCuentas(db, lista, razon, [&](Paso x) {
        if (x == donde) detenerse();
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    const QString ahora = foto();
    if (donde == Paso::Confirmado) {
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
      EXPECT_EQ(enCuenta("MovimientoInventario_A", cuentas[0].idVenta), 6);
    } else {
      EXPECT_EQ(ahora, antes_);
    }
  }
}

VELMORA_EN_CADA_MOTOR(CombinacionCuentasPrueba);
