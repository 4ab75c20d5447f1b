#pragma once
// The clinic tests' database: a natural-person customer with a tax id, a
// company customer and a customer of a quote in its name; the stores run
// on another station under the daily login the program creates on MariaDB
// (rows only), on another connection to the file on SQLite.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionDiaria.h"
#include "IInfoFiscalCliente.h"
#include "MensajesGuionados.h"
#include "clinica/EntornoClinica.h"
#include "clsDB.h"

// A country whose identities are a letter and digits, shown with a dash.
class FiscalPrueba : public IInfoFiscalCliente {
 public:
  void ReconocerRif(const QString& v) override {
    const QString t = v.trimmed().toUpper();
    valido_ = t.size() > 1 && (t[0] == u'V' || t[0] == u'J');
    for (int i = 1; valido_ && i < t.size(); ++i) valido_ = t[i].isDigit();
    valor_ = valido_ ? t.left(1) + u'-' + t.mid(1) : QString();
  }
  bool EsValido() const override { return valido_; }
  QString ValorParaReportes() const override { return valor_; }

 private:
  bool valido_ = false;
  QString valor_;
};

class EntornoClinicaPrueba : public EntornoClinica {
 public:
  clsDB* db = nullptr;
  qint32 tipo = 0;
  bool cap = true;
  QString actor = QStringLiteral("Paciente");
  QDateTime ahora = QDateTime(QDate(2026, 12, 31), QTime(9, 30));

  clsDB* BaseDatos() override { return db; }
  QString ActorServicio() override { return actor + u':'; }
  QString ActorServicioSinDosPuntos() override { return actor; }
  qint32 SrvTipoActorServicio() override { return tipo; }
  bool CapHistoria() override { return cap; }
  QString Usuario() override { return QStringLiteral("ana"); }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString MascaraFecha() override { return QStringLiteral("dd-mmm-yy Hh:Nn"); }
  std::unique_ptr<IInfoFiscalCliente> InfoFiscal() override { return std::make_unique<FiscalPrueba>(); }
};

class PruebaPaciente : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, PersoneriaCliente) VALUES "
        "('C1', '  MARIA GIL DE LA FUENTE Y ALCAZAR SEGUNDA  ', 'V12345678', 0)");
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, PersoneriaCliente) VALUES "
        "('C2', 'TALLERES UNIDOS', 'J30000000', 1)");
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, PersoneriaCliente) VALUES "
        "('O''NEIL', 'PEDRO O''NEIL', NULL, 0)");
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("paciente"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    entorno_ = std::make_shared<EntornoClinicaPrueba>();
    entorno_->db = &estacion_;
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QStringList filas(const char* s) { return filas(QString::fromUtf8(s)); }
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Makes every INSERT or UPDATE (cuando) of the table fail where the
  // condition on NEW holds.
  void hacerFallar(const char* tabla, const char* cuando, const char* condicion) {
    const QString t = QString::fromLatin1(tabla), c = QString::fromLatin1(condicion);
    const QString nombre = QStringLiteral("falla_%1_%2").arg(t, QString::fromLatin1(cuando));
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW IF %4 THEN SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla'; END IF")
              .arg(nombre, QString::fromLatin1(cuando), t, c));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(nombre, QString::fromLatin1(cuando), t, c));
  }
  // A history row written directly.
  void historia(const char* numero, const char* cliente, const char* paciente, bool activa, const char* fecha) {
    sql(QStringLiteral("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Habilitada, Activa, "
                       "FechaCreacion) VALUES ('%1', '%2', '%3', 1, %4, '%5')")
            .arg(QString::fromLatin1(numero), QString::fromLatin1(cliente), QString::fromLatin1(paciente),
                 activa ? QStringLiteral("1") : QStringLiteral("0"), QString::fromLatin1(fecha)));
  }
  // `cuantas` stations at once, each on a thread and a connection of its
  // own under the station's login, station `i` running `trabajo(i, db)`.
  void estacionesALaVez(int cuantas, const std::function<void(int, clsDB&)>& trabajo) {
    EnHilosALaVez(cuantas, [&](int i) {
      const bool abierta = EnConexionPropia(
          [this](QSqlDatabase& c) {
            QString nombre, error;
            return diaria_.Conectar(c, nombre, error);
          },
          [&](clsDB& db) { trabajo(i, db); });
      EXPECT_TRUE(abierta) << "station " << i;
    });
  }
  // The open rows: number|customer|patient, by number.
  QStringList abiertas() {
    return filas("SELECT idHistoria, idCliente, idPaciente FROM ServiciosHistorias WHERE Activa = 1 ORDER BY "
                 "idHistoria, idCliente, idPaciente");
  }

  // The windows' remembered layouts go to a folder of the test's own.
  EntornoTemporal carpeta_;
  MensajesGuionados mensajes_;
  clsDB estacion_;
  EstacionDiaria diaria_;
  std::shared_ptr<EntornoClinicaPrueba> entorno_;
};
