// Deleting a draft sale on each engine: everything that belongs to it goes
// with the header, its services are let go in the same transaction, a
// realised sale or one money moved for is refused, a failure at any step
// leaves the sale whole, and two stations deleting or posting the same
// draft at once leave exactly one outcome.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <barrier>
#include <tuple>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "../posteo/PruebaPosteo.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "borrado/EliminacionVenta.h"

namespace {

class Eliminacion : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    v_ = guardada();
    id_ = v_.Encabezado.idVenta;
    ASSERT_GT(id_, 0);
    // Another stored draft, whose rows must stay whatever happens to the first.
    otra_ = guardada().Encabezado.idVenta;
    for (qint32 id : {id_, otra_}) companeros(id);
  }

  // What a sale can own, and the service order it invoiced.
  void companeros(qint32 id) {
    const QString n = QString::number(id);
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 2, %1)").arg(n));
    sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo) SELECT idFactura, 'PDF' FROM Documentos WHERE "
                       "idVenta = %1")
            .arg(n));
    sql(QStringLiteral("INSERT INTO RenglonesQuitadosVenta (idVenta, idItem, Cant) VALUES (%1, 'A', 1)").arg(n));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                       "DepositoActual, idItemCompuesto) SELECT idMovimientoInventario, 'S%1', 'PRINCIPAL', idItem "
                       "FROM MovimientoInventario_A WHERE idVenta = %1")
            .arg(n));
    sql(QStringLiteral("INSERT INTO OrdenServicios (idVenta, DesdeVenta) VALUES (%1, 1)").arg(n));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden) SELECT MAX(idOrden) FROM OrdenServicios"));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                       "ComisionGenerada) SELECT MAX(idOrdenServicioDetalle), 1, %1, 1 FROM OrdenServiciosDetalle")
            .arg(n));
  }

  // Every row of sale id, in one comparable text.
  QString filas(qint32 id) {
    const QString n = QString::number(id);
    QString t;
    for (const char* q :
         {"SELECT COUNT(*) FROM Ventas WHERE idVenta = %1",
          "SELECT COUNT(*) FROM MovimientoInventario_A WHERE idVenta = %1",
          "SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A I INNER JOIN MovimientoInventario_A M ON "
          "M.idMovimientoInventario = I.idMovimientoInventario WHERE M.idVenta = %1",
          "SELECT COUNT(*) FROM MovimientoInventario_Seriales_A WHERE Serial = 'S%1'",
          "SELECT COUNT(*) FROM Documentos WHERE idVenta = %1",
          "SELECT COUNT(*) FROM DocumentosExt E INNER JOIN Documentos D ON D.idFactura = E.idFactura WHERE D.idVenta = "
          "%1",
          "SELECT COUNT(*) FROM RenglonesQuitadosVenta WHERE idVenta = %1",
          "SELECT COUNT(*) FROM OrdenServicios WHERE idVenta = %1 AND DesdeVenta = 1",
          "SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idVenta = %1 AND ComisionGenerada = 1"})
      t += valor(QString::fromLatin1(q).arg(n)).toString() + QLatin1Char(' ');
    return t;
  }
  // Rows left anywhere that nothing owns any more.
  QString huerfanas() {
    QString t;
    for (const char* q :
         {"SELECT COUNT(*) FROM MovimientoInventario_A WHERE idVenta IS NOT NULL AND idVenta NOT IN (SELECT idVenta "
          "FROM Ventas)",
          "SELECT COUNT(*) FROM MovimientoInventario_Impuestos_A WHERE idMovimientoInventario NOT IN (SELECT "
          "idMovimientoInventario FROM MovimientoInventario_A)",
          "SELECT COUNT(*) FROM MovimientoInventario_Seriales_A WHERE idMovimientoInventario NOT IN (SELECT "
          "idMovimientoInventario FROM MovimientoInventario_A)",
          "SELECT COUNT(*) FROM Documentos WHERE idVenta NOT IN (SELECT idVenta FROM Ventas)",
          "SELECT COUNT(*) FROM DocumentosExt WHERE idFactura NOT IN (SELECT idFactura FROM Documentos)",
          "SELECT COUNT(*) FROM RenglonesQuitadosVenta WHERE idVenta NOT IN (SELECT idVenta FROM Ventas)",
          "SELECT COUNT(*) FROM OrdenServicios WHERE idVenta IS NOT NULL AND idVenta NOT IN (SELECT idVenta FROM "
          "Ventas)"})
      t += valor(QString::fromLatin1(q)).toString() + QLatin1Char(' ');
    return t;
  }

  SolicitudPosteoVenta v_;
  qint32 id_ = 0;
  qint32 otra_ = 0;
};

