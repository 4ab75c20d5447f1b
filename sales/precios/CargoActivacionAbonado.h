#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRenglonFactura;

// The activation charge of a subscriber of the subscriber-management
// program that shares the database: the first sheet of the customer (or
// the sheet given) still to be invoiced is added as a read-only, protected
// line. The subscriber tables belong to that program and are only read;
// a database without them simply offers no charge.
class CargoActivacionAbonado {
 public:
  CargoActivacionAbonado(clsRenglonFactura& lineas, clsDB& db);

  // The subscriber tables are in the database.
  bool Disponible() const;

  // With idPlanilla below 1 the customer's pending sheet with the lowest
  // number (idPlanilla receives it), else that sheet. True when a sheet
  // was found and its charge added; false with the reason in *motivo when
  // there is none, the tables are missing or the query failed.
  bool VerificarServiciosHalvex(const QString& idCliente, qint32& idPlanilla, QString* motivo = nullptr);

 private:
  clsRenglonFactura& lineas_;
  clsDB& db_;
};
