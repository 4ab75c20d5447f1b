/*
 * Seeds a small serial history with plain SQL and lends the code under test a fixed company and an
 * editable set of rights, so that derived tests only have to query and compare. SetUp runs the
 * base first, lends the two services, hands the connection to Core and then fills the tables;
 * TearDown undoes this in the opposite order. Movement lines and their serials are written by
 * separate helpers that both end in ejecutar, with serials tied to lines by the movement number.
 * Results come back through filas as joined text, ready to compare with string lists.
 */
#pragma once
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"

// A database of the shipped scripts holding the history of a few serials of
// item CEL (and one of OTRO), on each engine, with the session's branch in
// inventory DEF:
//
//   line  type             date        warehouse         serials
//   1     entry 10         01-01       PRINCIPAL         S1 (closed), S2 (open, now in TIENDA)
//   2     sale 20          01-05       PRINCIPAL         S1 (closed), discounted
//   3     transfer 5       01-03       PRINCIPAL>TIENDA  S2 (open)
//   4     entry, annulled  01-04       PRINCIPAL         S9
//   5     stock check      01-07       PRINCIPAL         S2
//   6     entry, other inv 01-08       PRINCIPAL         S7
//   7     return on sale   01-06       PRINCIPAL         S1 (open again, state 3)
//   8     entry, not valid 01-09       PRINCIPAL         S8
//   9     entry 11 of OTRO 01-01       PRINCIPAL         S5 (open)
//   10    system move      01-02       PRINCIPAL         S3 (open)
//
// S1 has extra data (V01 "ROJO") and a first alternate; S2 a stored
// hexadecimal form.
class PruebaConsultaSeriales : public PruebaConEsquema {
 protected:
  class Compania : public ServiciosCompania {
   public:
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
      return d;
    }
  };
  class Seguridad : public ServiciosSeguridad {
   public:
    // Both rights are granted at the start. Tests may insert or remove numbers freely: googletest
    // builds a new fixture object for each test, so a change does not reach the next one.
    QSet<qint32> permitidos{20013, 20014};
    // Only the number decides. The other arguments are ignored, and the output string is never
    // written.
    bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
      return permitidos.contains(permiso);
    }
  };

  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A fatal failure or skip inside the base SetUp only returns from that function, so it must be
    // checked here before using the connection. googletest still calls TearDown after this early
    // return.
    if (IsSkipped() || HasFatalFailure()) return;
    // The services are lent by address and remain members of the fixture, so they must be
    // withdrawn in TearDown, before the fixture is destroyed.
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    Core::EstablecerAplicacion(&db_, nullptr);
    llenar();
  }
  void TearDown() override {
    // Core drops its pointer to the connection before the base takes its own part down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaConEsquema::TearDown();
  }

  // Values are bound by position, so their order must follow the question marks. A failed ASSERT
  // leaves only this function; a caller that must stop has to check HasFatalFailure itself.
  void ejecutar(const QString& sentencia, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(sentencia)) << q.lastError().text().toStdString() << " " << sentencia.toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << " " << sentencia.toStdString();
  }
  // Each row becomes its columns joined with a bar, and a NULL becomes the word NULL, so it stays
  // distinct from empty text: "ROJO|NULL" against "ROJO|". EXPECT is used because ASSERT needs a
  // void function; a query that fails yields an empty list.
  QStringList filas(const QString& consulta, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    QStringList r;
    EXPECT_TRUE(q.prepare(consulta)) << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i)
        c << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }

  // Filled by position in llenar, so a new or moved field means changing every row of that table.
  // A null anterior is stored as NULL, and a null columna means a line without a document;
  // documento is then ignored.
  struct Movimiento {
    int id;
    int tipo;
    const char* fecha;  // MM-DD of 2026
    const char* item;
    const char* deposito;
    const char* anterior;
    int cant;
    int costo, precio, descuento, descuentoTotal;
    const char* columna;  // document key column
    int documento;
    const char* inv;
    bool valido, anulado;
  };

  // The column list, the marks and the values grow in step: 14 of each, or 15 when there is a
  // document key. A column added to one must be added to the others at the same position.
  void movimiento(const Movimiento& m) {
    QString columnas = QStringLiteral(
        "idMovimientoInventario, Tipo, Fecha, idItem, idDeposito, idDepositoAnterior, Cant, CostoUnitario, "
        "PrecioUnitario, DescuentoUnitario, DescuentoTotalNeto, Inv, Valido, Anulado");
    QString marcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
    // Dates get a fixed hour, so "01-05" is stored as "2026-01-05 10:00:00". Lines of the same day
    // therefore tie exactly, and their order has to come from something other than the date.
    QVariantList v{
        m.id,
        m.tipo,
        QDateTime::fromString(QStringLiteral("2026-") + QString::fromLatin1(m.fecha) + QStringLiteral(" 10:00:00"),
                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        QString::fromLatin1(m.item),
        QString::fromLatin1(m.deposito),
        m.anterior ? QVariant(QString::fromLatin1(m.anterior)) : QVariant(),
        m.cant,
        m.costo,
        m.precio,
        m.descuento,
        m.descuentoTotal,
        QString::fromLatin1(m.inv),
        m.valido ? 1 : 0,
        m.anulado ? 1 : 0};
    // A column name cannot be bound, so it is joined into the statement, while the document number
    // is still bound. The names come from the literals in llenar.
    if (m.columna) {
      columnas += QStringLiteral(", ") + QString::fromLatin1(m.columna);
      marcas += QStringLiteral(", ?");
      v << m.documento;
    }
    ejecutar(QStringLiteral("INSERT INTO MovimientoInventario_A (") + columnas + QStringLiteral(") VALUES (") + marcas +
                 QStringLiteral(")"),
             v);
  }
  // A null ciclo leaves the stay open; a cycle number closes it. Without hex the column is NULL,
  // which lets tests see the alternate shown in its place.
  void serial(int movimiento, const char* item, const char* serie, const char* deposito, const QVariant& ciclo,
              int estado = 0, const char* hex = nullptr) {
    ejecutar(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, idItemCompuesto, "
                            "Serial, DepositoActual, idCiclo, Estado, Hex) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {movimiento, QString::fromLatin1(item), QString::fromLatin1(serie), QString::fromLatin1(deposito), ciclo,
              estado, hex ? QVariant(QString::fromLatin1(hex)) : QVariant()});
  }

  void llenar() {
    ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('CEL', 'CELULAR', 1)"));
    ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('OTRO', 'OTRO', 1)"));
    ejecutar(QStringLiteral(
        "INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('VACIO', 'SIN SERIALES', 1)"));
    ejecutar(QStringLiteral(
        "INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('SINSER', 'NO SERIALIZADO', 0)"));
    ejecutar(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Categoria) VALUES (10, 'CATENT')"));
    ejecutar(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Categoria) VALUES (11, 'CATOTRO')"));
    ejecutar(QStringLiteral("INSERT INTO Ventas (idVenta, Categoria) VALUES (20, 'CATVTA')"));
    ejecutar(QStringLiteral("INSERT INTO Ventas (idVenta, Categoria) VALUES (21, 'CATDEV')"));
    const Movimiento movimientos[] = {
        {1, 0, "01-01", "CEL", "PRINCIPAL", nullptr, 2, 100, 0, 0, 0, "idIngreso", 10, "DEF", true, false},
        {2, 2, "01-05", "CEL", "PRINCIPAL", nullptr, 1, 100, 150, 10, 10, "idVenta", 20, "DEF", true, false},
        {3, 4, "01-03", "CEL", "TIENDA", "PRINCIPAL", 1, 100, 0, 0, 0, "idTraslado", 5, "DEF", true, false},
        {4, 0, "01-04", "CEL", "PRINCIPAL", nullptr, 1, 100, 0, 0, 0, "idIngreso", 10, "DEF", true, true},
        {5, 7, "01-07", "CEL", "PRINCIPAL", nullptr, 1, 100, 0, 0, 0, nullptr, 0, "DEF", true, false},
        {6, 0, "01-08", "CEL", "PRINCIPAL", nullptr, 1, 100, 0, 0, 0, "idIngreso", 10, "INV2", true, false},
        {7, 2, "01-06", "CEL", "PRINCIPAL", nullptr, -1, 100, 150, 0, 0, "idVenta", 21, "DEF", true, false},
        {8, 0, "01-09", "CEL", "PRINCIPAL", nullptr, 1, 100, 0, 0, 0, "idIngreso", 10, "DEF", false, false},
        {9, 0, "01-01", "OTRO", "PRINCIPAL", nullptr, 1, 70, 0, 0, 0, "idIngreso", 11, "DEF", true, false},
        {10, 6, "01-02", "CEL", "PRINCIPAL", nullptr, 1, 0, 0, 0, 0, nullptr, 0, "DEF", true, false},
    };
    for (const Movimiento& m : movimientos) {
      movimiento(m);
      // Stops at the first line that could not be stored, since the ASSERT inside ejecutar does
      // not end this function.
      if (HasFatalFailure()) return;
    }
    ejecutar(
        QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, MotivoCiclo) VALUES ('DEF', 'CEL', 'S1', 2)"));
    // The database assigns the cycle number, so it is read back after the insert and used for both
    // S1 lines of the closed stay, the entry and the sale.
    const QVariant ciclo = filas(QStringLiteral("SELECT MAX(idCiclo) FROM CiclosSeriales")).value(0).toInt();
    serial(1, "CEL", "S1", "PRINCIPAL", ciclo);
    // The current warehouse belongs to the serial, not to the line: S2 entered at PRINCIPAL, yet
    // its entry row already says TIENDA.
    serial(1, "CEL", "S2", "TIENDA", QVariant(), 0, "ABCD");
    serial(2, "CEL", "S1", "PRINCIPAL", ciclo);
    serial(3, "CEL", "S2", "TIENDA", QVariant(), 0, "ABCD");
    serial(4, "CEL", "S9", "PRINCIPAL", QVariant());
    serial(5, "CEL", "S2", "TIENDA", QVariant());
    serial(6, "CEL", "S7", "PRINCIPAL", QVariant());
    serial(7, "CEL", "S1", "PRINCIPAL", QVariant(), 3);
    serial(8, "CEL", "S8", "PRINCIPAL", QVariant());
    serial(9, "OTRO", "S5", "PRINCIPAL", QVariant());
    serial(10, "CEL", "S3", "PRINCIPAL", QVariant());
    // Only S1 gets a row here. S2 must stay without one, because a test checks that storing its
    // details creates it.
    ejecutar(QStringLiteral("INSERT INTO InfoSeriales (Serial, V01, Alterno01) VALUES ('S1', 'ROJO', 'ALT1')"));
  }

  Compania compania_;
  Seguridad seguridad_;
  // Every message and question of the test, answered by script.
  MensajesGuionados mensajes_;
};
