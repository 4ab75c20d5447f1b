/*
 * Prepares the database, the sessions and the scripted doubles on which the reception and
 * specialist tests run. SetUp fills the tables through the administrator's connection, opens two
 * station sessions, then lends the security double to the service registry and names db_ as the
 * application's connection. A test inserts visits with atencion() or enEspera(), runs the code
 * under test and reads the rows back as text with fila() or filas(). Both doubles log what they
 * were asked in a list called pedidos, so a test can check requests as well as results. TearDown
 * undoes the set-up in reverse order.
 */
#pragma once
// The clinic's queue on a fresh database of each engine made from the
// shipped scripts: two customers with patients, the staff members "DR1" and
// "DR2", activities and a user who holds the rights given. The code under
// test works through db_, opened as a workstation opens the database (on
// MariaDB under the daily login the program creates); a second station
// works through otra_; the test's own set-up and checks use the
// administrator's connection db().
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clinica/ColaAtenciones.h"
#include "clinica/EntornoAtencion.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"

class SeguridadAtencion : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos{26166, 26196};
  QStringList pedidos;
  QString vendedor;
  // The request is logged before it is answered, so refused rights show up in pedidos too. Apart
  // from the number, the arguments are ignored and the output string is left as the caller had it.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << QString::number(permiso);
    return permisos.contains(permiso);
  }
  QString VendedorAsignado() const override { return vendedor; }
  // Has to match the 'DEF' that enEspera() writes as the visit's company, or the two would speak
  // of different companies.
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("PRINCIPAL"); }
};

// The reception's dialogs, scripted: each answers what the test set and
// records that it was asked.
class EntornoGuionado : public EntornoAtencion {
 public:
  EntornoGuionado() : EntornoAtencion(std::make_shared<EntornoClinicaServicios>()) {}
  QStringList pedidos;
  // Picks which of the two prepared results is copied out. A history that was not accepted can
  // therefore still hand something back to the caller.
  bool historiaAceptada = true;
  RetornoHistorial historia;
  // What the history took when the user did not accept it.
  RetornoHistorial historiaNoAceptada;
  QString cliente = QStringLiteral("CLI1"), paciente = QStringLiteral("PAC1");
  QString actividad = QStringLiteral("CONS");
  bool actividadElegida = true;  // false: the user cancelled the pick list
  // Empty by default, which makes ElegirCitaHoy answer as if nothing had been picked.
  QString cita;
  UbicacionAtencion ubicacion{QString(), QString(), QStringLiteral("DR1")};
  bool ubicacionElegida = true;
  qint32 opcion = 0;
  // The staff member each call of the history was given for the visit.
  QStringList especialistas;

  // A read-only call with billing buttons for the first patient logs "historia CLI1/PAC1 lectura
  // facturar"; without the two flags it logs "historia CLI1/PAC1". The result is written whether
  // or not the history is accepted.
  bool MostrarHistorialServicios(const PeticionHistorial& p, RetornoHistorial& r, QObject*) override {
    especialistas << p.idPersonal;
    pedidos << QStringLiteral("historia %1/%2%3%4")
                   .arg(p.idCliente, p.idPaciente, p.soloLectura ? QStringLiteral(" lectura") : QString(),
                        p.botonesFacturacion ? QStringLiteral(" facturar") : QString());
    r = historiaAceptada ? historia : historiaNoAceptada;
    return historiaAceptada;
  }
  // Overwrites both codes even when it then returns false, which happens as soon as one of the
  // scripted values is empty.
  bool ValidarClientePaciente(QString& c, QString& p, bool touch, QObject*) override {
    pedidos << (touch ? QStringLiteral("cliente touch") : QStringLiteral("cliente ficha"));
    c = cliente;
    p = paciente;
    return !c.isEmpty() && !p.isEmpty();
  }
  // Unlike ValidarClientePaciente, this keeps the customer it is given and fills in the patient
  // only if none was passed. Without a customer it fails.
  bool SeleccionarPaciente(QString& c, QString& p) override {
    pedidos << QStringLiteral("paciente");
    if (p.isEmpty()) p = paciente;
    return !c.isEmpty() && !p.isEmpty();
  }
  bool ElegirActividad(clsDB&, QString& id) override {
    pedidos << QStringLiteral("actividad");
    id = actividad;
    return actividadElegida;
  }
  bool ElegirCitaHoy(clsDB&, const QString&, QString& codigo, QObject*) override {
    pedidos << QStringLiteral("cita");
    codigo = cita;
    return !codigo.isEmpty();
  }
  // On a cancelled choice the caller's location stays untouched, whereas ElegirActividad writes
  // its output even when it reports a cancel.
  bool ElegirUbicacion(clsDB&, const DatosAtencion&, bool pedirPersonal, UbicacionAtencion& u) override {
    pedidos << (pedirPersonal ? QStringLiteral("ubicacion siempre") : QStringLiteral("ubicacion"));
    if (ubicacionElegida) u = ubicacion;
    return ubicacionElegida;
  }
  qint32 PromptOpciones(const QString& titulo, const QStringList&, qint32) override {
    pedidos << QStringLiteral("opciones ") + titulo;
    return opcion;
  }
  void AbrirCaja(QObject*) override { pedidos << QStringLiteral("caja"); }
};

