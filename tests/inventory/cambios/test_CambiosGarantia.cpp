// A warranty exchange on each engine: its save (one header, its lines and
// one event, or nothing at all), the storage of its lines, and its posting
// (the exit, then the entry, each once, its number stored exactly when its
// goods document exists; pending without the rights of the goods windows).
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaCambios.h"
#include "clsRecordset.h"

namespace {

class CambiosGarantiaPrueba : public PruebaCambios {};
using R = CambiosGarantia::Resultado;

TEST_P(CambiosGarantiaPrueba, GuardaEncabezadoRenglonesYUnEvento) {
  const qint32 id = guardar(lineas(3));
  ASSERT_GT(id, 0);
  EXPECT_EQ(campo(id, "TotalPiezas").toInt(), 3);
  EXPECT_EQ(campo(id, "CodigoSalida").toInt(), -1);
  EXPECT_EQ(campo(id, "CodigoEntrada").toInt(), -1);
  EXPECT_EQ(campo(id, "Inv").toString(), "DEF");
  EXPECT_EQ(campo(id, "idProveedor").toString(), "P01");
  EXPECT_EQ(campo(id, "RealizadoPor").toString(), "ALMACEN");
  EXPECT_EQ(campo(id, "Fecha").toDateTime(), QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, SerialSalida, DepositoSalida, SerialEntrada, DepositoEntrada FROM "
                                    "CambiosPorGarantia_Detalle WHERE idCambio = %1 ORDER BY idCPGD")
                         .arg(id)));
  QStringList filas;
  while (q.next())
    filas << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString()}
                 .join(QLatin1Char('/'));
  EXPECT_EQ(filas.join(QLatin1Char(' ')),
            "S/S-OUT1/PRINCIPAL/S-IN1/PRINCIPAL S/S-OUT2/PRINCIPAL/S-IN2/PRINCIPAL S/S-OUT3/PRINCIPAL/S-IN3/PRINCIPAL");
  ASSERT_EQ(seguridad_.eventos.size(), 1u);
  EXPECT_EQ(seguridad_.eventos[0].tipo, 21);
  EXPECT_EQ(seguridad_.eventos[0].nombre, "CSPG");
  EXPECT_EQ(seguridad_.eventos[0].descripcion, "Piezas: 3Proveedor: P01");
  EXPECT_EQ(seguridad_.eventos[0].codigo, id);
}

TEST_P(CambiosGarantiaPrueba, LoQueNoSePuedeGuardarNoDejaNada) {
  const struct {
    const char* caso;
    int lineas;
    const char* proveedor;
    bool conMotivo;
  } casos[] = {{"no lines", 0, "P01", false},
               {"an occasional supplier", 2, "OCA", true},
               {"a supplier that does not exist", 2, "NADIE", true},
               {"no supplier", 2, "", true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    CambiosGarantia c = cambios();
    EncabezadoCambio e = c.LlenarEncabezado(0, QString::fromLatin1(caso.proveedor));
    QString error;
    EXPECT_FALSE(c.GuardarCambio(e, lineas(caso.lineas), error));
    EXPECT_EQ(!error.isEmpty(), caso.conMotivo) << error.toStdString();
    EXPECT_EQ(e.idCambio, 0);
    EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia_Detalle")), 0);
    EXPECT_TRUE(seguridad_.eventos.empty());
  }
}

TEST_P(CambiosGarantiaPrueba, UnaFallaEnCadaPasoDelGuardadoNoDejaNada) {
  QStringList pasos = CambiosGarantia::PasosGuardado();
  pasos << QStringLiteral("segundo renglón");
  for (const QString& falla : pasos) {
    SCOPED_TRACE(falla.toStdString());
    const bool trigger = falla == QStringLiteral("segundo renglón");
    // A trigger refusing the second line stands for a line the table will
    // not take.
    if (trigger) {
      if (motor() == MotorPrueba::SQLite)
        sql(
            QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON CambiosPorGarantia_Detalle WHEN "
                           "NEW.SerialSalida = 'S-OUT2' BEGIN SELECT RAISE(ABORT, 'rechazada'); END"));
      else
        sql(
            QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON CambiosPorGarantia_Detalle FOR EACH ROW IF "
                           "NEW.SerialSalida = 'S-OUT2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazada'; "
                           "END IF"));
    }
    QStringList vistos;
    CambiosGarantia c = cambios([&](const QString& p) {
      vistos << p;
      return p != falla;
    });
    const clsRenglonCambio r = lineas(3);
    EncabezadoCambio e = c.LlenarEncabezado(0, QStringLiteral("P01"));
    QString error;
    EXPECT_FALSE(c.GuardarCambio(e, r, error));
    EXPECT_FALSE(error.isEmpty());
    if (trigger) {
      EXPECT_TRUE(error.contains(QStringLiteral("renglón 2"))) << error.toStdString();
      sql(QStringLiteral("DROP TRIGGER rechazo"));
    } else {
      EXPECT_TRUE(vistos.contains(falla));
    }
    EXPECT_EQ(e.idCambio, 0);
    EXPECT_EQ(r.Renglones(), 3);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia_Detalle")), 0);
    EXPECT_TRUE(seguridad_.eventos.empty());
  }
  EXPECT_GT(guardar(lineas(3)), 0);
}

