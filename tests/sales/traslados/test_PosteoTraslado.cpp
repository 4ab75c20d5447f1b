// A transfer between two warehouses of one inventory, on each engine: what
// the stock, the ledger and the document row hold after it, what a refused
// or failed posting leaves (nothing, and a header that adopted nothing), a
// station killed at each step of its posting, and two stations moving the
// last unit at once.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaItems.h"
#include "clsDB.h"
#include "traslados/PosteoTraslado.h"

namespace {

class Traslados : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("S"), 0, true);
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("S"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = 2.5 WHERE idItem = 'A'"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = 10 WHERE idItem = 'S'"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("5"));
    existencia(QStringLiteral("DEF"), QStringLiteral("TIENDA"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("1"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("2"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
    opciones_.contexto.Inventario = opciones_.contexto.Compania = opciones_.contexto.Sede = QStringLiteral("DEF");
    opciones_.contexto.Usuario = QStringLiteral("ALMACEN");
    opciones_.contexto.LoteAbierto = [](const QString&, const QString&) { return 7; };
    opciones_.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 30)); };
  }

  static RenglonTraslado renglon(const char* item, const char* cant, const char* desde = "DEF",
                                 const char* hasta = "TIENDA") {
    RenglonTraslado r;
    r.idItem = QString::fromLatin1(item);
    r.idUnidad = QStringLiteral("UND");
    r.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    r.idDepositoOrigen = QString::fromLatin1(desde);
    r.idDepositoDestino = QString::fromLatin1(hasta);
    return r;
  }
  RegistroTraslado encabezado() const {
    RegistroTraslado e;
    e.idUsuario = QStringLiteral("ALMACEN");
    e.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    return e;
  }
  // On hand of a row; -1 when there is none.
  double stock(const char* deposito, const char* item) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' "
                                            "AND idItem = '%2'")
                                 .arg(QString::fromLatin1(deposito), QString::fromLatin1(item)));
    return v.isNull() ? -1 : v.toDouble();
  }
  QString foto() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idDeposito, idItem, Cantidad FROM Cantidades ORDER BY idDeposito, idItem"));
    QString t;
    while (q.next())
      t += QStringLiteral("%1/%2=%3 ").arg(q.value(0).toString(), q.value(1).toString()).arg(q.value(2).toDouble());
    return t;
  }
  void nadaEscrito(const QString& antes) {
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("Items WHERE RevisarSerial = 1")), 0);
  }

  // The fixture's stock again, with no transfer, for the next case.
  void reponer() {
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM TrasladoMercancia"));
    sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'TIENDA' AND idItem = 'S'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idDeposito = 'DEF' AND idItem = 'A'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'TIENDA' AND idItem = 'A'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 2 WHERE idDeposito = 'DEF' AND idItem = 'S'"));
    sql(QStringLiteral("UPDATE Items SET RevisarSerial = 0"));
  }

  PosteoTraslado::Opciones opciones_;
};

TEST_P(Traslados, MueveLaExistenciaConSuCostoYDejaElDocumentoRealizado) {
  RegistroTraslado e = encabezado();
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTraslado(e, {renglon("A", "3"), renglon("S", "1")})) << p.Motivo().toStdString();

  // A joins the target's row; S had none there and gets one of its shape.
  EXPECT_EQ(stock("DEF", "A"), 2);
  EXPECT_EQ(stock("TIENDA", "A"), 4);
  EXPECT_EQ(stock("DEF", "S"), 1);
  EXPECT_EQ(stock("TIENDA", "S"), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT EsUnidadPrincipal FROM Cantidades WHERE idDeposito = 'TIENDA' AND "
                                 "idItem = 'S'")).toInt(),
            1);

  ASSERT_GT(e.idTraslado, 0);
  EXPECT_TRUE(e.MovimientoRealizado);
  const QString doc = QStringLiteral("TrasladoMercancia WHERE idTraslado = %1").arg(e.idTraslado);
  EXPECT_EQ(cuantos(doc + QStringLiteral(" AND MovimientoRealizado = 1 AND Anulado = 0 AND Borrador = 0 AND "
                                         "Entregado = 0 AND FechaValidacion IS NOT NULL AND idLoteTransporte = 7 "
                                         "AND Inv = 'DEF' AND idUsuario = 'ALMACEN'")),
            1);
  // Empty notes and target database, and a window that passed -1, store none.
  EXPECT_EQ(cuantos(doc + QStringLiteral(" AND Observaciones IS NULL AND DBDestino IS NULL AND "
                                         "DesdeVentanaSerial IS NULL")),
            1);

  const struct {
    const char* item;
    double cant, costo, total;
  } ledger[] = {{"A", 3, 2.5, 7.5}, {"S", 1, 10, 10}};
  for (const auto& l : ledger) {
    SCOPED_TRACE(l.item);
    const QString w = QStringLiteral("MovimientoInventario_A WHERE idTraslado = %1 AND Tipo = 4 AND idItem = '%2' "
                                     "AND idDepositoAnterior = 'DEF' AND idDeposito = 'TIENDA' AND Valido = 1 AND "
                                     "Anulado = 0")
                          .arg(e.idTraslado)
                          .arg(QString::fromLatin1(l.item));
    ASSERT_EQ(cuantos(w), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Cant FROM ") + w).toDouble(), l.cant);
    EXPECT_EQ(valor(QStringLiteral("SELECT CostoUnitario FROM ") + w).toDouble(), l.costo);
    EXPECT_EQ(valor(QStringLiteral("SELECT CostoTotalNetoProm FROM ") + w).toDouble(), l.total);
  }
  // Only the serialised item waits for its serial review.
  EXPECT_EQ(valor(QStringLiteral("SELECT RevisarSerial FROM Items WHERE idItem = 'S'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT RevisarSerial FROM Items WHERE idItem = 'A'")).toInt(), 0);
}

