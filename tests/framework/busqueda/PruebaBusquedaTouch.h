#pragma once
// The tables the touch search reads, as small as its modes need, with texts
// holding the characters LIKE and SQL treat specially: "%", "_" and "'".
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "PruebaConMotor.h"

class PruebaBusquedaTouch : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const char* sentencias[] = {
        "CREATE TABLE Clientes (idCliente VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "RIF VARCHAR(20) NULL, Representante VARCHAR(80) NULL)",
        "CREATE TABLE ClientesSedes (idCliente VARCHAR(20){CI} NOT NULL, idSede VARCHAR(20){CI} NOT NULL, "
        "Descripcion VARCHAR(120) NULL, PRIMARY KEY (idCliente, idSede))",
        "CREATE TABLE ClientesPacientes (idCliente VARCHAR(20){CI} NOT NULL, idPaciente VARCHAR(50){CI} NOT NULL, "
        "PRIMARY KEY (idCliente, idPaciente))",
        "CREATE TABLE ServiciosHistorias (idCliente VARCHAR(20){CI} NOT NULL, idPaciente VARCHAR(50){CI} NOT NULL, "
        "idHistoria VARCHAR(20){CI} NOT NULL, Habilitada INT NOT NULL, Activa INT NOT NULL)",
        "CREATE TABLE Proveedores (idProveedor VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "RIF VARCHAR(20) NULL, Representante VARCHAR(80) NULL)",
        "CREATE TABLE Items (idItem VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "idMarca VARCHAR(20) NULL, idDepartamento VARCHAR(20) NULL, Activo INT NOT NULL DEFAULT 1, "
        "Oculto INT NOT NULL DEFAULT 0, TipoItem INT NOT NULL DEFAULT 0, RequiereSeriales INT NOT NULL DEFAULT 0)",
        "CREATE TABLE Personal (idPersonal VARCHAR(20){CI} NOT NULL PRIMARY KEY, Nombre VARCHAR(120) NULL, "
        "Oculto INT NOT NULL DEFAULT 0)",
        "CREATE TABLE OrdenServicios (idOrden INT NOT NULL PRIMARY KEY, FechaCreacion DATETIME NULL, "
        "idCliente VARCHAR(20) NOT NULL, idPaciente VARCHAR(50) NULL, Valido INT NOT NULL)",
        "CREATE TABLE OrdenServiciosDetalle (idOrdenServicioDetalle INT NOT NULL PRIMARY KEY, idOrden INT NOT NULL, "
        "Descripcion VARCHAR(255) NULL)",
    };
    for (const char* s : sentencias) ASSERT_NO_FATAL_FAILURE(ejecutar(QString::fromUtf8(s)));
  }

  void ejecutar(QString sql) {
    sql.replace(QStringLiteral("{CI}"), motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // One row of every kind the modes tell apart.
  void llenar() {
    const char* filas[] = {
        "INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('C1', '50% Descuento', 'J-1'), "
        "('C2', '5000 Ventas', 'J-2'), ('C3', 'A_B Comercial', 'J-3'), ('C4', 'AXB Comercial', 'J-4'), "
        "('C5', 'O''Hara', 'J-5')",
        "INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C1', 'S1', 'Centro'), "
        "('C1', 'S2', 'Este'), ('C3', 'S1', 'Principal')",
        "INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'Firulais'), ('C3', 'Tom_Gato')",
        "INSERT INTO ServiciosHistorias (idCliente, idPaciente, idHistoria, Habilitada, Activa) VALUES "
        "('C1', 'Firulais', 'H1', 1, 1), ('C1', 'Firulais', 'H%2', 1, 0)",
        "INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('V1', '100% Natural', 'J-9'), "
        "('V2', '1000 Cosas', 'J-8'), ('V3', 'O''Neil', 'J-7')",
        "INSERT INTO Items (idItem, Descripcion, Oculto, TipoItem, RequiereSeriales) VALUES "
        "('I1', 'Tornillo 10%', 0, 0, 0), ('I2', 'Tornillo 100', 0, 0, 0), ('I3', 'Tuerca_3/8', 0, 0, 0), "
        "('I4', 'Llave O''Brien', 0, 0, 0), ('I5', 'Oculto %', 1, 0, 0), ('I6', 'Servicio %', 0, 1, 0), "
        "('I7', 'Serial %', 0, 0, 1)",
        "INSERT INTO Personal (idPersonal, Nombre, Oculto) VALUES ('P1', 'Ana_Maria', 0), ('P2', 'AnaXMaria', 0), "
        "('P3', 'D''Angelo', 0), ('P4', 'Oculto_', 1)",
        "INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, Valido) VALUES (1, 'C1', 'Firulais', 1), "
        "(2, 'C3', NULL, 1), (3, 'C1', NULL, 0)",
        "INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Descripcion) VALUES "
        "(1, 1, 'Falla 50%'), (2, 1, 'Falla 500'), (3, 2, 'Serial A_1'), (4, 3, 'Falla % invalida'), (5, 2, NULL)",
    };
    for (const char* f : filas) ASSERT_NO_FATAL_FAILURE(ejecutar(QString::fromUtf8(f)));
  }

  // The first column of every row, in order.
  QStringList claves(const QString& sql) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r << q.value(0).toString();
    return r;
  }
};