TEST_P(Eliminacion, ElBorradorSeVaConTodoLoSuyoYSusServiciosQuedanLibres) {
  const QString deLaOtra = filas(otra_);
  ASSERT_EQ(filas(id_), deLaOtra);
  ASSERT_NE(filas(id_).left(4), QStringLiteral("0 0 "));
  const ResultadoPasoVenta r = EliminacionVenta(db_).EliminarVenta(id_);
  ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
  EXPECT_EQ(filas(id_), QStringLiteral("0 0 0 0 0 0 0 0 0 "));
  EXPECT_EQ(huerfanas(), QStringLiteral("0 0 0 0 0 0 0 "));
  EXPECT_EQ(filas(otra_), deLaOtra);
  // The order and its instalment stay, with neither sale nor marks.
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idVenta IS NULL AND DesdeVenta = 0")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalleCuotas WHERE idVenta IS NULL AND ComisionGenerada = 0")), 1);
  // Deleting it again finds it gone.
  const ResultadoPasoVenta otra = EliminacionVenta(db_).EliminarVenta(id_);
  EXPECT_FALSE(otra.Ok);
  EXPECT_EQ(otra.Motivo, EliminacionVenta::TextoNoExiste());
}

TEST_P(Eliminacion, UnaVentaRealizadaOConDineroNoSeElimina) {
  const struct {
    const char* caso;
    const char* preparar;
    QString motivo;
  } casos[] = {
      {"realised", "UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1", EliminacionVenta::TextoRealizada()},
      {"cash movement", "INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta) VALUES ('DEF', NULL, %1)",
       EliminacionVenta::TextoConDinero()},
      {"account movement", "INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta) VALUES ('CXCOBRAR', 'DEF', %1)",
       EliminacionVenta::TextoConDinero()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const qint32 id = guardada().Encabezado.idVenta;
    companeros(id);
    sql(QString::fromLatin1(c.preparar).arg(id));
    const QString antes = filas(id) + todo();
    const ResultadoPasoVenta r = EliminacionVenta(db_).EliminarVenta(id);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Motivo, c.motivo);
    EXPECT_EQ(filas(id) + todo(), antes);
  }
}

TEST_P(Eliminacion, UnFalloEnCualquierPasoDejaLaVentaEnteraYOtroIntentoLaElimina) {
  using P = EliminacionVenta::Paso;
  for (P falla :
       {P::Inicio, P::Encabezado, P::Dinero, P::Servicios, P::Renglones, P::Documentos, P::Venta, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(falla));
    const qint32 id = guardada().Encabezado.idVenta;
    companeros(id);
    const QString antes = filas(id) + todo() + huerfanas();
    EliminacionVenta e(db_);
    e.AlPaso = [&](P p) { return p != falla; };
    const ResultadoPasoVenta r = e.EliminarVenta(id);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(e.Intentos(), 1);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(filas(id) + todo() + huerfanas(), antes);
    e.AlPaso = nullptr;
    EXPECT_TRUE(e.EliminarVenta(id).Ok);
    EXPECT_EQ(filas(id), QStringLiteral("0 0 0 0 0 0 0 0 0 "));
  }
  EXPECT_EQ(filas(otra_).left(2), QStringLiteral("1 "));
}

