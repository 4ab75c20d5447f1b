/*
 * Turns short calls into literal SQL against the database of the current test. Writes go through
 * sql() and reads through valor(), both on the connection db() returns, and the row helpers build
 * on these two. Values are pasted into the text rather than bound, so an id passed in must not
 * hold an apostrophe. A derived fixture calls this SetUp first, then adds its own rows.
 */
#pragma once
// A fresh database from the shipped scripts with ambients, tables, waiters
// and open accounts written by hand, and helpers to read rows back.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>


#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "restaurante/CuentaTouchRestaurant.h"

class PruebaRestaurante : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it must be
    // checked here before touching the database.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* p : {"MESERO1", "MESERO2"})
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('%1', '%1', 1)")
              .arg(QLatin1String(p)));
  }
  // What the touch window does with a new account at a table once it has
  // let the user in, before it shows: the table is taken.
  static CuentaTouchRestaurant conMesaTomada(const CuentaTouchRestaurant& c) {
    CuentaTouchRestaurant t = c;
    QString razon;
    // An account without this callback comes back as a plain copy. EXPECT is used since ASSERT
    // cannot return from a function with a result.
    if (t.OcuparMesa) {
      EXPECT_TRUE(t.OcuparMesa(t, razon)) << razon.toStdString();
    }
    return t;
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    // A failure ends only this helper; the caller runs on unless it checks HasFatalFailure().
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    // A failed query and one without rows both give an invalid QVariant, which toInt() turns into
    // 0.
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  int ultimo(const char* columna, const char* tabla) {
    // Gives the row just inserted only while ids ascend and nobody else inserts in between.
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(columna), QLatin1String(tabla))).toInt();
  }
  void ambiente(const char* id, int tipo, const char* botonera = nullptr, const char* busqueda = nullptr) {
    // Added only when absent, so several ambients can share one area.
    if (busqueda)
      sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) SELECT '%1' WHERE NOT EXISTS (SELECT 1 FROM "
                         "AreasComanda WHERE idAreaComanda = '%1')")
              .arg(QLatin1String(busqueda)));
    // A null pointer becomes an unquoted NULL: ("BAR", 1, nullptr, "BARRA") yields ('BAR', 1,
    // NULL, 'BARRA').
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo, CopiarBotoneraDesde, ComanderaBusqueda) VALUES "
                       "('%1', %2, %3, %4)")
            .arg(QLatin1String(id))
            .arg(tipo)
            .arg(botonera ? QStringLiteral("'%1'").arg(QLatin1String(botonera)) : QStringLiteral("NULL"),
                 busqueda ? QStringLiteral("'%1'").arg(QLatin1String(busqueda)) : QStringLiteral("NULL")));
  }
  void mesa(const char* id, const char* amb, bool activa = true) {
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('%1', '%2', 'Mesa %1', "
                       "%3)")
            .arg(QLatin1String(id), QLatin1String(amb))
            .arg(activa ? 1 : 0));
  }
  // An account as the point of sale stores one; open unless told.
  int cuenta(const char* amb, const char* mesaId, const char* usuario, bool realizada = false, bool anulada = false,
             bool borrador = true, bool pos = true, const char* cliente = "DEF") {
    // The four texts fill %1 to %4 in one pass, leaving %5 to %8 for the flags in order. ("SALON",
    // "M1", "MESERO1") stores 'SALON', 'M1', 'MESERO1', 'DEF', 0, 0, 1, 1, 10.
    sql(QStringLiteral("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, VentaRealizada, Anulado, Borrador, "
                       "PuntoDeVenta, GranTotal) VALUES (%1, %2, %3, '%4', %5, %6, %7, %8, 10)")
            .arg(amb ? QStringLiteral("'%1'").arg(QLatin1String(amb)) : QStringLiteral("NULL"),
                 mesaId ? QStringLiteral("'%1'").arg(QLatin1String(mesaId)) : QStringLiteral("NULL"),
                 usuario ? QStringLiteral("'%1'").arg(QLatin1String(usuario)) : QStringLiteral("NULL"),
                 QLatin1String(cliente))
            .arg(realizada ? 1 : 0)
            .arg(anulada ? 1 : 0)
            .arg(borrador ? 1 : 0)
            .arg(pos ? 1 : 0));
    return ultimo("idVenta", "Ventas");
  }
};
