#pragma once
#include <QString>

class clsDB;
class clsSQLSyntaxEngine;

// The rows of an insurer: the insurer itself, the customer billed for it
// and its coverage plans.
class AlmacenAseguradoras {
 public:
  static constexpr const char* kFaltaCliente =
      "Debe seleccionar a un cliente que contenga los datos fiscales de esta aseguradora para realizar la "
      "facturación";

  // The INSERT of a new insurer or the UPDATE of an existing one.
  static QString TextoGuardar(const clsSQLSyntaxEngine& sql, const QString& codigo, const QString& descripcion,
                              const QString& idCliente, bool nuevo);
  // "CODE: Name" of the insurer's customer; empty for no code, for a code
  // not found, or where this installation keeps no customers.
  static QString TextoCliente(clsDB& db, const QString& idCliente);
  // The query of the insurer's plan codes.
  static QString ConsultaPlanes(const clsSQLSyntaxEngine& sql, const QString& idAseguradora);
  // A plan is written at once, on its own; the database object shows a
  // failure (a plan the insurer already has is refused by its key).
  static bool AgregarPlan(clsDB& db, const QString& idAseguradora, const QString& idPlan, const QString& creadoPor);
  static bool QuitarPlan(clsDB& db, const QString& idAseguradora, const QString& idPlan);
};