TEST_P(Eliminacion, LaLiberacionDeServiciosDiceQueSoltoEnLaBitacora) {
  const struct {
    qint32 venta, devolucion;
    int ordenes, cuotas;
    QString descripcion;
  } casos[] = {
      {0, 0, 0, 0, {}},
      {otra_, 0, 1, 1, QStringLiteral("Código Venta: %1, Servicios: 1, Cuotas: 1").arg(otra_)},
      {otra_, 77, 0, 0, QStringLiteral("Código Devolución: 77, Código Venta: %1, Servicios: 0, Cuotas: 0").arg(otra_)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.venta);
    DesvinculacionServiciosVenta d(db_);
    EXPECT_TRUE(d.DesvincularServiciosVenta(c.venta, c.devolucion).Ok);
    EXPECT_EQ(d.Ordenes(), c.ordenes);
    EXPECT_EQ(d.Cuotas(), c.cuotas);
    if (c.venta > 0) {
      EXPECT_EQ(DesvinculacionServiciosVenta::DescripcionEvento(c.venta, c.devolucion, d.Ordenes(), d.Cuotas()),
                c.descripcion);
    }
  }
  // The order's stamp moved: a station holding it sees it changed.
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE RWVS = 1")), 1);
}

// The orders a deleted held sale had closed: one it alone paid opens again
// with nothing paid; one with an instalment another sale still invoices
// stays closed, paid by that one. A refused write of the paid amounts
// leaves the sale and its orders as they were.
TEST_P(Eliminacion, LasOrdenesDeUnaVentaBorradaVuelvenAbiertasConLoQueOtraAunPaga) {
  const QString v = QString::number(id_);
  sql(QStringLiteral("UPDATE OrdenServicios SET Cerrado = 1, PuedeReAbrir = 0"));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuotaMasImpuesto = 116"));
  sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = 116"));
  // A second order of the sale, paid half by it and half by the other one.
  sql(QStringLiteral("INSERT INTO OrdenServicios (idVenta, DesdeVenta, Cerrado, PuedeReAbrir) VALUES (%1, 1, 1, 0)")
          .arg(v));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, MontoPagadoFactura) SELECT MAX(idOrden), 116 FROM "
                     "OrdenServicios"));
  for (const auto& [cuota, venta, monto] : {std::tuple{1, id_, 50}, std::tuple{2, otra_, 66}})
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                       "MontoCuotaMasImpuesto) SELECT MAX(idOrdenServicioDetalle), %1, %2, %3 FROM "
                       "OrdenServiciosDetalle")
            .arg(cuota)
            .arg(venta)
            .arg(monto));
  const auto ordenes = [&] {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT O.idOrden, COALESCE(O.idVenta, 0), O.Cerrado, O.PuedeReAbrir, D.MontoPagadoFactura FROM OrdenServicios "
        "O INNER JOIN OrdenServiciosDetalle D ON D.idOrden = O.idOrden ORDER BY O.idOrden")));
    QStringList t;
    // Each order by its place, with the sale that holds it: v the deleted
    // one, o the other one, - none.
    const auto venta = [&](qint32 id) {
      return id == id_ ? QStringLiteral("v") : id == otra_ ? QStringLiteral("o") : QStringLiteral("-");
    };
    while (q.next())
      t << QStringLiteral("%1:%2/%3/%4/%5")
               .arg(t.size())
               .arg(venta(q.value(1).toInt()))
               .arg(q.value(2).toInt())
               .arg(q.value(3).toInt())
               .arg(q.value(4).toDouble());
    return t.join(QLatin1Char(' '));
  };
  const QString antes = ordenes();
  ASSERT_EQ(antes, QStringLiteral("0:v/1/0/116 1:o/1/0/116 2:v/1/0/116"));

  const QString disparador = QStringLiteral("trg_rechaza_pagado");
  if (motor() == MotorPrueba::MariaDB)
    sql(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON OrdenServiciosDetalle FOR EACH ROW SIGNAL SQLSTATE '45000' "
                       "SET MESSAGE_TEXT = 'rechazado en la prueba'")
            .arg(disparador));
  else
    sql(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON OrdenServiciosDetalle BEGIN SELECT RAISE(ABORT, "
                       "'rechazado en la prueba'); END")
            .arg(disparador));
  const QString filasAntes = filas(id_);
  const ResultadoPasoVenta fallida = EliminacionVenta(db_).EliminarVenta(id_);
  EXPECT_FALSE(fallida.Ok);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_EQ(ordenes(), antes);
  EXPECT_EQ(filas(id_), filasAntes);
  sql(QStringLiteral("DROP TRIGGER ") + disparador);

  const ResultadoPasoVenta r = EliminacionVenta(db_).EliminarVenta(id_);
  ASSERT_TRUE(r.Ok) << r.Motivo.toStdString();
  EXPECT_EQ(ordenes(), QStringLiteral("0:-/0/1/0 1:o/1/0/116 2:-/1/0/66"));
}