TEST_P(CambiosGarantiaPrueba, LosRenglonesGuardadosSeReemplazanYSeLeenEnOrden) {
  const qint32 id = guardar(lineas(3));
  clsRenglonCambio r = lineas(2, 7);
  r.EstablecerDBSQL(&db_);
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(r.AgregarRenglones(id));
  ASSERT_TRUE(db_.vCommitTrans());
  clsRenglonCambio leidas(&db_);
  leidas.Agregar(QStringLiteral("X"), {}, {}, {}, {}, {});
  ASSERT_TRUE(leidas.CargarRenglones(id));
  ASSERT_EQ(leidas.Renglones(), 2);
  EXPECT_EQ(leidas.Linea(1), (LineaCambio{"S", "ITEM S", "PRINCIPAL", "S-IN7", "PRINCIPAL", "S-OUT7"}));
  EXPECT_EQ(leidas.Linea(2).SerialSalida, "S-OUT8");
  // Nothing to store leaves the stored lines alone.
  clsRenglonCambio vacia(&db_);
  EXPECT_TRUE(vacia.AgregarRenglones(id));
  EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia_Detalle WHERE idCambio = %1").arg(id)), 2);
  // An exchange without lines loads as none.
  EXPECT_TRUE(leidas.CargarRenglones(id + 100));
  EXPECT_EQ(leidas.Renglones(), 0);
  // A stored line whose item lost its description shows none.
  sql(QStringLiteral("UPDATE Items SET Descripcion = NULL WHERE idItem = 'S'"));
  ASSERT_TRUE(leidas.CargarRenglones(id));
  EXPECT_EQ(leidas.Linea(1).Descripcion, "");
}

