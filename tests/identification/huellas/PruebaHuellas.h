#pragma once
// The enrolled fingerprints on a fresh database of each engine made from the
// shipped scripts. The code under test works through estacion_, opened as a
// workstation opens the database (on MariaDB under the daily login the
// program creates), with a security module of its own for the login; the
// test's set-up and checks use the administrator's connection db().
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include <memory>

#include "EstacionDiaria.h"
#include "LectorHuellasFalso.h"
#include "PruebaSeguridad.h"
#include "huellas/AlmacenHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "seguridad/BioHuellas.h"

class PruebaHuellas : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlDatabase c;
    QString error;
    ASSERT_TRUE(estacionDiaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("huellas"), c, error))
        << error.toStdString();
    estacion_.Conexion(c);
    seguridadEstacion_ = std::make_unique<Seguridad>(estacion_);
    seguridadEstacion_->EstablecerVentanas(&ventanas_);
  }
  void TearDown() override {
    seguridadEstacion_.reset();
    estacion_.Conexion(QSqlDatabase());
    estacionDiaria_.Cerrar(db());
    PruebaSeguridad::TearDown();
  }

  // A reader for each window, the last one handed out kept in `lector`.
  clsZelBioID::CreadorLector creador() {
    return [this]() -> std::unique_ptr<ILectorHuellas> {
      auto l = std::make_unique<LectorHuellasFalso>(estado);
      lector = l.get();
      return l;
    };
  }

  // Rows as "a|b|c", NULL spelt out.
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
  // The fingers stored for a code, as "finger:template".
  QStringList dedosGuardados(const QString& codigo) {
    AlmacenHuellas a(estacion_);
    AlmacenHuellas::Dedos d;
    if (!a.CargarDedos(codigo, d)) return {QStringLiteral("error")};
    QStringList r;
    for (auto it = d.cbegin(); it != d.cend(); ++it) r << QString::number(it.key()) + u':' + QString::fromLatin1(it.value());
    return r;
  }
  // Fingers stored for a code through the store, the code coming back.
  QString enrolar(const QString& modulo, const AlmacenHuellas::Dedos& dedos, QString codigo = {}) {
    AlmacenHuellas a(estacion_);
    EXPECT_TRUE(a.Guardar(modulo, codigo, dedos));
    return codigo;
  }
  // A staff member, his code sealed for him.
  void personal(const QString& id, const QString& nombre, const QString& codigo) {
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, BioHuella) VALUES ('%1', '%2', '%3')")
            .arg(id, nombre, BioHuellas::CifrarHuella(id, codigo)));
  }
  void huellaUsuario(const QString& id, const QString& codigo) {
    sql(QStringLiteral("UPDATE Usuarios SET BioHuella = '%1' WHERE idUsuario = '%2'")
            .arg(BioHuellas::CifrarHuella(id, codigo), id));
  }
  // The windows' queued reports handled.
  static void atender() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  EstacionDiaria estacionDiaria_;
  clsDB estacion_;
  std::unique_ptr<Seguridad> seguridadEstacion_;
  std::shared_ptr<LectorHuellasFalso::Estado> estado = std::make_shared<LectorHuellasFalso::Estado>();
  LectorHuellasFalso* lector = nullptr;
};