TEST_P(Eliminacion, LaLineaLiberadaDiceLoQueSusFacturasAunFacturan) {
  // One line whose instalments two sales billed: one of four decimals (a
  // plan stored so by an older version) and one in cents.
  sql(QStringLiteral("INSERT INTO OrdenServicios (DesdeVenta) VALUES (0)"));
  sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, MontoPagadoFactura) SELECT MAX(idOrden), 57.3367 "
                     "FROM OrdenServicios"));
  const qint32 linea = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
  const struct {
    qint32 cuota, venta;
    const char* monto;
  } cuotas[] = {{1, id_, "28.6667"}, {2, otra_, "28.67"}, {3, 0, "28.6666"}};
  for (const auto& c : cuotas)
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, idVenta, "
                       "MontoCuotaMasImpuesto, ComisionGenerada) VALUES (%1, %2, %3, %4, 1)")
            .arg(linea)
            .arg(c.cuota)
            .arg(c.venta > 0 ? QString::number(c.venta) : QStringLiteral("NULL"), QLatin1String(c.monto)));
  const auto pagado = [&] {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT MontoPagadoFactura FROM OrdenServiciosDetalle WHERE "
                                    "idOrdenServicioDetalle = %1")
                         .arg(linea)))
        .value_or(Monto::maximo());
  };
  const struct {
    qint32 venta;
    const char* queda;
  } pasos[] = {{id_, "28.67"}, {otra_, "0"}};
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.venta);
    ASSERT_TRUE(DesvinculacionServiciosVenta(db_).DesvincularServiciosVenta(p.venta, 0).Ok);
    EXPECT_EQ(pagado(), *Monto::leerInvariante(QString::fromLatin1(p.queda)));
  }
  // The line of a sale that billed no amount says nothing billed either.
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetalle WHERE MontoPagadoFactura <> 0")), 0);
}

// Two stations on their own connections, at once.
class EliminacionDosEstaciones : public Eliminacion {};

TEST_P(EliminacionDosEstaciones, BorrarYValidarElMismoBorradorDejaUnSoloDesenlace) {
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Enough units that no box is broken: the stock moves by the sale alone.
    sql(
        QStringLiteral("UPDATE Cantidades SET Cantidad = 100 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    const SolicitudPosteoVenta v = guardada();
    const qint32 id = v.Encabezado.idVenta;
    companeros(id);
    const double stockA = stock("A");
    std::barrier juntos(2);
    ResultadoPasoVenta borrado;
    ResultadoPosteoVenta validado;
    EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
      if (i == 0) {
        juntos.arrive_and_wait();
        borrado = EliminacionVenta(db).EliminarVenta(id);
      } else {
        auto p = posteo(db);
        juntos.arrive_and_wait();
        validado = p->GuardarVenta(v, nullptr);
      }
    });
    EXPECT_NE(borrado.Ok, validado.Guardado) << borrado.Motivo.toStdString() << " / " << validado.Motivo.toStdString();
    EXPECT_EQ(huerfanas(), QStringLiteral("0 0 0 0 0 0 0 "));
    if (validado.Guardado) {
      EXPECT_EQ(borrado.Motivo, EliminacionVenta::TextoRealizada());
      EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
      EXPECT_EQ(stock("A"), stockA - 2);
    } else {
      EXPECT_TRUE(validado.ConflictoConcurrencia) << validado.Motivo.toStdString();
      EXPECT_EQ(filas(id), QStringLiteral("0 0 0 0 0 0 0 0 0 "));
      EXPECT_EQ(stock("A"), stockA);
    }
  }
}