// Each direction is one goods document of the exchange's inventory and
// supplier: one line per item and warehouse, with its serials in the
// order they were entered, one unit each.
TEST_P(CambiosGarantiaPrueba, CadaDireccionEsUnDocumentoConUnaLineaPorArticuloYDeposito) {
  clsRenglonCambio r = lineas(2, 1, "OTRO");
  r.Agregar(QStringLiteral("A"), QStringLiteral("ITEM A"), QStringLiteral("A-IN"), QStringLiteral("PRINCIPAL"),
            QStringLiteral("A-OUT"), QStringLiteral("TALLER"));
  const qint32 id = guardar(r);
  CambiosGarantia c = cambios();
  EncabezadoCambio e;
  ASSERT_TRUE(c.LeerEncabezado(id, e));
  const struct {
    bool salida;
    const char* lineas;
  } casos[] = {{true, "S@PRINCIPAL:S-OUT1,S-OUT2 A@TALLER:A-OUT"}, {false, "S@OTRO:S-IN1,S-IN2 A@PRINCIPAL:A-IN"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.salida);
    DocumentoEntradaSalida d;
    QString error;
    ASSERT_TRUE(c.DocumentoDireccion(e, caso.salida, d, error)) << error.toStdString();
    EXPECT_EQ(d.EsEntrada, !caso.salida);
    EXPECT_EQ(d.Documento, QStringLiteral("CPG%1").arg(id));
    EXPECT_EQ(d.idProveedor, "P01");
    EXPECT_EQ(d.Inv, "DEF");
    EXPECT_EQ(d.FechaDoc.daysTo(d.Vence), 30);
    QStringList l;
    for (const RenglonEntradaSalida& x : d.Renglones) {
      EXPECT_EQ(x.Cantidad, Monto(static_cast<qint64>(x.Seriales.size())));
      EXPECT_TRUE(x.RequiereSeriales);
      EXPECT_TRUE(x.PrecioUnitario.esCero());
      l << x.idItem + QLatin1Char('@') + x.idDeposito + QLatin1Char(':') + x.Seriales.join(QLatin1Char(','));
    }
    EXPECT_EQ(l.join(QLatin1Char(' ')), QString::fromLatin1(caso.lineas));
  }
  // An exchange without lines has nothing to post.
  sql(QStringLiteral("DELETE FROM CambiosPorGarantia_Detalle WHERE idCambio = %1").arg(id));
  DocumentoEntradaSalida d;
  QString error;
  EXPECT_FALSE(c.DocumentoDireccion(e, true, d, error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_P(CambiosGarantiaPrueba, PosteaLaSalidaYLuegoLaEntradaUnaSolaVez) {
  traer(salientes(2));
  const qint32 id = guardar(lineas(2, 1, "OTRO"));
  QString error;
  ASSERT_TRUE(cambios().SincronizarCambio(id, error)) << error.toStdString();
  comprobarCoherente(id);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
  // Both serials left the main warehouse; both replacements came into the
  // other one, as one line each way.
  EXPECT_EQ(stock("S"), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'S' AND idDeposito = 'OTRO'"))
                .toString()
                .toDouble(),
            2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'S' AND Tipo = 1")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Vence FROM EgresoMercancia WHERE idEgreso = %1").arg(idSalida(id)))
                .toDateTime()
                .date(),
            QDate(2026, 4, 13));
  // Nothing was asked, inside the transactions or out of them.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Posted: opening again writes nothing.
  const int llamadas = posteo_->llamadas;
  CambiosGarantia otra = cambios();
  EXPECT_EQ(otra.PostearDireccion(id, true, error), R::YaPosteada);
  EXPECT_EQ(otra.PostearDireccion(id, false, error), R::YaPosteada);
  EXPECT_TRUE(otra.SincronizarCambio(id, error));
  EXPECT_EQ(posteo_->llamadas, 0);
  EXPECT_GT(llamadas, 0);
  comprobarCoherente(id);
}

TEST_P(CambiosGarantiaPrueba, UnaEntradaFallidaSeCompletaSinRepetirLaSalida) {
  traer(salientes(1));
  const qint32 id = guardar(lineas(1));
  QString error;
  // The entry fails inside its transaction: the exit stays posted alone.
  EXPECT_EQ(cambios().PostearDireccion(id, true, error), R::Posteada) << error.toStdString();
  CambiosGarantia falla = cambios([](const QString& p) { return p != QStringLiteral("numero"); });
  EXPECT_EQ(falla.PostearDireccion(id, false, error), R::Fallida);
  comprobarCoherente(id);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 0);
  EXPECT_EQ(campo(id, "CodigoEntrada").toInt(), -1);
  const qint32 salida = campo(id, "CodigoSalida").toInt();
  ASSERT_TRUE(cambios().SincronizarCambio(id, error)) << error.toStdString();
  EXPECT_EQ(campo(id, "CodigoSalida").toInt(), salida);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
  comprobarCoherente(id);
}

