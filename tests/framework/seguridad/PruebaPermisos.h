#pragma once
// The permission editor's storage on a fresh database made from the shipped
// scripts, on each engine: a small tree of two modules, a few groups with
// grants and delegations in two groups of points.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <set>
#include <string>
#include <tuple>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"

class PruebaPermisos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* g : {"CAJA", "JEFES", "B", "C"}) grupo(QString::fromLatin1(g));
    // A small tree of its own in place of the one a new database ships with.
    sql(QStringLiteral("DELETE FROM DetalleArbol"));
    // VELMORA: 1 > (2 > 4), 3 ; VENTAS: 1 > 2 (same numbers, other permissions)
    nodo(QStringLiteral("VELMORA"), 1, 0, QStringLiteral("Ventas"), QStringLiteral("A"));
    nodo(QStringLiteral("VELMORA"), 2, 1, QStringLiteral("Facturar"), QStringLiteral("A1"));
    nodo(QStringLiteral("VELMORA"), 4, 2, QStringLiteral("Anular"), QStringLiteral("A1A"));
    nodo(QStringLiteral("VELMORA"), 3, 0, QStringLiteral("Compras"), QStringLiteral("B"));
    nodo(QStringLiteral("VENTAS"), 1, 0, QStringLiteral("Caja"), QStringLiteral("A"));
    nodo(QStringLiteral("VENTAS"), 2, 1, QStringLiteral("Cierre"), QStringLiteral("A1"));
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  void grupo(const QString& id, const QString& descripcion = {}) {
    sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('%1', '%2')")
            .arg(id, descripcion.isEmpty() ? QStringLiteral("GRUPO ") + id : descripcion));
  }
  void nodo(const QString& modulo, int numero, int padre, const QString& nombre, const QString& orden) {
    sql(QStringLiteral("INSERT INTO DetalleArbol (idModulo, idCategoria, Padre, Nombre, Descripcion, Orden) VALUES "
                       "('%1', %2, %3, '%4', 'Sobre %4', '%5')")
            .arg(modulo, QString::number(numero), QString::number(padre), nombre, orden));
  }
  void conceder(const QString& g, int permiso, const QString& modulo = QStringLiteral("VELMORA"),
                const QString& puntos = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Permisos (GrupoCliente, idGrupo, idModulo, Permiso) VALUES ('%1', '%2', '%3', %4)")
            .arg(puntos, g, modulo, QString::number(permiso)));
  }
  void delegar(const QString& origen, const QString& delegado, const QString& puntos = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES ('%1', '%2', '%3')")
            .arg(puntos, origen, delegado));
  }

  // Every grant as "points/group/module/number", and every delegation as
  // "points/origin>delegate", to compare whole tables at once.
  using Filas = std::set<std::string>;
  Filas concesiones() {
    Filas r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT GrupoCliente, idGrupo, idModulo, Permiso FROM Permisos")));
    while (q.next())
      r.insert(QStringLiteral("%1/%2/%3/%4")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                   .toStdString());
    return r;
  }
  Filas delegaciones() {
    Filas r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT GrupoPunto, GrupoOrigen, GrupoDelegado FROM GruposPermisos")));
    while (q.next())
      r.insert(QStringLiteral("%1/%2>%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                   .toStdString());
    return r;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
};
