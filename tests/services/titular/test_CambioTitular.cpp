// The titular change: the patient row goes to the new customer with its
// histories and its waiting attention in one transaction, orders and sales
// stay with the customer they were recorded with; every refusal and a
// failed statement leave all as it was; a second station that saw the old
// titular changes nothing.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "PruebaTitular.h"
#include "clinica/CambioTitular.h"
#include "clsDB.h"

namespace {

// An empty subclass gives these TEST_P cases a suite name of their own, which the macro at the end
// of the file takes; data and helpers come from the base fixtures.
class Titular : public PruebaTitular {};

TEST_P(Titular, MueveAlPacienteConSusHistoriasYSuAtencionEnEspera) {
  // Written before the waiting one because estado() sorts by idAtencion and the expected text puts
  // this attention first. Being finished, it must neither block the change nor follow the patient.
  const qint32 cerrada = atencion("idCompania, Posicion, Finiquitado", "'DEF', 2, 1");
  const qint32 id = enEspera();
  // An open appointment of the patient and one already settled.
  sql("INSERT INTO tlvCitas (idCliente, idPaciente, CitaFiniquitada) VALUES ('CLI1', 'PAC1', 0), ('CLI1', 'PAC1', 1), "
      "('CLI1', 'PAC2', 0)");
  CambioTitular c(db_, QStringLiteral("DEF"));
  CambioTitular::Informe i;
  // The code typed in another case is written as the customers' table keeps it.
  ASSERT_EQ(c.Cambiar(id, QStringLiteral("CLI1"), QStringLiteral("cli3"), &i), CambioTitular::Resultado::Hecho);
  EXPECT_EQ(i.titularNuevo, QStringLiteral("CLI3"));
  EXPECT_EQ(i.titularAnterior, QStringLiteral("CLI1"));
  // Both rows of ServiciosHistorias count as moved but just one of the two attentions, since the
  // finished one keeps CLI1.
  EXPECT_EQ(i.historias, 2);
  EXPECT_EQ(i.atenciones, 1);
  // A patient is known by customer and code together: CLI2 has a PAC1 of its own, and that row
  // must stay while CLI1's PAC1 becomes CLI3's. Comparing the whole text also catches rows moved
  // by a condition on idPaciente alone.
  EXPECT_EQ(estado(), QStringLiteral("pacientes CLI1|PAC2 CLI2|PAC1 CLI3|PAC1\n"
                                     "historias 1|CLI3|PAC1 2|CLI3|PAC1\n"
                                     "atenciones %1|CLI1|PAC1 %2|CLI3|PAC1\n"
                                     "ordenes CLI1|PAC1\n"
                                     "ventas CLI1")
                          .arg(cerrada)
                          .arg(id))
      << estado().toStdString();
  // The open appointment follows the patient; the settled one stays.
  EXPECT_EQ(filas("SELECT idCliente, idPaciente, CitaFiniquitada FROM tlvCitas ORDER BY idCita"),
            (QStringList{"CLI3|PAC1|0", "CLI1|PAC1|1", "CLI1|PAC2|0"}));
  EXPECT_EQ(CambioTitular::Mensaje(CambioTitular::Resultado::Hecho, i, QStringLiteral("Paciente")),
            QStringLiteral("Cambio de titular realizado con éxito"));
}

// One refused change: how the data is prepared, who is asked for as new titular, and the result
// and text expected. The column and value fragments start with a comma because they extend a list
// that already has entries.
struct Rechazo {
  const char* nombre;
  const char* preparar;  // run before the change; may be empty
  const char* columnas;  // of the waiting attention written
  const char* valores;
  const char* nuevo;
  CambioTitular::Resultado esperado;
  // Empty when the refusal has no text, as for the same titular.
  const char* mensaje;
};

// The row that drops ServiciosHistorias has to stay last, since the rows share one database and
// nothing recreates the table. In the second row 'cli3' is typed and 'pac1' stored, yet the
// message says CLI3 and PAC1: the customer as its table keeps it and the patient being moved.
const Rechazo kRechazos[] = {
    {"ElNuevoTitularYaTieneEsaClave", "", "", "", "CLI2", CambioTitular::Resultado::YaTienePaciente,
     "El cliente CLI2 ya tiene un(a) Paciente asignado(a) con el nombre PAC1"},
    {"LaClaveSeComparaSinMayusculas", "INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI3', 'pac1')",
     "", "", "cli3", CambioTitular::Resultado::YaTienePaciente,
     "El cliente CLI3 ya tiene un(a) Paciente asignado(a) con el nombre PAC1"},
    {"ElClienteNoExiste", "", "", "", "NOHAY", CambioTitular::Resultado::ClienteNoExiste, "El cliente NOHAY no existe"},
    {"ElMismoTitularEnOtrasMayusculas", "", "", "", "cli1", CambioTitular::Resultado::MismoTitular, ""},
    {"LaAtencionYaNoEstaEnEspera", "", ", Posicion", ", 1", "CLI3", CambioTitular::Resultado::NoEnEspera,
     "Sólo se puede cambiar de titular a quien está en la sala de espera"},
    {"LaAtencionYaSeCerro", "", ", Activo", ", 0", "CLI3", CambioTitular::Resultado::Caduco,
     "Este renglón está caduco, se refrescará el listado"},
    {"LaAtencionEsDeOtraCompania", "UPDATE AtencionClientePaciente SET idCompania = 'OTRA'", "", "", "CLI3",
     CambioTitular::Resultado::Caduco, "Este renglón está caduco, se refrescará el listado"},
    {"OtraAtencionAbiertaEnElArea",
     "INSERT INTO AtencionClientePaciente (idCliente, idPaciente, idCompania, Posicion) VALUES ('CLI1', 'PAC1', "
     "'DEF', 1)",
     "", "", "CLI3", CambioTitular::Resultado::EnAtencion,
     "El (la) Paciente PAC1 tiene otra atención abierta fuera de la sala de espera; no se puede cambiar de titular"},
    {"FallaAlMoverLasHistorias", "DROP TABLE ServiciosHistorias", "", "", "CLI3", CambioTitular::Resultado::Fallido,
     "No se pudo realizar cambio de titular"},
};

TEST_P(Titular, LosRechazosNoTocanNada) {
  for (const Rechazo& r : kRechazos) {
    SCOPED_TRACE(r.nombre);
    // Clears what the previous row left. Without it the 'pac1' given to CLI3 by the second row
    // would still be there for the later rows that also ask for CLI3.
    sql("DELETE FROM AtencionClientePaciente");
    sql("DELETE FROM ClientesPacientes WHERE idCliente = 'CLI3'");
    const qint32 id = enEspera(r.columnas, r.valores);
    // Runs after the waiting attention exists, because the row for another company updates that
    // very attention.
    if (*r.preparar) sql(r.preparar);
    // Taken after the preparation, so a difference further down can come from Cambiar alone.
    const QString antes = estado();
    CambioTitular c(db_, QStringLiteral("DEF"));
    CambioTitular::Informe i;
    EXPECT_EQ(c.Cambiar(id, QStringLiteral("CLI1"), QString::fromUtf8(r.nuevo), &i), r.esperado);
    // When the histories table is gone, the other lines of the text still show that the patient
    // row did not stay with CLI3 after the failed statement.
    EXPECT_EQ(estado(), antes);
    // Mensaje gets no customer or patient code except through the report, so a refused Cambiar
    // must also fill it with the names its text needs, such as CLI2 and PAC1.
    EXPECT_EQ(CambioTitular::Mensaje(r.esperado, i, QStringLiteral("Paciente")), QString::fromUtf8(r.mensaje));
  }
}

TEST_P(Titular, LaSegundaEstacionQueVioAlTitularAnteriorNoCambiaNada) {
  const qint32 id = enEspera();
  sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
      "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
      "FacturarPuertoLibre) VALUES ('CLI4', 1, 'NOMBRE CLI4', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
  CambioTitular primera(db_, QStringLiteral("DEF"));
  // The same company through a second clsDB, so the two changes do not share a connection object.
  CambioTitular segunda(otra_, QStringLiteral("DEF"));
  // Both stations showed the patient under CLI1; the first one moves it.
  ASSERT_EQ(primera.Cambiar(id, QStringLiteral("CLI1"), QStringLiteral("CLI3")), CambioTitular::Resultado::Hecho);
  const QString despues = estado();
  // CLI4 exists and has no PAC1, so the one thing wrong with this request is the old titular CLI1
  // it still carries.
  EXPECT_EQ(segunda.Cambiar(id, QStringLiteral("CLI1"), QStringLiteral("CLI4")), CambioTitular::Resultado::Caduco);
  EXPECT_EQ(estado(), despues);
  EXPECT_EQ(fila(id, "idCliente"), QStringLiteral("CLI3"));
  // The patient row moved by another way (no attention followed) is found gone.
  sql("UPDATE ClientesPacientes SET idCliente = 'CLI4' WHERE idCliente = 'CLI3' AND idPaciente = 'PAC1'");
  const QString antes = estado();
  // Here the attention does say CLI3, as the caller believes, but the patient row is under CLI4.
  // Matching the attention alone is therefore not enough. CLI1 no longer has a PAC1, so the
  // refusal cannot be for a code already taken.
  EXPECT_EQ(segunda.Cambiar(id, QStringLiteral("CLI3"), QStringLiteral("CLI1")), CambioTitular::Resultado::Caduco);
  EXPECT_EQ(estado(), antes);
}

// Two threads with their own connections ask for different new titulars at the same moment; three
// rounds give the race more chances to show a mixed result.
TEST_P(Titular, DosEstacionesALaVezSoloUnaMueveYTodoQuedaJunto) {
  sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
      "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
      "FacturarPuertoLibre) VALUES ('CLI4', 1, 'NOMBRE CLI4', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql("DELETE FROM AtencionClientePaciente");
    // Either customer may have won the previous round, so both are named. The customer filter
    // keeps CLI2's own PAC1 out of the reset.
    sql("UPDATE ClientesPacientes SET idCliente = 'CLI1' WHERE idPaciente = 'PAC1' AND idCliente IN ('CLI3', 'CLI4')");
    sql("UPDATE ServiciosHistorias SET idCliente = 'CLI1'");
    const qint32 id = enEspera();
    const QString destinos[2] = {QStringLiteral("CLI3"), QStringLiteral("CLI4")};
    // Starts as failed so that a thread that cannot connect counts as not having moved the
    // patient.
    CambioTitular::Resultado r[2] = {CambioTitular::Resultado::Fallido, CambioTitular::Resultado::Fallido};
    std::barrier juntos(2);
    std::thread hilos[2];
    // The index is captured by value because the loop goes on changing it while the threads run;
    // each thread writes only its own slot of r.
    for (int i = 0; i < 2; ++i)
      hilos[i] = std::thread([&, i] {
        QString nombre, error;
        {
          // Qt allows a connection to be used only in the thread that created it, so each thread
          // opens its own.
          QSqlDatabase q;
          if (!estacion_.Conectar(q, nombre, error)) {
            // Leaves the barrier for good; otherwise the other thread would wait forever for a
            // partner that has returned.
            juntos.arrive_and_drop();
            return;
          }
          clsDB db;
          db.Conexion(q);
          juntos.arrive_and_wait();
          r[i] = CambioTitular(db, QStringLiteral("DEF")).Cambiar(id, QStringLiteral("CLI1"), destinos[i]);
          // The connection is let go in order: clsDB is given an empty one, q is closed, and the
          // block ends q before removeDatabase, which Qt expects to be called with no handle left.
          // The name lives outside the block for that reason.
          db.Conexion(QSqlDatabase());
          q.close();
        }
        QSqlDatabase::removeDatabase(nombre);
      });
    for (std::thread& h : hilos) h.join();
    const int hechos = int(r[0] == CambioTitular::Resultado::Hecho) + int(r[1] == CambioTitular::Resultado::Hecho);
    ASSERT_EQ(hechos, 1) << int(r[0]) << " / " << int(r[1]);
    const int gano = r[0] == CambioTitular::Resultado::Hecho ? 0 : 1;
    // The loser's exact result is left open, as it depends on how far each station got before the
    // other finished.
    EXPECT_NE(r[1 - gano], CambioTitular::Resultado::Hecho);
    const QString nuevo = destinos[gano];
    // The patient, its histories and its attention all under the winner.
    EXPECT_EQ(filas(QStringLiteral("SELECT idCliente FROM ClientesPacientes WHERE idPaciente = 'PAC1' ORDER BY idCliente")),
              (QStringList{QStringLiteral("CLI2"), nuevo}));
    // DISTINCT gives a single row only if the histories moved together; a split between customers
    // would give two.
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT idCliente FROM ServiciosHistorias")), QStringList{nuevo});
    EXPECT_EQ(fila(id, "idCliente"), nuevo);
  }
}

}  // namespace

// GoogleTest does not run TEST_P cases until their suite is instantiated, which is done here.
VELMORA_EN_CADA_MOTOR(Titular);
