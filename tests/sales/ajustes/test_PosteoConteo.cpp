// Posting a physical count, on each engine: an adjustment sets the counted
// stock and a stock check only records it; either leaves its header, its
// ledger rows and one event, or, after a failure at any step, a kill in the
// middle, nothing at all, with the caller's header as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include <atomic>
#include <barrier>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "ErroresBaseDatos.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaConteo.h"
#include "IdentificadoresReales.h"

namespace {

using Paso = PosteoConteo::Paso;

class PosteoConteoPrueba : public PruebaConteo {};

TEST_P(PosteoConteoPrueba, AjusteFijaLoContadoYDejaSusMovimientos) {
  EncabezadoConteo e = encabezado();
  RenglonesConteo r = conteo();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();

  EXPECT_EQ(stock("A"), 12);
  EXPECT_EQ(stock("B"), 4);
  EXPECT_EQ(stock("C"), 84);
  ASSERT_GT(e.idDocumento, 0);
  EXPECT_TRUE(e.Realizado);
  EXPECT_EQ(e.TotalCantidadFisica, m("100"));
  EXPECT_EQ(e.TotalCantidadInventario, m("98"));
  EXPECT_EQ(e.TotalCostoFisico, m("120"));    // 24 + 12 + 84
  EXPECT_EQ(e.TotalCostoInventario, m("118"));  // 20 + 15 + 83

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Estacion, Motivo, AjusteRealizado, Sistema, TotalCantidadFisica, "
                                    "TotalCantidadInventario, RealizadoPor, RWVS, Fecha FROM AjusteInventario "
                                    "WHERE idAjuste = %1")
                         .arg(e.idDocumento)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), reales::Estacion(1));
  // An empty reason leaves the column unwritten, never an empty text.
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_EQ(q.value(2).toInt(), 1);
  EXPECT_EQ(q.value(3).toInt(), 0);
  EXPECT_EQ(q.value(4).toDouble(), 100);
  EXPECT_EQ(q.value(5).toDouble(), 98);
  EXPECT_EQ(q.value(6).toString(), reales::Usuario());
  EXPECT_EQ(q.value(7).toInt(), 1);
  EXPECT_FALSE(q.value(8).isNull());

  // Each ledger row tells what the stock row held when it was replaced.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, Tipo, Cant, CantAnterior, DiferenciaAjuste, CostoTotalNeto, "
                                    "SaldoExistencia, Valido FROM MovimientoInventario_A WHERE idAjuste = %1 "
                                    "ORDER BY idItem")
                         .arg(e.idDocumento)));
  const struct {
    const char* item;
    double cant, anterior, diferencia, costo;
  } esperados[] = {{"A", 12, 10, 2, 4}, {"B", 4, 5, -1, -3}, {"C", 84, 83, 1, 1}};
  // CostoTotalNeto is the cost of the difference, carrying its sign.
  for (const auto& x : esperados) {
    SCOPED_TRACE(x.item);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(x.item));
    EXPECT_EQ(q.value(1).toInt(), RenglonesConteo::kTipoAjuste);
    EXPECT_EQ(q.value(2).toDouble(), x.cant);
    EXPECT_EQ(q.value(3).toDouble(), x.anterior);
    EXPECT_EQ(q.value(4).toDouble(), x.diferencia);
    EXPECT_EQ(q.value(5).toDouble(), x.costo);
    EXPECT_EQ(q.value(6).toDouble(), x.cant);
    EXPECT_EQ(q.value(7).toInt(), 1);
  }
  EXPECT_FALSE(q.next());

  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  const auto& ev = bitacora_->eventos[0];
  EXPECT_EQ(ev.tipo, 3);
  EXPECT_EQ(ev.nombre, QStringLiteral("AJUIV"));
  EXPECT_EQ(ev.descripcion, QStringLiteral("Inventario: 98, Física: 100, Diferencia: 2, Renglones: 3"));
  // The record number is 0, not the document's.
  EXPECT_EQ(ev.codigo, 0);
  EXPECT_TRUE(ev.enTransaccion);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(PosteoConteoPrueba, ChequeoRegistraSinTocarLaExistencia) {
  EncabezadoConteo e = encabezado();
  e.Motivo = QStringLiteral("Cierre de mes");
  RenglonesConteo r = conteo();
  r.OpcionPrecargar = 2;
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarChequeoInventario(e, r)) << p.Motivo().toStdString();

  EXPECT_EQ(stock("A"), 10);
  EXPECT_EQ(stock("B"), 5);
  EXPECT_EQ(stock("C"), 83);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM AjusteInventario")), 0);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, idDeposito, Motivo, ChequeoRealizado, TotalCantidadFisica, "
                                    "TotalCantidadInventario FROM ChequeoInventario WHERE idChequeo = %1")
                         .arg(e.idDocumento)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("Cierre de mes"));
  EXPECT_EQ(q.value(3).toInt(), 1);
  EXPECT_EQ(q.value(4).toDouble(), 100);
  EXPECT_EQ(q.value(5).toDouble(), 98);
  // The check's rows compare against the books as counted.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, Tipo, Cant, CantAnterior, DiferenciaAjuste, idAjuste FROM "
                                    "MovimientoInventario_A WHERE idChequeo = %1 ORDER BY idItem")
                         .arg(e.idDocumento)));
  const struct {
    const char* item;
    double cant, anterior, diferencia;
  } esperados[] = {{"A", 12, 10, 2}, {"B", 4, 5, -1}, {"C", 84, 83, 1}};
  for (const auto& x : esperados) {
    SCOPED_TRACE(x.item);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), RenglonesConteo::kTipoChequeo);
    EXPECT_EQ(q.value(2).toDouble(), x.cant);
    EXPECT_EQ(q.value(3).toDouble(), x.anterior);
    EXPECT_EQ(q.value(4).toDouble(), x.diferencia);
    EXPECT_TRUE(q.value(5).isNull());
  }
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].tipo, 5);
  EXPECT_EQ(bitacora_->eventos[0].nombre, QStringLiteral("CHQIV"));
  EXPECT_EQ(bitacora_->eventos[0].descripcion,
            QStringLiteral("Chequeo Inventario 98, Física: 100, Diferencia: 2, Renglones: 3"));
  EXPECT_EQ(bitacora_->eventos[0].codigo, 0);
}

