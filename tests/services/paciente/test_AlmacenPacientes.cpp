// The patients store: a new row per kind with only its kind's columns, an
// existing key rewritten only when allowed (and then stamped), the same
// key under another customer a different patient, a refused write leaving
// nothing, and two stations saving one key at once: one row, one winner.
#include <gtest/gtest.h>

#include <QDateTime>
#include <atomic>

#include "PruebaPaciente.h"
#include "clinica/AlmacenPacientes.h"
#include "clinica/ClavePaciente.h"

namespace {

using R = AlmacenPacientes::Resultado;

class AlmacenPacientesPrueba : public PruebaPaciente {
 protected:
  R guardar(const char* cliente, const DatosPaciente& d, bool reescribir = false) {
    return AlmacenPacientes(estacion_).Guardar(QString::fromLatin1(cliente), ClavePaciente::Componer(d), d,
                                               reescribir, QStringLiteral("ana"), ahora_);
  }
  static DatosPaciente persona(const char* nombre, const char* id, QDate nacio, bool masculino) {
    DatosPaciente d;
    d.Nombre = QString::fromLatin1(nombre);
    d.Identificador = QString::fromLatin1(id);
    d.FechaNacimiento = nacio;
    d.Masculino = masculino;
    return d;
  }
  QStringList pacientes() {
    return filas(QStringLiteral("SELECT idCliente, idPaciente, Identificador, ") + fecha("FechaNacimiento") +
                 QStringLiteral(", Sexo, ModificadoPor, ") + fecha("ModificadoFecha") +
                 QStringLiteral(" FROM ClientesPacientes ORDER BY idCliente, idPaciente"));
  }
  // A date column the same on both engines.
  QString fecha(const char* c) {
    const QString n = QString::fromLatin1(c);
    return motor() == MotorPrueba::MariaDB ? QStringLiteral("DATE_FORMAT(%1, '%Y-%m-%d %H:%i')").arg(n)
                                           : QStringLiteral("strftime('%Y-%m-%d %H:%M', %1)").arg(n);
  }
  QDateTime ahora_ = QDateTime(QDate(2026, 12, 31), QTime(10, 15));
};

TEST_P(AlmacenPacientesPrueba, CadaTipoEscribeSusColumnas) {
  EXPECT_EQ(guardar("C1", persona("ana", "V-1", QDate(2001, 2, 3), false)), R::Agregado);
  DatosPaciente e;
  e.TipoActor = DatosPaciente::Equipo;
  e.TipoEquipo = QStringLiteral("TV");
  e.Modelo = QStringLiteral("x 200 b");
  EXPECT_EQ(guardar("C1", e), R::Agregado);
  DatosPaciente v;
  v.TipoActor = DatosPaciente::Vehiculo;
  v.Placas = QStringLiteral("ab 12");
  v.Anio = QStringLiteral("2020");
  EXPECT_EQ(guardar("C1", v), R::Agregado);
  // The same name under another customer is another patient.
  EXPECT_EQ(guardar("O'NEIL", persona("ANA", "", QDate(1990, 1, 1), true)), R::Agregado);
  EXPECT_EQ(pacientes(), (QStringList{QStringLiteral("C1|AB_12 2020  |NULL|NULL|NULL|NULL|NULL"),
                                      QStringLiteral("C1|ANA|V-1|2001-02-03 00:00|0|NULL|NULL"),
                                      QStringLiteral("C1|TV X 200 B |TV|NULL|NULL|NULL|NULL"),
                                      QStringLiteral("O'NEIL|ANA|NULL|1990-01-01 00:00|1|NULL|NULL")}));
  QStringList claves;
  ASSERT_TRUE(AlmacenPacientes(estacion_).Pacientes(QStringLiteral("C1"), claves));
  EXPECT_EQ(claves.size(), 3);
}

TEST_P(AlmacenPacientesPrueba, UnaClaveExistenteSeReescribeSoloSiSePermite) {
  ASSERT_EQ(guardar("C1", persona("ANA", "V-1", QDate(2001, 2, 3), false)), R::Agregado);
  const QStringList antes = pacientes();
  // Not allowed: nothing changes.
  EXPECT_EQ(guardar("C1", persona("ana", "V-9", QDate(1950, 5, 6), true)), R::YaExiste);
  EXPECT_EQ(pacientes(), antes);
  // Allowed: the identity, birth date and sex are rewritten and stamped.
  EXPECT_EQ(guardar("C1", persona("ana", "V-9", QDate(1950, 5, 6), true), true), R::Reescrito);
  EXPECT_EQ(pacientes(), QStringList{QStringLiteral("C1|ANA|V-9|1950-05-06 00:00|1|ANA|2026-12-31 10:15")});
}

TEST_P(AlmacenPacientesPrueba, UnaEscrituraRechazadaNoDejaNada) {
  hacerFallar("ClientesPacientes", "INSERT", "NEW.idPaciente = 'LUIS'");
  EXPECT_EQ(guardar("C1", persona("luis", "", QDate(2000, 1, 1), true)), R::Fallido);
  // A customer that does not exist is refused by its key.
  EXPECT_EQ(guardar("NADIE", persona("eva", "", QDate(2000, 1, 1), true)), R::Fallido);
  EXPECT_TRUE(pacientes().isEmpty());
}

// Two stations save one new key at once: the key decides; the loser is
// told the key exists and overwrites nothing.
TEST_P(AlmacenPacientesPrueba, DosEstacionesGuardanLaMismaClave) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    sql("DELETE FROM ClientesPacientes");
    std::atomic<int> agregados{0}, existentes{0}, otros{0};
    estacionesALaVez(2, [&](int i, clsDB& db) {
      DatosPaciente d = persona("pepe", i == 0 ? "V-1" : "V-2", QDate(2000, 1, 1), i == 0);
      const R r = AlmacenPacientes(db).Guardar(QStringLiteral("C1"), QStringLiteral("PEPE"), d, false,
                                              QStringLiteral("ana"), ahora_);
      (r == R::Agregado ? agregados : r == R::YaExiste ? existentes : otros)++;
    });
    EXPECT_EQ(agregados.load(), 1);
    EXPECT_EQ(existentes.load(), 1);
    EXPECT_EQ(otros.load(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes").toInt(), 1);
    EXPECT_TRUE(valor("SELECT ModificadoPor FROM ClientesPacientes").isNull());
  }
}

VELMORA_EN_CADA_MOTOR(AlmacenPacientesPrueba);

}  // namespace