// Right 26045 opens the window; the goods move only for a user who may
// post goods exits (20061) and entries (20035). Without them the exchange
// waits, stored, for one who may.
TEST_P(CambiosGarantiaPrueba, SinLosPermisosDeMercanciaQuedaPendiente) {
  traer(salientes(2));
  const struct {
    const char* caso;
    QSet<qint32> sin;
    int salidas, entradas;
  } casos[] = {
      {"without the exit right", {20061}, 0, 0}, {"without the entry right", {20035}, 1, 0}, {"with both", {}, 1, 1}};
  const qint32 id = guardar(lineas(1));
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    sinPermisos_ = caso.sin;
    QString error;
    EXPECT_EQ(cambios().SincronizarCambio(id, error), caso.entradas == 1);
    if (caso.entradas == 0) {
      EXPECT_EQ(error, CambiosGarantia::TextoSinPermiso(caso.salidas == 0));
    }
    EXPECT_EQ(salidasDe(id), caso.salidas);
    EXPECT_EQ(entradasDe(id), caso.entradas);
    comprobarCoherente(id);
  }
}

TEST_P(CambiosGarantiaPrueba, LoQueNoSePuedePostearNoSeMarca) {
  QString error;
  // No such exchange.
  EXPECT_EQ(cambios().PostearDireccion(999, true, error), R::Fallida);
  EXPECT_FALSE(error.isEmpty());
  // The outgoing serial is not in stock (the posting refuses the exit).
  const qint32 id = guardar(lineas(1));
  EXPECT_FALSE(cambios().SincronizarCambio(id, error));
  EXPECT_FALSE(error.isEmpty());
  comprobarCoherente(id);
  EXPECT_EQ(salidasDe(id), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(CambiosGarantiaPrueba, LaRevisionListaSoloEsteInventarioElMasNuevoPrimero) {
  const qint32 a = guardar(lineas(1));
  const qint32 b = guardar(lineas(2, 5));
  sql(QStringLiteral("INSERT INTO CambiosPorGarantia (Inv, idProveedor, TotalPiezas) VALUES ('INV2', 'P01', 1)"));
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, cambios().ConsultaRevision()));
  QStringList filas;
  for (; !rs.Eof(); rs.MoveNext())
    filas << rs.Texto(QStringLiteral("Codigo")) + QLatin1Char('/') + rs.Texto(QStringLiteral("Proveedor")) +
                 QLatin1Char('/') + rs.Texto(QStringLiteral("Piezas"));
  EXPECT_EQ(filas,
            (QStringList{QStringLiteral("%1/PROVEEDOR UNO/2").arg(b), QStringLiteral("%1/PROVEEDOR UNO/1").arg(a)}));
}

// The defective serials leave stock from the
// warehouse they were in, the replacements are in stock where they went,
// and neither can be exchanged again the wrong way.
TEST_P(CambiosGarantiaPrueba, LosSerialesSalenYEntranConElCambio) {
  traer(salientes(2));
  const qint32 id = guardar(lineas(2, 1, "OTRO"));
  QString error;
  ASSERT_TRUE(cambios().SincronizarCambio(id, error)) << error.toStdString();
  const auto abiertas = [this](const char* serial) {
    return valor(QStringLiteral("SELECT S.DepositoActual FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                "WHERE S.Serial = '%1' AND S.idCiclo IS NULL AND M.Tipo = 0")
                     .arg(QString::fromLatin1(serial)))
        .toString();
  };
  EXPECT_EQ(abiertas("S-OUT1"), "");
  EXPECT_EQ(abiertas("S-OUT2"), "");
  EXPECT_EQ(abiertas("S-IN1"), "OTRO");
  EXPECT_EQ(abiertas("S-IN2"), "OTRO");
  // The same defective serials cannot go back a second time.
  const qint32 otro = guardar(lineas(1));
  EXPECT_FALSE(cambios().SincronizarCambio(otro, error));
  comprobarCoherente(otro);
  EXPECT_EQ(salidasDe(otro), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CambiosGarantiaPrueba);
