/*
 * Sets up a known customer and a small division tree on top of the catalogue fixture, builds
 * ready-made branches to save, and makes chosen database statements fail. A test takes a branch
 * from sede, changes what it needs and saves it, then counts rows with cuantos. To see what a
 * broken save leaves behind it calls fallar, runs the save, and calls sinFalla before it goes on.
 * The seed is inserted with plain SQL, so it does not depend on the code being tested.
 */
#pragma once
// Customers with branches on a fresh database, on each engine: one customer
// "C1" of zone "DEF", a small political division of country "XX", and a
// way to make one chosen statement fail.
#include "PruebaCatalogo.h"
#include "sedes/DatosSedeCliente.h"

class PruebaSedes : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // After a skip or a fatal failure in the base SetUp control still comes back here, so the
    // seeding has to stop by itself.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(
        QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Direccion, Telefonos, email, PersonaContacto, "
                       "idZona) VALUES ('C1', 'CLIENTE UNO', 'DIRECCION FISCAL', '0261-1', 'uno@c.com', 'ANA', "
                       "'DEF')"));
    sql(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES ('NORTE', 'ZONA NORTE')"));
    sql(QStringLiteral("INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('XX', 'PRUEBALANDIA')"));
    sql(
        QStringLiteral("INSERT INTO DireccionesEstados (idPais, idEstado, Nombre, Principal) VALUES "
                       "('XX', 'Z', 'ZULIA', 1), ('XX', 'A', 'ARAGUA', 0)"));
    sql(QStringLiteral(
        "INSERT INTO DireccionesMunicipios (idPais, idEstado, idMunicipio, Nombre, Capital, Principal) "
        "VALUES ('XX', 'Z', 'M1', 'MARACAIBO', NULL, 0), ('XX', 'Z', 'M3', 'BARALT', 'SAN TIMOTEO', 0)"));
    sql(
        QStringLiteral("INSERT INTO DireccionesParroquias (idPais, idEstado, idMunicipio, idParroquia, Nombre, "
                       "Capital, Principal) VALUES ('XX', 'Z', 'M1', 'P1', 'OLEGARIO', NULL, 1)"));
    sql(
        QStringLiteral("INSERT INTO DireccionesComunidades (idPais, idEstado, idMunicipio, idParroquia, "
                       "idComunidad, Nombre, ZP, Principal) VALUES ('XX', 'Z', 'M1', 'P1', 'C1', 'DELICIAS', "
                       "'4001', 0)"));
  }

  // A categorised branch of C1 in Maracaibo.
  static DatosSedeCliente sede(const QString& idSede, bool categorizada = true) {
    DatosSedeCliente d;
    d.idCliente = QStringLiteral("C1");
    d.idSede = idSede;
    d.direccion = QStringLiteral("AV 5 DE JULIO");
    d.referencia = QStringLiteral("FRENTE A LA PLAZA");
    d.personaContacto = QStringLiteral("LUIS");
    d.email = QStringLiteral("luis@c.com");
    d.telefonos = QStringLiteral("0261-2");
    d.idZona = QStringLiteral("NORTE");
    d.idRuta = QStringLiteral("RUTA1");
    d.categorizada = categorizada;
    // Without categorising, the five levels stay empty, but the zone and the route are still
    // filled.
    if (categorizada) {
      d.pais = {QStringLiteral("XX"), QStringLiteral("PRUEBALANDIA")};
      d.estado = {QStringLiteral("Z"), QStringLiteral("ZULIA")};
      d.municipio = {QStringLiteral("M1"), QStringLiteral("MARACAIBO")};
      d.parroquia = {QStringLiteral("P1"), QStringLiteral("OLEGARIO")};
      // The name carries the ZP of the seeded community, as in DELICIAS (4001).
      d.comunidad = {QStringLiteral("C1"), QStringLiteral("DELICIAS (4001)")};
    }
    return d;
  }

  int cuantos(const QString& desde) { return entero(QStringLiteral("SELECT COUNT(*) FROM ") + desde); }

  // Makes every "verbo" (INSERT, UPDATE, DELETE) on the table fail until
  // sinFalla.
  void fallar(const QString& verbo, const QString& tabla) {
    // One name per table, such as falla_Clientes, so a table can have one failure at a time: call
    // sinFalla before the next.
    const QString nombre = QStringLiteral("falla_") + tabla;
    // Both triggers fire per row, so a statement that touches no row does not fail.
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla de prueba'")
              .arg(nombre, verbo, tabla));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END")
              .arg(nombre, verbo, tabla));
  }
  void sinFalla(const QString& tabla) { sql(QStringLiteral("DROP TRIGGER falla_") + tabla); }
};
