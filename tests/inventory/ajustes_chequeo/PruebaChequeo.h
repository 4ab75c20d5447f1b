#pragma once
// A warehouse to check, on each engine. In the current inventory DEF the
// main warehouse holds 5 of A (unit cost 2; the same unit costs 9 in INV2),
// lots L1 and L2 of L with 4 and 6 (cost 3) and 3 of the serialised S
// (cost 10). Rows that a check never loads: Z at 0, N below zero, O in
// another warehouse and X in the other inventory.
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <vector>

#include "../ajustes_comun/PruebaVentanaInventario.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "ajustes/clsRenglonChequeo.h"
#include "clsDB.h"

using BitacoraChequeo = BitacoraEventosInventario;

class PruebaChequeo : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    bitacora_ = std::make_shared<BitacoraChequeo>();
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    const QString und = QStringLiteral("UND"), def = QStringLiteral("DEF"), inv2 = QStringLiteral("INV2"),
                  principal = QStringLiteral("PRINCIPAL");
    for (const char* i : {"A", "L", "S", "Z", "N", "O", "X"}) {
      const QString id = QString::fromLatin1(i);
      item(id, 0, id == QStringLiteral("S"));
      unidad(id, und, true, def);
    }
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES "
                       "('INV2', 'A', 'UND', 9)"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES "
                       "('INV2', 'X', 'UND', 9)"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 2 WHERE Inv = 'DEF' AND idItem = 'A'"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 3 WHERE Inv = 'DEF' AND idItem = 'L'"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 10 WHERE Inv = 'DEF' AND idItem = 'S'"));
    existencia(def, principal, QStringLiteral("A"), und, QStringLiteral("5"));
    existencia(def, principal, QStringLiteral("L"), und, QStringLiteral("4"), QStringLiteral("L1"));
    existencia(def, principal, QStringLiteral("L"), und, QStringLiteral("6"), QStringLiteral("L2"));
    existencia(def, principal, QStringLiteral("S"), und, QStringLiteral("3"));
    existencia(def, principal, QStringLiteral("Z"), und, QStringLiteral("0"));
    existencia(def, principal, QStringLiteral("N"), und, QStringLiteral("-2"));
    existencia(def, QStringLiteral("OTRO"), QStringLiteral("O"), und, QStringLiteral("7"));
    existencia(inv2, principal, QStringLiteral("X"), und, QStringLiteral("8"));
  }

  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaItems::TearDown();
  }

  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  QString cantidades() { return CantidadesGuardadas(db()); }

  ContextoAjusteSistema contexto_;
  std::shared_ptr<BitacoraChequeo> bitacora_;
};
