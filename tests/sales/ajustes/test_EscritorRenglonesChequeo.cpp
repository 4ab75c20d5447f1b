// A stock check whose ledger rows its own line collection writes, on each
// engine: the writer is called inside the posting's transaction with the
// stored check's number and date, after the header and before the realised
// mark; a writer that fails, at once or halfway, or a station killed while
// it writes, leaves neither the header nor a ledger row.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "ErroresBaseDatos.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaConteo.h"
#include "IdentificadoresReales.h"

namespace {

using Paso = PosteoConteo::Paso;

class EscritorRenglonesChequeoPrueba : public PruebaConteo {
 protected:
  // What a writer saw when it was called.
  struct Llamada {
    qint32 id = 0;
    QDateTime fecha;
    int encabezados = 0;  // rows of the header under that number, seen from inside
    int nivel = 0;        // the connection's transaction level
    bool realizado = false;
  };

  // Writes the rows as the stand-in line store would, kind 7 under the
  // check, and records the call.
  PosteoConteo::EscritorRenglones escritor(clsDB& db, const RenglonesConteo& r, std::vector<Llamada>& llamadas) {
    return [&db, &r, &llamadas, this](qint32 id, const QDateTime& fecha, QString& motivo) {
      Llamada l;
      l.id = id;
      l.fecha = fecha;
      l.nivel = db.NivelTransaccion();
      QSqlQuery q(db.Conexion());
      if (q.exec(QStringLiteral("SELECT COUNT(*), MAX(ChequeoRealizado) FROM ChequeoInventario WHERE idChequeo = %1")
                     .arg(id)) &&
          q.next()) {
        l.encabezados = q.value(0).toInt();
        l.realizado = q.value(1).toInt() != 0;
      }
      llamadas.push_back(l);
      return r.AgregarRenglones(db, RenglonesConteo::Clase::Chequeo, id, fecha, contexto_, motivo);
    };
  }
  int movimientos() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A")); }
};

TEST_P(EscritorRenglonesChequeoPrueba, ElEscritorGuardaLosRenglonesDentroDelAsiento) {
  const QString existencia = foto().section(QStringLiteral("ajustes="), 0, 0);
  EncabezadoConteo e = encabezado();
  e.Fecha = QDateTime(QDate(2026, 5, 4), QTime(9, 15));
  RenglonesConteo r = conteo();
  r.OpcionPrecargar = 3;
  std::vector<Llamada> llamadas;
  PosteoConteo p = posteo(db_);
  std::vector<Paso> pasos;
  p.AlPaso = [&](Paso x) {
    pasos.push_back(x);
    return true;
  };
  ASSERT_TRUE(p.ValidarChequeoInventario(e, r, escritor(db_, r, llamadas))) << p.Motivo().toStdString();

  ASSERT_EQ(llamadas.size(), 1u);
  ASSERT_GT(e.idDocumento, 0);
  EXPECT_EQ(llamadas[0].id, e.idDocumento);
  EXPECT_EQ(llamadas[0].fecha, e.Fecha);
  // The header is there, not yet realised, and the transaction open.
  EXPECT_EQ(llamadas[0].encabezados, 1);
  EXPECT_FALSE(llamadas[0].realizado);
  EXPECT_GT(llamadas[0].nivel, 0);
  EXPECT_EQ(pasos, (std::vector<Paso>{Paso::Encabezado, Paso::Renglones, Paso::Realizado, Paso::Evento,
                                      Paso::Confirmacion}));

  EXPECT_TRUE(e.Realizado);
  EXPECT_EQ(e.TotalCantidadFisica, m("100"));
  EXPECT_EQ(e.TotalCantidadInventario, m("98"));
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ChequeoInventario WHERE idChequeo = %1 AND "
                                  "ChequeoRealizado = 1 AND Tipo = 3 AND idDeposito = 'PRINCIPAL'")
                       .arg(e.idDocumento)),
            1);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idChequeo = %1 AND Tipo = 7")
                       .arg(e.idDocumento)),
            3);
  EXPECT_EQ(movimientos(), 3);
  // A check moves no stock.
  EXPECT_EQ(foto().section(QStringLiteral("ajustes="), 0, 0), existencia);
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].nombre, QStringLiteral("CHQIV"));
  EXPECT_EQ(bitacora_->eventos[0].descripcion,
            QStringLiteral("Chequeo Inventario 98, Física: 100, Diferencia: 2, Renglones: 3"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A writer that fails undoes the header it was called for: nothing stays,
// the caller's header is as it was, the user is told the writer's reason
// (or a plain one), and the same check posts afterwards exactly once.
TEST_P(EscritorRenglonesChequeoPrueba, UnEscritorQueFallaDeshaceElEncabezado) {
  const struct {
    const char* caso;
    int escritos;           // rows written before failing
    const char* razon;      // the writer's reason; null: the form without one
    const char* aviso;
  } casos[] = {
      {"fails at once, with its reason", 0, "Falta el serial del renglón 2", "Falta el serial del renglón 2"},
      {"fails halfway, with its reason", 2, "Falta el serial del renglón 3", "Falta el serial del renglón 3"},
      {"fails halfway, with an empty reason", 2, "", "No se pudieron guardar los renglones del documento"},
      {"fails halfway, telling no reason", 2, nullptr, "No se pudieron guardar los renglones del documento"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    bitacora_->eventos.clear();
    EncabezadoConteo e = encabezado();
    const EncabezadoConteo original = e;
    RenglonesConteo r = conteo();
    RenglonesConteo parte;
    for (int n = 0; n < c.escritos; ++n) parte.Agregar(r.Lista()[n]);
    int llamadas = 0;
    auto escribir = [&](qint32 id, const QDateTime& fecha) {
      ++llamadas;
      QString ignorado;
      EXPECT_TRUE(parte.AgregarRenglones(db_, RenglonesConteo::Clase::Chequeo, id, fecha, contexto_, ignorado));
      EXPECT_EQ(movimientos(), c.escritos);
      return false;
    };
    PosteoConteo p = posteo(db_);
    bool ok;
    if (c.razon)
      ok = p.ValidarChequeoInventario(e, r, [&](qint32 id, const QDateTime& fecha, QString& motivo) {
        motivo = QString::fromUtf8(c.razon);
        return escribir(id, fecha);
      });
    else
      ok = p.ValidarChequeoInventario(e, r, escribir);
    EXPECT_FALSE(ok);
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(p.Motivo(), QString::fromUtf8(c.aviso));
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().back().texto, QString::fromUtf8(c.aviso));
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(e.idDocumento, original.idDocumento);
    EXPECT_FALSE(e.Realizado);
    EXPECT_EQ(e.TotalCantidadFisica, original.TotalCantidadFisica);
    EXPECT_TRUE(bitacora_->eventos.empty());

    std::vector<Llamada> bien;
    ASSERT_TRUE(p.ValidarChequeoInventario(e, r, escritor(db_, r, bien))) << p.Motivo().toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ChequeoInventario")), 1);
    EXPECT_EQ(movimientos(), 3);
    reponer();
  }
}

// What is refused before the transaction never reaches the writer.
TEST_P(EscritorRenglonesChequeoPrueba, LoRechazadoAntesDeEmpezarNoLlamaAlEscritor) {
  RenglonesConteo negativo;
  negativo.Agregar(renglon("A", "12", "10", "2"));
  negativo.Agregar(renglon("C", "-0.5", "83", "1"));
  const struct {
    const char* caso;
    RenglonesConteo renglones;
    const char* aviso;
  } casos[] = {{"no lines", RenglonesConteo(), "Esta operación no tiene renglones"},
               {"a line counted below zero", negativo, "La cantidad contada de C no puede ser negativa"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    EncabezadoConteo e = encabezado();
    RenglonesConteo r = c.renglones;
    int llamadas = 0;
    PosteoConteo p = posteo(db_);
    std::vector<Paso> pasos;
    p.AlPaso = [&](Paso x) {
      pasos.push_back(x);
      return true;
    };
    EXPECT_FALSE(p.ValidarChequeoInventario(e, r, [&](qint32, const QDateTime&) {
      ++llamadas;
      return true;
    }));
    EXPECT_EQ(llamadas, 0);
    // Not even the first step ran: the transaction was never begun.
    EXPECT_TRUE(pasos.empty());
    EXPECT_EQ(foto(), antes);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().back().texto, QString::fromUtf8(c.aviso));
  }
}

// A station killed (kill -9) while its writer is halfway, or at a later
// step, leaves nothing; killed right after its commit, the whole check.
TEST_P(EscritorRenglonesChequeoPrueba, EstacionMuertaMientrasEscribe) {
  const struct {
    const char* caso;
    std::optional<Paso> paso;  // none: in the writer, after two rows
    bool trasConfirmar;
  } casos[] = {{"in the writer", std::nullopt, false},
               {"realised mark", Paso::Realizado, false},
               {"commit", Paso::Confirmacion, false},
               {"after commit", std::nullopt, true}};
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
      const bool ok = p.ValidarChequeoInventario(e, r, [&](qint32 id, const QDateTime& fecha, QString& motivo) {
        RenglonesConteo dos;
        dos.Agregar(r.Lista()[0]);
        dos.Agregar(r.Lista()[1]);
        RenglonesConteo tercero;
        tercero.Agregar(r.Lista()[2]);
        if (!dos.AgregarRenglones(db, RenglonesConteo::Clase::Chequeo, id, fecha, contexto_, motivo)) return false;
        if (!c.paso && !c.trasConfirmar) detenerse();
        return tercero.AgregarRenglones(db, RenglonesConteo::Clase::Chequeo, id, fecha, contexto_, motivo);
      });
      if (ok && c.trasConfirmar) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (c.trasConfirmar) {
      EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ChequeoInventario WHERE ChequeoRealizado = 1")), 1);
      EXPECT_EQ(movimientos(), 3);
      EXPECT_EQ(stock("A"), 10);
    } else {
      EXPECT_EQ(foto(), antes);
      EncabezadoConteo e = encabezado();
      RenglonesConteo r = conteo();
      std::vector<Llamada> llamadas;
      PosteoConteo p = posteo(db_);
      ASSERT_TRUE(p.ValidarChequeoInventario(e, r, escritor(db_, r, llamadas))) << p.Motivo().toStdString();
      EXPECT_EQ(movimientos(), 3);
    }
    reponer();
  }
}

// Two stations recording checks at once, each with its writer: both are
// stored, each ledger row under its own check, and no stock moves.
TEST_P(EscritorRenglonesChequeoPrueba, DosEstacionesRegistranChequeosALaVez) {
  const QString existencia = foto().section(QStringLiteral("ajustes="), 0, 0);
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  qint32 id[2] = {0, 0};
  QString motivo[2];
  EstacionesALaVez(base(), 2, [&](int n, clsDB& otra) {
    EncabezadoConteo e = encabezado();
    RenglonesConteo r = conteo();
    std::vector<Llamada> llamadas;
    PosteoConteo p(otra, contexto_, reales::Estacion(n + 1));
    auto escribir = escritor(otra, r, llamadas);
    juntos.arrive_and_wait();
    ok[n] = p.ValidarChequeoInventario(e, r, escribir);
    id[n] = e.idDocumento;
    motivo[n] = p.Motivo();
  });
  ASSERT_TRUE(ok[0]) << motivo[0].toStdString();
  ASSERT_TRUE(ok[1]) << motivo[1].toStdString();
  EXPECT_NE(id[0], id[1]);
  for (qint32 x : id)
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idChequeo = %1").arg(x)), 3);
  EXPECT_EQ(movimientos(), 6);
  EXPECT_EQ(foto().section(QStringLiteral("ajustes="), 0, 0), existencia);
}

// A lock waited for in vain while the writer runs refuses the posting
// whole after that one wait: it does not wait again behind the same
// holder, nothing of it stays, and the person is told why. Once the other
// station lets go, the same check is stored once with its rows.
TEST_P(EscritorRenglonesChequeoPrueba, EsperaVanaRehusaElAsientoEnteroYLuegoSeGuarda) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "SQLite postings take the write lock at BEGIN";
  std::atomic<int> fase{0};
  EstacionEnHilo otra;
  otra.Lanzar(base(), [&](clsDB& estacion) {
    QSqlDatabase conexion = estacion.Conexion();
    QSqlQuery q(conexion);
    const bool ok = conexion.transaction() &&
                    q.exec(QStringLiteral("UPDATE Cantidades SET Cantidad = 50 WHERE idItem = 'A'"));
    fase = ok ? 1 : -1;
    while (fase.load() == 1) std::this_thread::yield();
    conexion.rollback();
  });
  while (fase.load() == 0) std::this_thread::yield();
  ASSERT_EQ(fase.load(), 1);
  const QVariant espera = valor(QStringLiteral("SELECT @@innodb_lock_wait_timeout"));
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
  const QString antes = foto();

  EncabezadoConteo e = encabezado();
  RenglonesConteo r = conteo();
  std::vector<qint32> ids;
  PosteoConteo p = posteo(db_);
  auto escribir = [&](qint32 id, const QDateTime& fecha, QString& motivo) {
    ids.push_back(id);
    if (ids.size() == 1 &&
        !db_.EjecutarSQL(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'A' FOR UPDATE"), nullptr,
                         {.avisarError = false}))
      return false;
    return r.AgregarRenglones(db_, RenglonesConteo::Clase::Chequeo, id, fecha, contexto_, motivo);
  };
  const bool rehusado = !p.ValidarChequeoInventario(e, r, escribir);
  fase = 2;
  otra.Esperar();
  EXPECT_TRUE(rehusado);
  EXPECT_EQ(ids.size(), 1u) << "waited again behind the same holder";
  EXPECT_EQ(foto(), antes);
  QCoreApplication::processEvents();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.preguntas().back().texto.contains(ErroresBaseDatos::kTextoRechazoPorBloqueo))
      << mensajes_.preguntas().back().texto.toStdString();

  mensajes_.limpiar();
  EncabezadoConteo otraVez = encabezado();
  const bool ok = posteo(db_).ValidarChequeoInventario(otraVez, r, escribir);
  db_.EjecutarSQL(QStringLiteral("SET SESSION innodb_lock_wait_timeout = ") + QString::number(espera.toInt()));
  ASSERT_TRUE(ok) << p.Motivo().toStdString();
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ChequeoInventario")), 1);
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MovimientoInventario_A WHERE idChequeo = %1")
                       .arg(otraVez.idDocumento)),
            3);
  EXPECT_EQ(movimientos(), 3);
  EXPECT_EQ(stock("A"), 10);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EscritorRenglonesChequeoPrueba);
