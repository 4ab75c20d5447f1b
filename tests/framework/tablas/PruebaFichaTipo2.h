#pragma once
// What the tests of the code-table card share: a fresh database made from
// the shipped scripts (on each engine), its own VELMORA_HOME, scripted
// prompts, rights granted by the test, the session's company "EMP1" and
// the few rows of other areas that the panels read (bank accounts of two
// companies, card brands, currencies).
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "ServicioPrestado.h"
#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "tablas/ui/PanelesFichaTipo2.h"
#include "tablas/ui/RegistroFichasTipo2.h"
#include "tablas/ui/frmFichasTipo2.h"
#include "ui/CamposFormulario.h"
#include "ServiciosMonedas.h"
#include "ServiciosSeguridad.h"

// Rights the test grants; every right when todos.
class DerechosDePrueba : public ServiciosSeguridad {
 public:
  bool todos = true;
  QSet<qint32> concedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return todos || concedidos.contains(permiso);
  }
  QString CodigoCompania() const override { return QStringLiteral("EMP1"); }
};

class MonedasDePrueba : public ServiciosMonedas {
 public:
  QString MonedaActual() const override { return QStringLiteral("BS"); }
};

class PruebaFichaTipo2 : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Tables of areas that come later in the scripts, as far as the panels
    // read them.
    if (!db_.ExisteTabla(QStringLiteral("CuentasBancos")))
      ejecutar("CREATE TABLE CuentasBancos (idCB VARCHAR(20) NOT NULL PRIMARY KEY, idCompania VARCHAR(12))");
    if (!db_.ExisteTabla(QStringLiteral("TarjetasDeCredito")))
      ejecutar("CREATE TABLE TarjetasDeCredito (idTarjeta VARCHAR(12) NOT NULL PRIMARY KEY)");
    if (!db_.ExisteTabla(QStringLiteral("Monedas")))
      ejecutar("CREATE TABLE Monedas (idMoneda VARCHAR(12) NOT NULL PRIMARY KEY)");
    for (const char* s : {"INSERT INTO Companias (idCompania, Descripcion) VALUES ('EMP1', 'EMPRESA UNO')",
                          "INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'OTRA EMPRESA')",
                          "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'EMP1')",
                          "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB2', 'OTRA')",
                          "INSERT INTO TarjetasDeCredito (idTarjeta) VALUES ('VISA')",
                          "INSERT INTO TarjetasDeCredito (idTarjeta) VALUES ('MASTER')",
                          "INSERT INTO Monedas (idMoneda) VALUES ('BS')"})
      ejecutar(s);
    // The scripts bring the usual currencies; a table made here has none.
    for (const char* m : {"USD", "EUR"}) {
      QSqlQuery hay(db());
      hay.exec(QStringLiteral("SELECT 1 FROM Monedas WHERE idMoneda = '%1'").arg(QLatin1String(m)));
      if (!hay.next()) ejecutar(QStringLiteral("INSERT INTO Monedas (idMoneda) VALUES ('%1')").arg(QLatin1String(m)));
    }
    Core::EstablecerAplicacion(&db_, nullptr);
    PrestarServicio<ServiciosSeguridad>(&derechos_);
    PrestarServicio<ServiciosMonedas>(&monedas_);
    CamposFormulario::establecerPitido([this] { ++pitidos_; });
    RegistrarFichasTipo2();
  }
  void TearDown() override {
    CamposFormulario::establecerPitido({});
    RegistroServicios::Retirar<ServiciosMonedas>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaConEsquema::TearDown();
  }

  void ejecutar(const char* sql) { ejecutar(QString::fromUtf8(sql)); }
  void ejecutar(const QString& sql) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A stored value as text; NULL is "NULL" and a decimal loses its trailing
  // zeros, so that both engines read alike.
  static QString texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    QString t = v.toString();
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
      bool numero = false;
      t.toDouble(&numero);
      if (numero) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
      }
    }
    return t;
  }
  // The first row of a query, its columns joined by "|"; empty when none.
  QString fila(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql)) return QStringLiteral("ERROR ") + q.lastError().text();
    if (!q.next()) return {};
    QStringList r;
    for (int i = 0; i < q.record().count(); ++i) r << texto(q.value(i));
    return r.join(QLatin1Char('|'));
  }

  std::unique_ptr<frmFichasTipo2> abrir(qint32 ficha) {
    auto f = std::make_unique<frmFichasTipo2>(&db_);
    f->EstablecerFicha(ficha);
    return f;
  }
  // How many times the card beeped.
  int pitidos_ = 0;
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  DerechosDePrueba derechos_;
  MonedasDePrueba monedas_;
};
