#pragma once
// The processes that move rows between this database and another, or re-key
// this one: a fresh database of each engine made from the shipped scripts,
// the code under test on the station's own connection (on MariaDB under a
// daily login the program creates), and a destination database of the same
// engine when a test asks for one. The session user is DEF unless a test
// says otherwise; rights are those the test grants.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "sincronizacion/IProgresoProceso.h"

// The log as the window would show it, with scripted answers.
class ProgresoDePrueba : public IProgresoProceso {
 public:
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override {
    if (nuevaLinea || lineas.isEmpty())
      lineas << texto;
    else
      lineas.last() += texto;
  }
  bool LogOK(bool ok) override {
    if (lineas.isEmpty()) lineas << QString();
    lineas.last() += ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR");
    return ok;
  }
  void IniciarProgreso(qint32, bool) override {}
  void AvanzarProgreso(qint32, bool) override {}
  void TituloProceso(const QString& t) override { titulo = t; }
  int Preguntar(const QString& texto, int, const QString&) override {
    preguntas << texto;
    if (alPreguntar) alPreguntar();
    if (respuestas.isEmpty()) return 1;
    return respuestas.takeFirst();
  }
  qint32 ElegirOpcion(const QString&, const QStringList& o, qint32, qint32) override {
    opciones = o;
    if (alPreguntar) alPreguntar();
    return opcion;
  }
  QString Texto() const override { return lineas.join(u'\n'); }
  void SolicitarTraza() override {}

  QStringList lineas;
  QString titulo;
  QStringList preguntas;
  QStringList opciones;
  QList<int> respuestas;
  qint32 opcion = 0;
  // Runs at every question (the tests check no transaction is open).
  std::function<void()> alPreguntar;
};

// Rights granted by number; the session's company and branch.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* = nullptr) override {
    pedidos << permiso;
    return concedidos.contains(permiso);
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime::currentDateTime(); }
  QString CodigoCompania() const override { return compania; }
  QString SedeCompania() const override { return sede; }
  QSet<qint32> concedidos;
  QList<qint32> pedidos;
  QString compania = QStringLiteral("DEF");
  QString sede = QStringLiteral("DEF");
};

// A statement with bound values on a connection; the test fails when it does.
inline void sqlEn(QSqlDatabase d, const QString& s, const QVariantList& p = {}) {
  QSqlQuery q(d);
  ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  for (const QVariant& v : p) q.addBindValue(v);
  ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
}

// Each row as its columns joined by "|"; Null as "<null>".
inline QStringList filasEn(QSqlDatabase d, const QString& s) {
  QStringList r;
  QSqlQuery q(d);
  EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  while (q.next()) {
    QStringList f;
    for (int i = 0; i < q.record().count(); ++i)
      f << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    r << f.join(u'|');
  }
  return r;
}

class PruebaTransferencias : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("sinc"), conexion_, error))
        << error.toStdString();
    local_.Conexion(conexion_);
    local_.ErroresSinMostrar(true);
    usuarioAnterior_ = UsuarioActual::nombre();
    UsuarioActual::establecer(QStringLiteral("DEF"));
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    UsuarioActual::establecer(usuarioAnterior_);
    destino_.Conexion(QSqlDatabase());
    conexionDestino_ = QSqlDatabase();
    if (baseDestino_) estacionDestino_.Cerrar(baseDestino_->db());
    baseDestino_.reset();
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // Another database of the same engine, made from the same scripts, on
  // its own daily login.
  void abrirDestino() {
    baseDestino_ = std::make_unique<BaseDePruebas>(motor());
    ASSERT_TRUE(baseDestino_->abrir()) << baseDestino_->error().toStdString();
    ASSERT_TRUE(crearEsquemaDePrueba(baseDestino_->db(), motor()));
    QString error;
    ASSERT_TRUE(estacionDestino_.Abrir(baseDestino_->db(), motor() == MotorPrueba::MariaDB, QStringLiteral("sincd"),
                                       conexionDestino_, error))
        << error.toStdString();
    destino_.Conexion(conexionDestino_);
    destino_.ErroresSinMostrar(true);
  }
  QSqlDatabase dbDestino() const { return baseDestino_->db(); }

  void sql(const QString& s, const QVariantList& p = {}) { sqlEn(db(), s, p); }
  QStringList filas(const QString& s) { return filasEn(db(), s); }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB local_;
  std::unique_ptr<BaseDePruebas> baseDestino_;
  EstacionDiaria estacionDestino_;
  QSqlDatabase conexionDestino_;
  clsDB destino_;
  SeguridadDePrueba seguridad_;
  QString usuarioAnterior_;
};