TEST_P(Traslados, NotasDestinoYVentanaSerialSeGuardanCuandoVienen) {
  RegistroTraslado e = encabezado();
  e.Observaciones = QStringLiteral("Reposición de O'Brien");
  e.DBDestino = QStringLiteral("SUCURSAL");
  e.Diferido = true;
  opciones_.desdeVentanaSerial = 0;
  PosteoTraslado p(db_, opciones_);
  ASSERT_TRUE(p.ValidarTraslado(e, {renglon("A", "1")})) << p.Motivo().toStdString();
  const QString doc = QStringLiteral(" FROM TrasladoMercancia WHERE idTraslado = %1").arg(e.idTraslado);
  EXPECT_EQ(valor(QStringLiteral("SELECT Observaciones") + doc).toString(), e.Observaciones);
  EXPECT_EQ(valor(QStringLiteral("SELECT DBDestino") + doc).toString(), QStringLiteral("SUCURSAL"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Diferido") + doc).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT DesdeVentanaSerial") + doc).toInt(), 0);
}

TEST_P(Traslados, UnTrasladoRechazadoNoEscribeNada) {
  const struct {
    const char* caso;
    std::vector<RenglonTraslado> renglones;
    qint32 renglon;  // the line named
  } casos[] = {
      {"no lines", {}, 0},
      // A has moved when S is found short.
      {"more than the source holds", {renglon("A", "1"), renglon("S", "3")}, 2},
      {"a row the source does not have", {renglon("S", "1", "TIENDA", "DEF")}, 1},
      {"the same warehouse", {renglon("A", "1", "DEF", "DEF")}, 1},
      {"no quantity", {renglon("A", "0")}, 1},
  };
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RegistroTraslado e = encabezado();
    PosteoTraslado p(db_, opciones_);
    EXPECT_FALSE(p.ValidarTraslado(e, c.renglones));
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(p.RenglonError(), c.renglon);
    EXPECT_EQ(e.idTraslado, 0);
    EXPECT_FALSE(e.MovimientoRealizado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    nadaEscrito(antes);
  }
  RegistroTraslado e = encabezado();
  PosteoTraslado p(db_, opciones_);
  EXPECT_FALSE(p.ValidarTraslado(e, {}));
  EXPECT_EQ(p.Motivo(), QStringLiteral("Esta operación no tiene renglones"));
}

TEST_P(Traslados, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaUnoSolo) {
  using P = PosteoTraslado::Paso;
  const QString antes = foto();
  for (P paso : {P::Existencia, P::Encabezado, P::Renglones, P::Realizado, P::Estado, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(paso));
    RegistroTraslado e = encabezado();
    PosteoTraslado::Opciones o = opciones_;
    o.fallar = [paso](P p) { return p != paso; };
    PosteoTraslado p(db_, o);
    EXPECT_FALSE(p.ValidarTraslado(e, {renglon("A", "2"), renglon("S", "1")}));
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(e.idTraslado, 0);
    EXPECT_FALSE(e.MovimientoRealizado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    nadaEscrito(antes);

    // The same header again, with nothing failing: one transfer.
    PosteoTraslado otra(db_, opciones_);
    ASSERT_TRUE(otra.ValidarTraslado(e, {renglon("A", "2"), renglon("S", "1")})) << otra.Motivo().toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 2);
    EXPECT_EQ(stock("DEF", "A"), 3);
    reponer();
  }
}

