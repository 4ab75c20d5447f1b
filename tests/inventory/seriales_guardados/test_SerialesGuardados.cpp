// The serials a stock check keeps on a workstation, on each engine: kept
// once, per warehouse and workstation; a restore hands them over and loses
// none of them if the program dies before it is confirmed; what the window
// refused leaves the kept ones but stays in the working copy; discarding
// lets go of this warehouse only; an import goes in whole or not at all.
#include <gtest/gtest.h>

#include <QSet>

#include "PruebaItems.h"
#include "seriales/SerialesGuardados.h"
#include "IdentificadoresReales.h"

namespace {

// The ids come from reales::Estacion because they go into the idEstacion column and into
// hand-written SQL. Expected rows never spell them out: filas() prints this one as E1.
const QString kEstacion = reales::Estacion(1);
const QString kOtra = reales::Estacion(2);

// Adds to the item fixture one SerialesGuardados bound to kEstacion, plus helpers that read the
// two tables directly. Checks therefore rest on the rows stored and not only on what the class
// reports about itself.
class PruebaSerialesGuardados : public PruebaItems {
 protected:
  // The rows of a table, "station/warehouse/serial", sorted.
  QStringList filas(const char* tabla) {
    // A table name cannot be a bound value, so it is spliced into the text; pass literals only. A
    // query that fails marks the test as failed and returns an empty list. Any station other than
    // kEstacion prints as E2, and warehouse and serial are put in upper case, so a row stored as
    // "a1" in "def" reads E1/DEF/A1.
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idEstacion, idDeposito, Serial FROM %1").arg(QLatin1String(tabla))));
    QStringList r;
    while (q.next())
      r << QStringLiteral("%1/%2/%3").arg(q.value(0).toString() == kEstacion ? QStringLiteral("E1") : QStringLiteral("E2"),
                                          q.value(1).toString().toUpper(), q.value(2).toString().toUpper());
    // The query has no ORDER BY, so the sort is what makes the lists comparable across engines.
    r.sort();
    return r;
  }
  // Works on its own copy, so the caller's list keeps its order and case. Used where the restore
  // hands serials over, since the tests do not count on any order there.
  static QStringList ordenados(QStringList l) {
    for (QString& s : l) s = s.toUpper();
    l.sort();
    return l;
  }
  // Makes the database itself refuse an operation, so the failure comes from the middle of a real
  // statement. MariaDB needs SIGNAL, the other engine RAISE(ABORT). Both are row triggers: a
  // DELETE that matches no row would still succeed, so the table must hold rows for the refusal to
  // show. The trigger name is fixed, so only one refusal can stand at a time.
  void rechazar(const char* operacion, const char* tabla) {
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER trg_rechaza_prueba BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'rechazado en la prueba'")
              .arg(QLatin1String(operacion), QLatin1String(tabla)));
    else
      sql(QStringLiteral("CREATE TRIGGER trg_rechaza_prueba BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'rechazado en "
                         "la prueba'); END")
              .arg(QLatin1String(operacion), QLatin1String(tabla)));
  }
  // Must run before the next rechazar(), whose CREATE would collide with the name, and before any
  // step that is expected to write again.
  void quitarRechazo() { sql(QStringLiteral("DROP TRIGGER trg_rechaza_prueba")); }

  // db_ belongs to the base fixture, so it is already built when this initializer runs.
  SerialesGuardados guardados_{db_, kEstacion};
};

class SerialesGuardadosMotor : public PruebaSerialesGuardados {};

