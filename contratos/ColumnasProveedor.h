#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// A table that names a supplier by its code. Each part of the program that
// owns such a table registers it at start-up, so that merging two suppliers
// carries every reference without knowing the tables itself.
struct ColumnaProveedor {
  // Position among the registered tables: lower ones are rewritten first.
  qint32 orden = 0;
  QString tabla;
  QString columna = QStringLiteral("idProveedor");
  // The rows belong to a company and branch (idCompania, idSedeCompania).
  bool porSede = false;
  // The rows carry the upload lot of their branch (idLoteTransporte), which
  // is stamped again when they change.
  bool lote = false;
  // Rows that belong to the supplier although the column may name another
  // party: a condition on the table's own columns with one "?" for the
  // supplier's code (for example the payments whose lines pay the
  // supplier's movements). Empty: the column alone decides.
  QString tambien;
};

class ColumnasProveedor {
 public:
  // The places of the tables, in the order a merge needs them: payments
  // before the ledger movements they are found through. The parts that own
  // the later ones register them when their tables exist.
  enum Orden : qint32 {
    kCompras = 10,
    kIngresoMercancia = 20,
    kEgresoMercancia = 30,
    kPagosCuenta = 40,
    kMovimientoCuenta = 50,
    kMovimientoCaja = 60,
    kMovimientoInventario = 70,
    kAsientosContables = 80,
    kCambiosPorGarantia = 90,
    kPagoInsumosServicios = 100,
    kKardex = 110,
    kPlanesDeCuenta = 120,
    kRetencionesPagos = 130,
  };

  // Adds the table, or replaces what was registered for it.
  static void Registrar(const ColumnaProveedor& c);
  static void Retirar(const QString& tabla);
  // Every registered table by its order (ties by name).
  static QList<ColumnaProveedor> Registradas();
};
