/*
 * Builds the starting state of the clinical history tests and the tools they use to fill and
 * inspect it. SetUp lets the base fixture prepare the engine, inserts the customers and patients,
 * opens the workstation connection through diaria_ and hands it to entorno_, the double of the
 * program's environment. The tests then run their code on estacion_ and compare the result with
 * what db() reads. TearDown lets go of the workstation connection before the base fixture takes
 * the rest away, so that order has to be kept.
 */
#pragma once
// The clinical history's database on each engine, made from the shipped
// scripts: a customer with two patients, and a third patient of another
// customer. The code under test works through estacion_, opened as a
// workstation opens the database (on MariaDB under the daily login the
// program creates); the test's own set-up and checks use the
// administrator's connection db().
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clinica/EntornoHistorialClinico.h"
#include "clsDB.h"

// Answers the environment's questions from public fields, which a test changes before the call it
// wants to influence.
class EntornoHistorialPrueba : public EntornoHistorialClinico {
 public:
  // Not owned: null until SetUp points it at the fixture's estacion_.
  clsDB* db = nullptr;
  QString usuario = QStringLiteral("ana");
  // Whole seconds, so a time read back from the database can be compared for equality.
  QDateTime ahora = QDateTime(QDate(2026, 12, 31), QTime(9, 30, 15));
  qint64 limite = 20 * 1024 * 1024;
  QStringList abiertos;
  bool abrir = true;

  clsDB* BaseDatos() override { return db; }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QString Usuario() override { return usuario; }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString MascaraFechaCorta() override { return QStringLiteral("dd-mm-yyyy"); }
  qint64 TamanoMaximoAdjunto(clsDB&) override { return limite; }
  // The path is recorded, not launched, and it is recorded even when abrir is false and the call
  // reports failure.
  bool AbrirEnEscritorio(const QString& ruta) override {
    abiertos << ruta;
    return abrir;
  }
};

class PruebaHistorialClinico : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base only returns from the base's SetUp; without this check
    // the inserts would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'MARIA GIL')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'PEDRO PAZ')");
    // ANA GIL exists under both C1 and C2, so a query that forgets idCliente returns a row too
    // many.
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA GIL'), ('C1', 'LUIS GIL'), "
        "('C2', 'ANA GIL')");
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("historialclinico"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    entorno_ = std::make_shared<EntornoHistorialPrueba>();
    entorno_->db = &estacion_;
    ASSERT_TRUE(carpeta_.isValid());
  }
  // GoogleTest runs this even after SetUp fails, when entorno_ may still be null, so entorno_ is
  // not used here.
  void TearDown() override {
    // QSqlDatabase copies share one connection, so estacion_ gives up its own before diaria_
    // closes it.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    // ASSERT_TRUE returns from this helper only: the test is marked as failed, but its caller goes
    // on.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A row written as another program would write it, values bound.
  qint32 archivoDirecto(const QString& cliente, const QString& paciente, const QString& nombre,
                        const QByteArray& bytes, const QString& titulo = QStringLiteral("Fotografia")) {
    // Goes round AgregarArchivo, so none of its checks on name, title, type or size apply to the
    // row.
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, "
                             "Extension, Contenido) VALUES (?, ?, ?, ?, ?, ?)"));
    // "informe.pdf" gives p = 7 and the extension "pdf"; a name with no dot gives -1 and a null
    // string.
    const qsizetype p = nombre.lastIndexOf(u'.');
    for (const QVariant& v : QVariantList{cliente, paciente, titulo, nombre,
                                          p < 0 ? QString() : nombre.mid(p + 1).toLower(), bytes})
      q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // The newest row has the highest number; if the insert failed on an empty table, MAX is NULL
    // and this returns 0.
    return valor("SELECT MAX(idArchivo) FROM ClientesPacientesArchivos").toInt();
  }
  QVariant valor(const char* s) {
    QSqlQuery q(db());
    // A failed query and an empty result both give an invalid QVariant, which toInt() turns into
    // 0.
    if (!q.exec(QString::fromUtf8(s)) || !q.next()) return {};
    return q.value(0);
  }
  QStringList filas(const char* consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(consulta))) << consulta << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      // SQL NULL is written out as NULL to tell it from an empty string: C1 and a null title
      // become "C1|NULL".
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Makes every INSERT into the table fail.
  void hacerFallarInsercion(const char* tabla) {
    // The trigger blocks only inserts, so the test can still count the rows afterwards.
    const QString t = QString::fromLatin1(tabla);
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE INSERT ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla'")
              .arg(t));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'falla'); END").arg(t));
  }

  // Really encoded by Qt, so the bytes carry the signature that the content check compares with
  // the extension.
  static QByteArray jpeg(int ancho = 40, int alto = 30) {
    QImage i(ancho, alto, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "JPEG");
    return b;
  }
  static QByteArray png() {
    QImage i(10, 10, QImage::Format_RGB32);
    i.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
  }
  static QByteArray pdf() { return QByteArrayLiteral("%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n"); }
  // A file on disk in the test's folder; its full path.
  QString enDisco(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta_.path() + u'/' + nombre;
    // An existing file of that name is replaced; the destructor closes f, so the bytes are on disk
    // when the path is returned.
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(bytes);
    return ruta;
  }

  EntornoTemporal entornoTemporal_;
  MensajesGuionados mensajes_;
  QTemporaryDir carpeta_;
  clsDB estacion_;
  EstacionDiaria diaria_;
  // Declared after estacion_, so the fixture drops its reference before the clsDB that db points
  // to is destroyed.
  std::shared_ptr<EntornoHistorialPrueba> entorno_;
};
