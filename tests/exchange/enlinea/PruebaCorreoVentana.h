/*
 * Drives the e-mail window's widgets by object name while its data goes through a station
 * connection separate from the test's own. SetUp opens that station, hands it to the clsDB the
 * window works on and lends the scripted security and company services, and TearDown undoes this
 * in reverse of need. The helpers sql, valor and variable use the test's connection, so they see
 * what the station really stored. Account settings are written through the station's own
 * Set_Variable.
 */
#pragma once
// The e-mail window on a fresh database of each engine made from the
// shipped scripts, used through a station of its own (the program's daily
// login on MariaDB, another connection to the file on SQLite), with the
// session's company, the options window's saving right and the message
// boxes scripted by the test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "enlinea/ui/frmEnvioEmail.h"

class SeguridadCorreoDePrueba : public ServiciosSeguridad {
 public:
  bool permitido = true;
  int preguntas = 0;
  // Calls are counted even when refused, so a test can tell a denied permission from one that was
  // not asked for. A permission other than the window's own is refused whatever the flag says.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    ++preguntas;
    return permiso == frmEnvioEmail::kPermisoConfigurar && permitido;
  }
};

class CompaniaCorreoDePrueba : public ServiciosCompania {
 public:
  // Public and returned by value at each call, so a test can change the company's data between two
  // uses.
  typeDatosCompania datos;
  typeDatosCompania DatosCompania() const override { return datos; }
};

class PruebaCorreoVentana : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // An assertion or skip in the base SetUp only leaves that function, so the state is checked
    // here before a database that may be absent is used.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("correo"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    compania_.datos.Descripcion = QStringLiteral("Hielos & Cía");
    compania_.datos.Direccion = QStringLiteral("Av. Bolívar 12");
    compania_.datos.Telefonos = QStringLiteral("0212-5551234");
    // The registry is given pointers to members of this fixture, so TearDown must withdraw them
    // before the members go.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosCompania>();
    // The clsDB lets go of its connection before the station closes it, as Qt wants no handle left
    // on a connection being removed.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // An invalid QVariant comes back both when the query fails and when it finds no row.
  QVariant valor(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
  }
  // A variable of Valores as "texto|largo", or "ausente".
  QString variable(const QString& id) {
    // A stored text "x" with number 0 reads as "x|0"; a failed query also reads as "ausente".
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT ValorTexto, ValorLargo FROM Valores WHERE idVariable = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return QStringLiteral("ausente");
    return q.value(0).toString() + u'|' + q.value(1).toString();
  }
  // The second argument picks the kind: 0 here with the text filled, 1 in variableNumero with the
  // number filled.
  void variableTexto(const QString& id, const QString& v) { ASSERT_TRUE(estacion_.Set_Variable(id, 0, v, 0)); }
  void variableNumero(const QString& id, qint32 v) { ASSERT_TRUE(estacion_.Set_Variable(id, 1, QString(), v)); }
  // A plain account on the loopback stand-in, without a login.
  void cuentaLocal(qint32 puerto) {
    variableNumero(QStringLiteral("EEMPLAT"), 4);
    variableTexto(QStringLiteral("EEMLDIR"), QStringLiteral("tienda@ejemplo.com"));
    variableTexto(QStringLiteral("EEMLSRV"), QStringLiteral("127.0.0.1"));
    variableNumero(QStringLiteral("EEMLPRT"), puerto);
    variableTexto(QStringLiteral("EEMLUSU"), QString());
    variableTexto(QStringLiteral("EEMLCL"), QString());
    variableNumero(QStringLiteral("EEMLSSL"), 0);
  }
  // The next write of that variable fails, as a lost link would make it.
  void fallarAlEscribir(const QString& id) {
    // The store may insert the variable or update it, so both actions get a trigger. Their names
    // hold only the action, which leaves room for one failing variable per database; a second call
    // would clash on the name.
    for (const char* accion : {"INSERT", "UPDATE"}) {
      const QString a = QString::fromLatin1(accion);
      if (motor() == MotorPrueba::SQLite)
        sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE %1 ON Valores WHEN NEW.idVariable = '%2' BEGIN SELECT "
                           "RAISE(ABORT, 'falla'); END")
                .arg(a, id));
      else
        sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE %1 ON Valores FOR EACH ROW BEGIN IF NEW.idVariable = "
                           "'%2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
                .arg(a, id));
    }
  }

  template <class T>
  static T* hijo(QWidget& w, const char* nombre) {
    T* c = w.findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
  }
  static void pulsar(QWidget& w, const char* boton) { hijo<QPushButton>(w, boton)->click(); }
  static void elegirPlataforma(QWidget& w, int codigo) {
    auto* c = hijo<QComboBox>(w, "cmbPlataformaEmail");
    // The code is looked up in the item data, not by position. An unknown code gives -1, which
    // leaves the combo with nothing selected.
    c->setCurrentIndex(c->findData(codigo));
  }

  // Members are destroyed from last to first, so the clsDB goes before the station object it was
  // connected through.
  EstacionDiaria diaria_;
  clsDB estacion_;
  SeguridadCorreoDePrueba seguridad_;
  CompaniaCorreoDePrueba compania_;
  MensajesGuionados mensajes_;
};