TEST_P(Traslados, DosEstacionesTrasladanLaUltimaUnidad) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idDeposito = 'DEF' AND idItem = 'A'"));
  std::atomic<bool> empezo{false};
  bool otraOk = true;
  QString otraMotivo;
  EstacionEnHilo otra;
  // This station has moved the unit and not yet committed when the other
  // one posts; it commits while the other waits on the row (or, on SQLite,
  // on the database).
  PosteoTraslado::Opciones o = opciones_;
  o.fallar = [&](PosteoTraslado::Paso p) {
    if (p == PosteoTraslado::Paso::Confirmar) {
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        RegistroTraslado e = encabezado();
        PosteoTraslado posteo(otraDb, opciones_);
        empezo = true;
        otraOk = posteo.ValidarTraslado(e, {renglon("A", "1")});
        otraMotivo = posteo.Motivo();
      });
      while (!empezo.load()) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  RegistroTraslado e = encabezado();
  PosteoTraslado p(db_, o);
  const bool ok = p.ValidarTraslado(e, {renglon("A", "1")});
  otra.Esperar();
  EXPECT_TRUE(ok) << p.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_FALSE(otraMotivo.isEmpty());
  EXPECT_EQ(stock("DEF", "A"), 0);
  EXPECT_EQ(stock("TIENDA", "A"), 2);
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 1);
}

// A station killed (kill -9) before each step of its posting leaves nothing
// and the next station posts; killed right after its commit, the whole
// transfer is there.
TEST_P(Traslados, UnaEstacionMuertaEnCadaPasoDejaTodoONada) {
  using P = PosteoTraslado::Paso;
  const struct {
    const char* caso;
    std::optional<P> paso;  // none: after the commit
  } casos[] = {{"stock", P::Existencia}, {"header", P::Encabezado}, {"lines", P::Renglones},
               {"done mark", P::Realizado}, {"valid mark", P::Estado}, {"commit", P::Confirmar},
               {"after the commit", std::nullopt}};
  const QString antes = foto();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoTraslado::Opciones o = opciones_;
      o.fallar = [&](P p) {
        if (c.paso && p == *c.paso) detenerse();
        return true;
      };
      RegistroTraslado e = encabezado();
      if (PosteoTraslado(db, o).ValidarTraslado(e, {renglon("A", "2"), renglon("S", "1")})) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (c.paso) {
      nadaEscrito(antes);
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, opciones_);
      EXPECT_TRUE(p.ValidarTraslado(e, {renglon("A", "2"), renglon("S", "1")})) << p.Motivo().toStdString();
    }
    // One whole transfer: by the killed station or by the next one.
    EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia WHERE MovimientoRealizado = 1")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Valido = 1")), 2);
    EXPECT_EQ(stock("DEF", "A"), 3);
    EXPECT_EQ(stock("TIENDA", "A"), 3);
    EXPECT_EQ(stock("TIENDA", "S"), 1);
    reponer();
  }
}

// On the server, a station that crosses another one's locks is the one
// undone when it has written less; the transfer then posts again by itself.
TEST_P(Traslados, UnTrasladoDeshechoPorUnCruceSePublicaDeNuevo) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only a server undoes one of two crossing stations";
  EnConexionPropia(base(), [&](clsDB& otra) {
    ASSERT_TRUE(otra.vBeginTrans());
    // Heavier than the transfer, so that the server undoes the transfer.
    for (int i = 0; i < 30; ++i)
      ASSERT_TRUE(
          otra.EjecutarSQL(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito) VALUES ('INV2', 'P%1')").arg(i)));
    ASSERT_TRUE(otra.EjecutarSQL(
        QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad WHERE idItem = 'S' AND idDeposito = 'DEF'")));
    bool ok = false;
    QString motivo;
    std::thread estacion([&] {
      RegistroTraslado e = encabezado();
      PosteoTraslado p(db_, opciones_);
      ok = p.ValidarTraslado(e, {renglon("A", "1"), renglon("S", "1")});
      motivo = p.Motivo();
    });
    // The transfer holds A's rows and waits for S's; this one now wants A's.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    otra.EjecutarSQL(
        QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad WHERE idItem = 'A' AND idDeposito = 'DEF'"), nullptr,
        {.avisarError = false});
    otra.vRollBackTrans();
    estacion.join();
    EXPECT_TRUE(ok) << motivo.toStdString();
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cuantos(QStringLiteral("TrasladoMercancia")), 1);
  EXPECT_EQ(stock("DEF", "A"), 4);
  EXPECT_EQ(stock("TIENDA", "S"), 1);
}

TEST_P(Traslados, ElDepositoDeBloqueoSeCreaUnaVezConElCodigoLibre) {
  // "BLOQUEO" is an ordinary warehouse of another inventory.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'BLOQUEO', 'Otro')"));
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("DEF")));
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'DEF' AND idDeposito = 'BLOQUEO001' AND Sistema = 1 AND "
                                   "Descripcion = 'EXISTENCIA BLOQUEADA POR SISTEMA'")),
            1);
  // The next call finds it.
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("DEF")));
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Sistema = 1")), 1);
  ASSERT_TRUE(PosteoTraslado::AsegurarDepositoBloqueo(db_, QStringLiteral("INV2")));
  EXPECT_EQ(cuantos(QStringLiteral("Depositos WHERE Inv = 'INV2' AND idDeposito = 'BLOQUEO002' AND Sistema = 1")), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Traslados);