class PruebaAtencion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp returns from that method only. Without this check
    // the inserts below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The patients' tables come with the patient card; a database without
    // them gets the columns the queue reads.
    sql(QStringLiteral("CREATE TABLE IF NOT EXISTS ClientesPacientes (idCliente VARCHAR(20) NOT NULL, idPaciente "
                       "VARCHAR(20) NOT NULL, PRIMARY KEY (idCliente, idPaciente))"));
    sql(QStringLiteral("CREATE TABLE IF NOT EXISTS ServiciosHistorias (CodigoHistoria INTEGER, idHistoria INTEGER, "
                       "idCliente VARCHAR(20), idPaciente VARCHAR(20), Activa SMALLINT)"));
    for (const char* c : {"CLI1", "CLI2"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                         "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                         "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'NOMBRE %1', 0, 0, 0, 0, 0, "
                         "'DEF', 'DEF', 'DEF', 'DEF', 0)")
              .arg(QLatin1String(c)));
    // PAC1 exists under both customers, so a patient is identified by the pair and not by the
    // patient code alone.
    for (const char* p : {"CLI1|PAC1", "CLI1|PAC2", "CLI2|PAC1"}) {
      const QStringList k = QString::fromLatin1(p).split(u'|');
      sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('%1', '%2')").arg(k[0], k[1]));
    }
    // The same patient has two histories of which only the second, 701, is active, so code that
    // ignores the flag can pick up 700.
    sql("INSERT INTO ServiciosHistorias (CodigoHistoria, idHistoria, idCliente, idPaciente, Activa) VALUES "
        "(1, 700, 'CLI1', 'PAC1', 0), (2, 701, 'CLI1', 'PAC1', 1)");
    sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Servicio) VALUES ('DR1', 'DRA. RUIZ', 1)");
    sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Servicio) VALUES ('DR2', 'DR. PAZ', 1)");
    sql("INSERT INTO tlvActividades (idActividad, Descripcion, PrepagarNivel, MRU) VALUES ('CONS', 'Consulta', 0, 0), "
        "('PRE', 'Prepagada', 1, 5)");
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("atencion"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
    QSqlDatabase segunda;
    QString nombre;
    ASSERT_TRUE(estacion_.Conectar(segunda, nombre, error)) << error.toStdString();
    otra_.Conexion(segunda);
    // The registry is given the address of a fixture member, so TearDown has to retire it before
    // the fixture is destroyed.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  // GoogleTest calls this even when SetUp stopped early, so these steps also run when the sessions
  // were never opened or the service never lent.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    // Both clsDB objects drop their handles before estacion_ closes: Qt expects no QSqlDatabase
    // copy to be in use when a connection is removed.
    otra_.Conexion(QSqlDatabase());
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // An attention written directly: the columns given over the defaults.
  qint32 atencion(const QString& columnas, const QString& valores) {
    // The texts are spliced into the SQL, so values need their own quotes and must follow the
    // order of the columns. For example, "idCompania, Posicion" with "'DEF', 1" gives (idCliente,
    // idPaciente, idCompania, Posicion) VALUES ('CLI1', 'PAC1', 'DEF', 1).
    sql(QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente%1) VALUES ('CLI1', 'PAC1'%2)")
            .arg(columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    return valor(QStringLiteral("SELECT MAX(idAtencion) FROM AtencionClientePaciente")).toInt();
  }
  // Both extras must begin with a comma, since they are appended directly to the fixed columns and
  // values, as in ", Posicion" with ", 1".
  qint32 enEspera(const char* extra = "", const char* valores = "") {
    return atencion(QStringLiteral("idCompania, FechaHoraEspera") + QString::fromUtf8(extra),
                    QStringLiteral("'DEF', '2026-12-31 09:05:00'") + QString::fromUtf8(valores));
  }
  QString fila(qint32 id, const char* columnas) {
    return filas(QStringLiteral("SELECT %1 FROM AtencionClientePaciente WHERE idAtencion = %2")
                     .arg(QLatin1String(columnas))
                     .arg(id))
        .value(0, QStringLiteral("(ninguna)"));
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // A failed ASSERT leaves this method but not its caller; it marks the test as failed and the
  // caller's next line still runs.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and an empty result both give an invalid QVariant, which toInt() turns into 0.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // Joins the columns of a row with '|' and writes NULL as a word, so a null column can be told
  // from an empty text. A failed query yields a single row starting with "error: ", which puts the
  // driver's message into the failed comparison.
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(consulta)) return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i)
        c << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }

  EstacionDiaria estacion_;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadAtencion seguridad_;
  clsDB otra_;
};
