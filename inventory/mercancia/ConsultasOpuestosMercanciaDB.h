#pragma once
#include "IConsultasOpuestosMercancia.h"

class clsDB;

// The raw-material warehouse, lots and serial rules read through one
// database object with bound values. A query that fails answers as the
// interface says; the database layer reports the error.
class ConsultasOpuestosMercanciaDB : public IConsultasOpuestosMercancia {
 public:
  explicit ConsultasOpuestosMercanciaDB(clsDB& db) : db_(db) {}

  QString DepositoMateriaPrima(const QString& inventario) override;
  std::optional<CapaReciente> CapaMasReciente(const QString& idItem, const QString& idUnidad,
                                              const QString& inventario) override;
  std::optional<bool> ItemRequiereSeriales(const QString& idItem) override;
  std::optional<bool> ExisteCapa(const QString& idItem, const QString& idUnidad, const QString& inventario,
                                 const QString& capa) override;

 private:
  clsDB& db_;
};