// A count of a row never stored creates it with what was found.
TEST_P(PosteoConteoPrueba, AjusteDeUnaFilaSinExistenciaLaCrea) {
  item(QStringLiteral("D"));
  unidad(QStringLiteral("D"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  EncabezadoConteo e = encabezado();
  RenglonesConteo r;
  r.Agregar(renglon("D", "7", "0", "1"));
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();
  EXPECT_EQ(stock("D"), 7);
  EXPECT_EQ(valor(QStringLiteral("SELECT CantAnterior FROM MovimientoInventario_A WHERE idItem = 'D'")).toDouble(), 0);
}

// Documents refused before anything is written, with the reason shown.
TEST_P(PosteoConteoPrueba, DocumentosRechazadosNoEscribenNada) {
  RenglonesConteo negativo;
  negativo.Agregar(renglon("A", "12", "10", "2"));
  negativo.Agregar(renglon("B", "-1", "5", "3"));
  const struct {
    const char* caso;
    RenglonesConteo renglones;
    const char* aviso;
    qint32 lote = 0;  // the upload batch the exchange answers
  } casos[] = {{"no lines", RenglonesConteo(), "Esta operación no tiene renglones"},
               {"a line counted below zero", negativo, "La cantidad contada de B no puede ser negativa"},
               {"no upload batch to be had", conteo(), "No se pudo abrir el lote de transporte del documento", -1}};
  for (const auto& c : casos) {
    for (bool chequeo : {false, true}) {
      SCOPED_TRACE(std::string(c.caso) + (chequeo ? ", stock check" : ", adjustment"));
      const QString antes = foto();
      EncabezadoConteo e = encabezado();
      RenglonesConteo r = c.renglones;
      ContextoAjusteSistema contexto = contexto_;
      bool loteEnTransaccion = false;
      contexto.LoteAbierto = [&](clsDB& d, const QString&, const QString&) {
        loteEnTransaccion = d.NivelTransaccion() > 0;
        return c.lote;
      };
      PosteoConteo p(db_, contexto, reales::Estacion(1));
      EXPECT_FALSE(chequeo ? p.ValidarChequeoInventario(e, r) : p.ValidarAjusteInventario(e, r));
      // The lot is asked for inside the posting, so no upload closes it
      // between the question and the stamp.
      if (c.lote < 0) EXPECT_TRUE(loteEnTransaccion);
      EXPECT_EQ(foto(), antes);
      EXPECT_EQ(e.idDocumento, 0);
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_EQ(mensajes_.preguntas().back().texto, QString::fromUtf8(c.aviso));
    }
  }
  EXPECT_TRUE(bitacora_->eventos.empty());
}

// A failure at any step leaves nothing and the caller's header as it was;
// posting the same document again then stores exactly one.
TEST_P(PosteoConteoPrueba, FallaEnCadaPasoNoDejaNada) {
  const struct {
    const char* caso;
    bool chequeo;
    Paso paso;
  } casos[] = {
      {"adjustment, stock", false, Paso::Existencia},     {"adjustment, header", false, Paso::Encabezado},
      {"adjustment, ledger", false, Paso::Renglones},     {"adjustment, realised", false, Paso::Realizado},
      {"adjustment, event", false, Paso::Evento},         {"adjustment, commit", false, Paso::Confirmacion},
      {"check, header", true, Paso::Encabezado},          {"check, ledger", true, Paso::Renglones},
      {"check, realised", true, Paso::Realizado},         {"check, commit", true, Paso::Confirmacion},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    EncabezadoConteo e = encabezado();
    RenglonesConteo r = conteo();
    PosteoConteo p = posteo(db_);
    std::vector<Paso> vistos;
    p.AlPaso = [&](Paso x) {
      vistos.push_back(x);
      return x != c.paso;
    };
    EXPECT_FALSE(c.chequeo ? p.ValidarChequeoInventario(e, r) : p.ValidarAjusteInventario(e, r));
    EXPECT_EQ(vistos.back(), c.paso);
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(e.idDocumento, 0);
    EXPECT_FALSE(e.Realizado);
    EXPECT_EQ(e.TotalCantidadFisica, Monto());

    p.AlPaso = {};
    ASSERT_TRUE(c.chequeo ? p.ValidarChequeoInventario(e, r) : p.ValidarAjusteInventario(e, r))
        << p.Motivo().toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE %1 = %2")
                         .arg(c.chequeo ? QStringLiteral("idChequeo") : QStringLiteral("idAjuste"))
                         .arg(e.idDocumento)),
              3);
    reponer();
  }
}

