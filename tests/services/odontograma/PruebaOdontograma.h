#pragma once
// The dental chart on a fresh database of each engine made from the shipped
// scripts: the customer "CLI1" with the patients "PAC1" and "PAC2" and a
// catalogue of states (a face state with a border, one without, and two
// whole-piece states, one with a path of its own). The code under test
// works through db_, opened as a workstation opens the database (on
// MariaDB under the daily login the program creates); the set-up and the
// checks use the administrator's connection db().
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <set>
#include <tuple>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "clinica/AlmacenOdontograma.h"

class PruebaOdontograma : public PruebaConEsquema {
 protected:
  static constexpr const char* kTrazoCorona = "F1 M 3,3 L 31,3 L 31,31 L 3,31 Z";

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('CLI1', 1, 'NOMBRE', 0, 0, 0, 0, 0, "
                       "'DEF', 'DEF', 'DEF', 'DEF', 0)"));
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', 'PAC1')"));
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', 'PAC2')"));
    sql(QStringLiteral("INSERT INTO tlvOdontogramaEstado (idEstado, Color, Borde, Trazo, PiezaCompleta, Sistema, MRU) "
                       "VALUES ('Cariado', 'a52a2a', NULL, NULL, 0, 1, 5), ('Obturado', '0000cc', '000080', NULL, 0, 1, "
                       "3), ('Ausente', '808080', NULL, NULL, 1, 0, 9), ('Corona', 'daa520', NULL, '") +
        QLatin1String(kTrazoCorona) + QStringLiteral("', 1, 0, 1)"));
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("odontograma"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  qint64 cuenta(const QString& s) { return valor(s).toLongLong(); }

  // A version written directly at that date.
  void version(qint32 id, const QString& fecha, const QString& paciente = QStringLiteral("PAC1")) {
    sql(QStringLiteral("INSERT INTO tlvOdontograma (idOdontograma, idCliente, idPaciente, Fecha, RealizadoPor, "
                       "TieneImagen, ImagenComprimida) VALUES (") +
        QString::number(id) + QStringLiteral(", 'CLI1', '") + paciente + QStringLiteral("', '") + fecha +
        QStringLiteral("', 'ANA', 0, 0)"));
  }
  void pieza(qint32 id, int numero, int seccion, const QString& estado, const QString& anotacion = {}) {
    sql(QStringLiteral("INSERT INTO tlvOdontogramaPiezas (idOdontograma, idPieza, idSeccion, idEstado, TituloPieza, "
                       "Anotaciones) VALUES (") +
        QString::number(id) + u',' + QString::number(numero) + u',' + QString::number(seccion) +
        QStringLiteral(", '") + estado + QStringLiteral("', 'x', ") +
        (anotacion.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'") + anotacion + u'\'') + u')');
  }

  // The version's sections as (tooth, section, state, annotation).
  using Fila = std::tuple<int, int, QString, QString>;
  std::set<Fila> piezas(qint32 id) {
    std::set<Fila> r;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT idPieza, idSeccion, idEstado, Anotaciones FROM tlvOdontogramaPiezas WHERE "
                             "idOdontograma = ?"));
    q.addBindValue(id);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next()) r.insert({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString()});
    return r;
  }

  // Makes every insert of a section with state "FALLA" fail.
  void fallarConEstado() {
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER tr_falla_pieza BEFORE INSERT ON tlvOdontogramaPiezas FOR EACH ROW BEGIN IF "
                         "NEW.idEstado = 'FALLA' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; "
                         "END"));
    else
      sql(QStringLiteral("CREATE TRIGGER tr_falla_pieza BEFORE INSERT ON tlvOdontogramaPiezas WHEN NEW.idEstado = "
                         "'FALLA' BEGIN SELECT RAISE(ABORT, 'falla'); END"));
  }

  static AlmacenOdontograma::DatosGuardado datos(std::vector<PiezaMarcada> p,
                                                 const QString& paciente = QStringLiteral("PAC1")) {
    AlmacenOdontograma::DatosGuardado d;
    d.idCliente = QStringLiteral("CLI1");
    d.idPaciente = paciente;
    d.usuario = QStringLiteral("luis");
    d.ahora = QDateTime(QDate(2026, 6, 1), QTime(9, 30));
    d.imagen = QByteArray("\xff\xd8\xff\xe0 jpeg", 10);
    d.piezas = std::move(p);
    return d;
  }

  EstacionDiaria estacion_;
};