// Seven calls leave three rows for E1: A1 in DEF, A1 in TIENDA and B2 in OTRO. The other four add
// nothing, yet none of them counts as a failure.
TEST_P(SerialesGuardadosMotor, GuardarUnaVezPorEstacion) {
  const struct {
    const char* serial;
    const char* deposito;
    // False looks for a repeat in the same warehouse only; true looks in every warehouse of the
    // station. That is why A1 enters TIENDA unchecked but is not added to OTRO when checked.
    bool chequeo;
    const char* caso;
  } pasos[] = {
      {"A1", "DEF", false, "a serial"},
      {"A1", "DEF", false, "again, in the same warehouse"},
      {"a1", "DEF", false, "again, in another case"},
      {"A1", "TIENDA", false, "in another warehouse, unchecked"},
      {"A1", "OTRO", true, "checked: kept in some warehouse already"},
      {"B2", "OTRO", true, "checked, a new one"},
      {"", "DEF", false, "an empty serial"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.caso);
    // True means "nothing went wrong", not "a row was added": repeats and the empty serial return
    // true as well. Only the table shows which calls stored something.
    EXPECT_TRUE(guardados_.Guardar(QString::fromLatin1(p.serial), QString::fromLatin1(p.deposito), p.chequeo))
        << guardados_.Motivo().toStdString();
  }
  // Another workstation keeps its own, even the same serial.
  SerialesGuardados otra(db_, kOtra);
  // The check is on and E1 already keeps A1 in two warehouses, yet E2 gets its row: the check
  // never looks beyond its own station.
  EXPECT_TRUE(otra.Guardar(QStringLiteral("A1"), QStringLiteral("DEF"), true));
  EXPECT_EQ(filas("SerialesGuardados"),
            (QStringList{"E1/DEF/A1", "E1/OTRO/B2", "E1/TIENDA/A1", "E2/DEF/A1"}));
  // Asked in lower case about rows saved under DEF, so the warehouse is matched without regard to
  // case.
  EXPECT_TRUE(guardados_.HayGuardados(QStringLiteral("def")));
  EXPECT_FALSE(guardados_.HayGuardados(QStringLiteral("NINGUNO")));
}

// Follows the two-step restore: PrepararRestauracion copies the kept rows to SerialesGuardados2
// and returns them, and ConfirmarRestaurados later removes from the kept table what was not taken.
// Between the two steps both tables hold the serials, so a stop at that point costs nothing.
TEST_P(SerialesGuardadosMotor, RestaurarEnDosPasosNoPierdeNada) {
  for (const char* s : {"S1", "S2", "S3"}) ASSERT_TRUE(guardados_.Guardar(QString::fromLatin1(s), QStringLiteral("DEF"), false));
  // A serial of another warehouse, which must come through both steps untouched and never appear
  // in the working copy.
  ASSERT_TRUE(guardados_.Guardar(QStringLiteral("B9"), QStringLiteral("TIENDA"), false));
  // An earlier restore's leftovers are replaced.
  sql(QStringLiteral("INSERT INTO SerialesGuardados2 (idEstacion, idDeposito, Serial) VALUES ('%1', 'DEF', 'VIEJO')")
          .arg(kEstacion));

  QStringList leidos;
  ASSERT_TRUE(guardados_.PrepararRestauracion(QStringLiteral("DEF"), leidos)) << guardados_.Motivo().toStdString();
  EXPECT_EQ(ordenados(leidos), (QStringList{"S1", "S2", "S3"}));
  // VIEJO is gone and B9 was not copied: the working copy holds exactly this warehouse's current
  // serials.
  EXPECT_EQ(filas("SerialesGuardados2"), (QStringList{"E1/DEF/S1", "E1/DEF/S2", "E1/DEF/S3"}));

  // The program dies here: everything is still kept, and offered again.
  SerialesGuardados despues(db_, kEstacion);
  // A new object on the same station sees all four rows, so nothing the restore needs lives in the
  // first object's memory.
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/DEF/S1", "E1/DEF/S2", "E1/DEF/S3", "E1/TIENDA/B9"}));
  // leidos still holds three serials and the working copy three rows. Both are replaced; appending
  // would give six.
  ASSERT_TRUE(despues.PrepararRestauracion(QStringLiteral("DEF"), leidos));
  EXPECT_EQ(ordenados(leidos), (QStringList{"S1", "S2", "S3"}));

  // The window takes S1 and S3 again (saving them as it adds them) and
  // refuses S2.
  for (const char* s : {"S1", "s3"}) ASSERT_TRUE(despues.Guardar(QString::fromLatin1(s), QStringLiteral("DEF"), false));
  // The list names what the window took, and case does not matter: "s1" matches S1, and S3 was
  // saved again as "s3". S2 is not on the list, so its kept row goes.
  ASSERT_TRUE(despues.ConfirmarRestaurados(QStringLiteral("DEF"), {QStringLiteral("s1"), QStringLiteral("S3")}));
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/DEF/S1", "E1/DEF/S3", "E1/TIENDA/B9"}));
  EXPECT_EQ(filas("SerialesGuardados2"), (QStringList{"E1/DEF/S1", "E1/DEF/S2", "E1/DEF/S3"}))
      << "the refused one waits in the working copy";
}