// Failures the database or the log report themselves, not a stop asked for.
TEST_P(PosteoConteoPrueba, FallasRealesNoDejanNada) {
  const struct {
    const char* caso;
    bool chequeo;
    bool eventoFalla;
    const char* itemFinal;  // the last line's item
  } casos[] = {{"adjustment, unknown item", false, false, "NOEXISTE"},
               {"check, unknown item", true, false, "NOEXISTE"},
               {"adjustment, event not written", false, true, "C"},
               {"check, event not written", true, true, "C"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    bitacora_->fallar = c.eventoFalla;
    EncabezadoConteo e = encabezado();
    RenglonesConteo r;
    r.Agregar(renglon("A", "12", "10", "2"));
    r.Agregar(renglon(c.itemFinal, "84", "83", "1"));
    PosteoConteo p = posteo(db_);
    EXPECT_FALSE(c.chequeo ? p.ValidarChequeoInventario(e, r) : p.ValidarAjusteInventario(e, r));
    EXPECT_FALSE(p.Motivo().isEmpty());
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(e.idDocumento, 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// A header the server refuses (a column narrower than what the posting
// writes) leaves nothing; the person reads the shop's words, never the
// server's. The station and the user are written whole.
TEST_P(PosteoConteoPrueba, RechazoDelServidorConPalabrasDeLaTienda) {
  EncabezadoConteo e = encabezado();
  RenglonesConteo r = conteo();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM AjusteInventario WHERE idAjuste = %1").arg(e.idDocumento))
                .toString(),
            reales::Estacion(1));
  if (motor() != MotorPrueba::MariaDB) return;
  reponer();
  sql(QStringLiteral("ALTER TABLE AjusteInventario MODIFY Estacion VARCHAR(12) NULL"));
  const QString antes = foto();
  mensajes_.limpiar();
  EncabezadoConteo otro = encabezado();
  RenglonesConteo otros = conteo();
  EXPECT_FALSE(p.ValidarAjusteInventario(otro, otros));
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(otro.idDocumento, 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  const QString aviso = mensajes_.preguntas().back().texto;
  EXPECT_TRUE(aviso.contains(ErroresBaseDatos::kTextoDatoLargo)) << aviso.toStdString();
  for (const char* delMotor : {"QMYSQL", "Data too long", "Estacion"})
    EXPECT_FALSE(aviso.contains(QLatin1String(delMotor))) << aviso.toStdString();
  EXPECT_FALSE(p.Motivo().contains(QLatin1String("QMYSQL"))) << p.Motivo().toStdString();
}

// A station killed (kill -9) at each step of its posting: the stock and the
// documents stay as they were, and the count can be posted again. Killed
// right after its commit, the whole document is there.
TEST_P(PosteoConteoPrueba, EstacionMuertaAMitadDelAsiento) {
  const struct {
    const char* caso;
    bool chequeo;
    std::optional<Paso> paso;  // none: after the commit
  } casos[] = {
      {"adjustment, stock", false, Paso::Existencia},      {"adjustment, header", false, Paso::Encabezado},
      {"adjustment, ledger", false, Paso::Renglones},      {"adjustment, realised", false, Paso::Realizado},
      {"adjustment, event", false, Paso::Evento},          {"adjustment, commit", false, Paso::Confirmacion},
      {"adjustment, after commit", false, std::nullopt},  {"check, ledger", true, Paso::Renglones},
      {"check, commit", true, Paso::Confirmacion},        {"check, after commit", true, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      EncabezadoConteo e = encabezado();
      RenglonesConteo r = conteo();
      PosteoConteo p = posteo(db);
      p.AlPaso = [&](Paso x) {
        if (c.paso && x == *c.paso) detenerse();
        return true;
      };
      const bool ok = c.chequeo ? p.ValidarChequeoInventario(e, r) : p.ValidarAjusteInventario(e, r);
      if (ok && !c.paso) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());

    if (!c.paso) {
      const char* tabla = c.chequeo ? "ChequeoInventario" : "AjusteInventario";
      const char* realizado = c.chequeo ? "ChequeoRealizado" : "AjusteRealizado";
      EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 1")
                           .arg(QString::fromLatin1(tabla), QString::fromLatin1(realizado))),
                1);
      EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")), 3);
      EXPECT_EQ(stock("A"), c.chequeo ? 10 : 12);
    } else {
      EXPECT_EQ(foto(), antes);
      EncabezadoConteo e = encabezado();
      RenglonesConteo otra = conteo();
      PosteoConteo p = posteo(db_);
      ASSERT_TRUE(c.chequeo ? p.ValidarChequeoInventario(e, otra) : p.ValidarAjusteInventario(e, otra))
          << p.Motivo().toStdString();
      EXPECT_EQ(stock("A"), c.chequeo ? 10 : 12);
    }
    reponer();
  }
}

// Two stations adjusting the same rows at once: both are stored, one after
// the other, the stock ends at the count committed last, and each ledger
// row names the quantity it really replaced.
TEST_P(PosteoConteoPrueba, DosEstacionesAjustanALaVez) {
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  QString motivo[2];
  EstacionesALaVez(base(), 2, [&](int n, clsDB& otra) {
    EncabezadoConteo e = encabezado();
    RenglonesConteo r;
    // Listed in opposite orders: the rows are still locked alike.
    if (n == 0) {
      r.Agregar(renglon("A", "20", "10", "2"));
      r.Agregar(renglon("C", "80", "83", "1"));
    } else {
      r.Agregar(renglon("C", "90", "83", "1"));
      r.Agregar(renglon("A", "30", "10", "2"));
    }
    PosteoConteo p(otra, contexto_, reales::Estacion(n + 1));
    juntos.arrive_and_wait();
    ok[n] = p.ValidarAjusteInventario(e, r);
    motivo[n] = p.Motivo();
  });
  EXPECT_TRUE(ok[0]) << motivo[0].toStdString();
  EXPECT_TRUE(ok[1]) << motivo[1].toStdString();
  // The one stored last found what the first had counted.
  const int ultimo = cuenta(QStringLiteral("SELECT MAX(idAjuste) FROM AjusteInventario"));
  const QString estacionUltima =
      valor(QStringLiteral("SELECT Estacion FROM AjusteInventario WHERE idAjuste = %1").arg(ultimo)).toString();
  const bool ganoSegunda = estacionUltima == reales::Estacion(2);
  EXPECT_EQ(stock("A"), ganoSegunda ? 30 : 20);
  EXPECT_EQ(stock("C"), ganoSegunda ? 90 : 80);
  EXPECT_EQ(valor(QStringLiteral("SELECT CantAnterior FROM MovimientoInventario_A WHERE idAjuste = %1 AND "
                                 "idItem = 'A'")
                      .arg(ultimo))
                .toDouble(),
            ganoSegunda ? 20 : 30);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")), 4);
}

// A deadlock with another station undoes the server's whole transaction;
// the posting starts again from its copies and is stored once. The other
// station holds C, has written much (so the server picks the posting as
// its victim) and then wants A, which the posting holds while it waits on C.
TEST_P(PosteoConteoPrueba, InterbloqueoSeRepiteYSeGuardaUnaVez) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "SQLite postings take the write lock at BEGIN";
  std::atomic<int> fase{0};
  bool otraOk = false;
  EstacionEnHilo otra;
  otra.Lanzar(base(), [&](clsDB& estacion) {
    QSqlDatabase conexion = estacion.Conexion();
    QSqlQuery q(conexion);
    bool ok = conexion.transaction() &&
              q.exec(QStringLiteral("UPDATE Cantidades SET Cantidad = 50 WHERE idItem = 'C'"));
    for (int i = 0; ok && i < 200; ++i)
      ok = q.exec(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idUnidad, Cant) VALUES "
                                 "(4, 'B', 'UND', 1)"));
    fase = 1;
    while (fase.load() < 2) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ok = ok && q.exec(QStringLiteral("UPDATE Cantidades SET Cantidad = 60 WHERE idItem = 'A'"));
    otraOk = ok && conexion.commit();
    if (!otraOk) conexion.rollback();
  });
  while (fase.load() < 1) std::this_thread::yield();
  EncabezadoConteo e = encabezado();
  RenglonesConteo r = conteo();
  PosteoConteo p = posteo(db_);
  int encabezados = 0;
  p.AlPaso = [&](Paso x) {
    if (x == Paso::Existencia) fase = 2;
    if (x == Paso::Encabezado) ++encabezados;
    return true;
  };
  const bool ok = p.ValidarAjusteInventario(e, r);
  otra.Esperar();
  ASSERT_TRUE(otraOk);
  ASSERT_TRUE(ok) << p.Motivo().toStdString();
  EXPECT_EQ(encabezados, 1);
  EXPECT_EQ(stock("A"), 12);
  EXPECT_EQ(stock("C"), 84);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM AjusteInventario")), 1);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idAjuste = %1").arg(e.idDocumento)),
            3);
  // The rows it replaced are the other station's.
  EXPECT_EQ(valor(QStringLiteral("SELECT CantAnterior FROM MovimientoInventario_A WHERE idAjuste = %1 AND "
                                 "idItem = 'A'")
                      .arg(e.idDocumento))
                .toDouble(),
            60);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PosteoConteoPrueba);