TEST_P(EliminacionDosEstaciones, DosBorrandoElMismoBorradorUnoLoElimina) {
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = guardada().Encabezado.idVenta;
    companeros(id);
    std::barrier juntos(2);
    ResultadoPasoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
      juntos.arrive_and_wait();
      r[i] = EliminacionVenta(db).EliminarVenta(id);
    });
    EXPECT_NE(r[0].Ok, r[1].Ok);
    EXPECT_EQ((r[0].Ok ? r[1] : r[0]).Motivo, EliminacionVenta::TextoNoExiste());
    EXPECT_EQ(filas(id), QStringLiteral("0 0 0 0 0 0 0 0 0 "));
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idVenta IS NULL")), 1 + vuelta);
  }
}

TEST_P(Eliminacion, UnaDevolucionSueltaSoloLosServiciosDeUnaVentaDeEstaBase) {
  // The return of sale otra_: linked by key, by a typed number that happens
  // to be another sale's key, or to nothing.
  sql(
      QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania) VALUES ('DEF', 'DEF', "
                     "'DEF', 'DEF')"));
  const qint32 devolucion = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  const struct {
    const char* caso;
    QString afectada;
    const char* noEnDB;
    int ordenes;
  } casos[] = {
      {"a typed number that is another sale's key", QString::number(otra_), "1", 0},
      {"no affected sale", QStringLiteral("NULL"), "NULL", 0},
      {"the affected sale's key", QString::number(otra_), "0", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE Ventas SET idVentaAfectada = %1, VentaAfectadaNoEnDB = %2 WHERE idVenta = %3")
            .arg(c.afectada, QLatin1String(c.noEnDB))
            .arg(devolucion));
    DesvinculacionServiciosVenta d(db_);
    ASSERT_TRUE(d.DesvincularServiciosDevolucion(devolucion).Ok);
    EXPECT_EQ(d.Ordenes(), c.ordenes);
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServicios WHERE idVenta = %1").arg(otra_)), 1 - c.ordenes);
  }
}

// A station killed (kill -9) while deleting, at every step and right after
// the commit: the sale is there whole or gone whole, and nothing it owned
// is left behind.
TEST_P(Eliminacion, UnaEstacionMuertaAMitadDeBorrarDejaLaVentaEnteraONada) {
  using P = EliminacionVenta::Paso;
  const P pasos[] = {P::Inicio,     P::Encabezado, P::Dinero,    P::Servicios, P::Renglones,
                     P::Documentos, P::Venta,      P::Confirmar, P::Eliminada};
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (P donde : pasos) {
      SCOPED_TRACE(QStringLiteral("round %1, step %2").arg(vuelta).arg(static_cast<int>(donde)).toStdString());
      const qint32 id = guardada().Encabezado.idVenta;
      companeros(id);
      const QString entera = filas(id);
      EstacionMatable estacion;
      ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
        EliminacionVenta e(db);
        e.AlPaso = [&](P x) {
          if (x == donde) detenerse();
          return true;
        };
        e.EliminarVenta(id);
      }));
      ASSERT_TRUE(estacion.MatarAlDetenerse());
      // The server lets go of a dead station's transaction in its own time:
      // the next deletion waits for it, then finds the sale as it was left.
      const QString despues = filas(id);
      if (donde == P::Eliminada) {
        EXPECT_EQ(despues, QStringLiteral("0 0 0 0 0 0 0 0 0 "));
      } else {
        EXPECT_EQ(despues, entera);
        EXPECT_TRUE(EliminacionVenta(db_).EliminarVenta(id).Ok);
      }
      EXPECT_EQ(huerfanas(), QStringLiteral("0 0 0 0 0 0 0 "));
    }
}

VELMORA_EN_CADA_MOTOR(Eliminacion);
VELMORA_EN_CADA_MOTOR(EliminacionDosEstaciones);

}  // namespace