// Restaurar runs the whole sequence in one call: it announces the count, offers each serial to the
// callback, and treats a false answer as not recovered.
TEST_P(SerialesGuardadosMotor, RestaurarDeUnaVez) {
  for (const char* s : {"R1", "R2", "R3"}) ASSERT_TRUE(guardados_.Guardar(QString::fromLatin1(s), QStringLiteral("DEF"), false));
  QStringList ofrecidos;
  // Starts at -1 because 0 could be a real announcement; -1 afterwards proves the callback was not
  // called.
  qint32 anunciados = -1;
  SerialesGuardados::Restauracion r;
  ASSERT_TRUE(guardados_.Restaurar(
      QStringLiteral("DEF"), [&](qint32 n) { anunciados = n; },
      [&](const QString& s) {
        EXPECT_EQ(anunciados, 3) << "told before the first is offered";
        // Saving from inside the callback is part of the contract: the window writes to the same
        // table while the restore is still going through its serials.
        ofrecidos << s;
        // The window saves what it takes; R2 is now a duplicate.
        return s.toUpper() != QStringLiteral("R2") && guardados_.Guardar(s, QStringLiteral("DEF"), false);
      },
      r));
  EXPECT_EQ(ordenados(ofrecidos), (QStringList{"R1", "R2", "R3"}));
  EXPECT_EQ(r.leidos, 3);
  // The counts add up: 3 read = 2 taken + 1 in noRecuperados.
  EXPECT_EQ(r.restaurados, 2);
  EXPECT_EQ(r.noRecuperados, QStringList{QStringLiteral("R2")});
  // R2 has left the kept table, so noRecuperados is what the caller has to report it from.
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/DEF/R1", "E1/DEF/R3"}));

  // Nothing kept for another warehouse: nothing offered, nothing announced.
  anunciados = -1;
  EXPECT_FALSE(guardados_.Restaurar(QStringLiteral("TIENDA"), [&](qint32 n) { anunciados = n; },
                                    [](const QString&) { return true; }, r));
  EXPECT_EQ(anunciados, -1);
  // r still held the 3 of the first restore, so this also shows that the result is reset when
  // there is nothing to restore.
  EXPECT_EQ(r.leidos, 0);
}

TEST_P(SerialesGuardadosMotor, NadaQueRestaurarEnEsteDeposito) {
  ASSERT_TRUE(guardados_.Guardar(QStringLiteral("B9"), QStringLiteral("TIENDA"), false));
  // Filled beforehand so that the empty list below proves it was cleared, not merely left alone.
  QStringList leidos{QStringLiteral("x")};
  EXPECT_FALSE(guardados_.PrepararRestauracion(QStringLiteral("DEF"), leidos));
  EXPECT_TRUE(leidos.isEmpty());
  EXPECT_TRUE(guardados_.Motivo().isEmpty()) << "nothing to restore is no failure";
  EXPECT_TRUE(filas("SerialesGuardados2").isEmpty());
}

TEST_P(SerialesGuardadosMotor, DescartarSoloEsteDepositoDeEstaEstacion) {
  ASSERT_TRUE(guardados_.Guardar(QStringLiteral("A1"), QStringLiteral("DEF"), false));
  ASSERT_TRUE(guardados_.Guardar(QStringLiteral("B9"), QStringLiteral("TIENDA"), false));
  SerialesGuardados otra(db_, kOtra);
  ASSERT_TRUE(otra.Guardar(QStringLiteral("A1"), QStringLiteral("DEF"), false));
  // Discards in lower case what was saved as DEF. Station and warehouse must both match: E1's
  // TIENDA row and E2's DEF row stay.
  ASSERT_TRUE(guardados_.Descartar(QStringLiteral("def")));
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/TIENDA/B9", "E2/DEF/A1"}));
  EXPECT_FALSE(guardados_.HayGuardados(QStringLiteral("DEF")));
  EXPECT_TRUE(guardados_.HayGuardados(QStringLiteral("TIENDA")));
}

