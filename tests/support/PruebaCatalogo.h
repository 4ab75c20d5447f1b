/*
 * Lends a scripted security service to the program for the length of each test and offers short
 * helpers to write and read the tables. A test puts the rights it wants in `seguridad_.permisos`;
 * with none there, every check is refused.
 */
#pragma once
// The catalogue's master tables on a fresh database made from the shipped
// scripts, on each engine, with scripted prompts and a few items.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <set>

#include "ServicioPrestado.h"
#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServiciosSeguridad.h"

// Grants exactly the rights it is given.
class SeguridadConcedida : public ServiciosSeguridad {
 public:
  std::set<qint32> permisos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* = nullptr) override {
    return permisos.count(permiso) > 0;
  }
};

class PruebaCatalogo : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  // The service is withdrawn before the fixture that owns it is destroyed. GoogleTest also calls
  // this after a skipped SetUp, when nothing was lent.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and one without rows both give an invalid value, which `entero` turns into 0
  // and `texto` into an empty string.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int entero(const QString& texto) { return valor(texto).toInt(); }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
  void item(const QString& id, const QString& descripcion = {}) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')")
            .arg(id, descripcion.isEmpty() ? QStringLiteral("ITEM ") + id : descripcion));
  }
  void barcode(const QString& id, const QString& codigo) {
    sql(QStringLiteral("INSERT INTO Barcodes (idItem, Barcode, Sistema) VALUES ('%1', '%2', 0)").arg(id, codigo));
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadConcedida seguridad_;
};