TEST_P(SerialesGuardadosMotor, ImportarTodoONada) {
  ASSERT_TRUE(guardados_.Guardar(QStringLiteral("YA"), QStringLiteral("TIENDA"), false));
  qint32 nuevos = -1;
  // Four serials go in and two are new: P1 and P2. "ya" is already kept in TIENDA under another
  // case, and the second P1 repeats the first.
  ASSERT_TRUE(guardados_.GuardarVarios({QStringLiteral("P1"), QStringLiteral("ya"), QStringLiteral("P2"),
                                        QStringLiteral("P1")},
                                       QStringLiteral("DEF"), &nuevos));
  EXPECT_EQ(nuevos, 2) << "kept ones, in any warehouse, and repeats are not kept twice";
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/DEF/P1", "E1/DEF/P2", "E1/TIENDA/YA"}));

  rechazar("INSERT", "SerialesGuardados");
  EXPECT_FALSE(guardados_.GuardarVarios({QStringLiteral("Q1"), QStringLiteral("Q2")}, QStringLiteral("DEF"), &nuevos));
  quitarRechazo();
  // The reason outlives the failed call, so it can still be read after other statements have run.
  EXPECT_FALSE(guardados_.Motivo().isEmpty());
  EXPECT_EQ(filas("SerialesGuardados"), (QStringList{"E1/DEF/P1", "E1/DEF/P2", "E1/TIENDA/YA"}));
  // A transaction left open by the failed import would swallow later writes, so the level must be
  // back to 0.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(SerialesGuardadosMotor, UnPasoQueFallaDejaLoGuardado) {
  for (const char* s : {"S1", "S2"}) ASSERT_TRUE(guardados_.Guardar(QString::fromLatin1(s), QStringLiteral("DEF"), false));
  sql(QStringLiteral("INSERT INTO SerialesGuardados2 (idEstacion, idDeposito, Serial) VALUES ('%1', 'DEF', 'VIEJO')")
          .arg(kEstacion));
  // Taken before any refusal; both halves of the test must end with exactly these rows.
  const QStringList guardadas = filas("SerialesGuardados");

  // The copy refused: the working copy stays as it was, nothing is handed over.
  rechazar("INSERT", "SerialesGuardados2");
  QStringList leidos;
  EXPECT_FALSE(guardados_.PrepararRestauracion(QStringLiteral("DEF"), leidos));
  quitarRechazo();
  EXPECT_TRUE(leidos.isEmpty());
  EXPECT_FALSE(guardados_.Motivo().isEmpty());
  // VIEJO survives although a successful prepare replaces it, so clearing the old copy and filling
  // the new one stand or fall together.
  EXPECT_EQ(filas("SerialesGuardados2"), QStringList{"E1/DEF/VIEJO"});
  EXPECT_EQ(filas("SerialesGuardados"), guardadas);

  // The confirmation refused: all are still kept.
  ASSERT_TRUE(guardados_.PrepararRestauracion(QStringLiteral("DEF"), leidos));
  rechazar("DELETE", "SerialesGuardados");
  // An empty list means the window took nothing, so both kept rows would have to go; that gives
  // the DELETE trigger rows to fire on.
  EXPECT_FALSE(guardados_.ConfirmarRestaurados(QStringLiteral("DEF"), {}));
  EXPECT_FALSE(guardados_.Descartar(QStringLiteral("DEF")));
  quitarRechazo();
  EXPECT_EQ(filas("SerialesGuardados"), guardadas);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// The texts come from static functions that need no database, so this is a plain TEST and runs
// once, not per engine.
TEST(SerialesGuardadosTextos, LoQueLaVentanaMuestra) {
  // The first number is the serials recovered, the second those read. Without a path the text
  // stops here; with one it goes on to name the file.
  EXPECT_EQ(SerialesGuardados::MensajeFinal(2, 3),
            QStringLiteral("Operación finalizada. Seriales recuperados: 2 de 3"));
  EXPECT_EQ(SerialesGuardados::MensajeFinal(0, 1, QStringLiteral("/home/u/Documentos/SerialesNoRecuperados.txt")),
            QStringLiteral("Operación finalizada. Seriales recuperados: 0 de 1\nLos seriales guardados que no se "
                           "pudieron ingresar en el chequeo están en el siguiente archivo: \n/home/u/Documentos/"
                           "SerialesNoRecuperados.txt"));
  EXPECT_EQ(SerialesGuardados::MensajeRecuperar(QStringLiteral("CAJA1")),
            QStringLiteral("Para recuperar los seriales guardados debe reiniciar la operación desde este mismo "
                           "equipo: CAJA1"));
}

// Without this line the TEST_P bodies above have no parameters to run with.
VELMORA_EN_CADA_MOTOR(SerialesGuardadosMotor);

}  // namespace
