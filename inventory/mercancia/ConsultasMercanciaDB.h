#pragma once
#include "IConsultasMercancia.h"

class clsDB;

// The item master read for goods lines through one database object, with
// bound values. A query that fails answers as one that found nothing; the
// database layer reports the error.
class ConsultasMercanciaDB : public IConsultasMercancia {
 public:
  // An empty inventory is the current branch's.
  explicit ConsultasMercanciaDB(clsDB& db, QString inventario = {}) : db_(db), inv_(std::move(inventario)) {}

  qint32 ClaseImpuestoItem(const QString& idItem) override;
  Capas CapasDepartamento(const QString& idItem) override;
  QList<ComponenteMercancia> Componentes(const QString& idItem) override;
  QString DescripcionPatron(const DatosPatron& patron) override;
  std::optional<QString> DescripcionItem(const QString& idItem) override;

 private:
  clsDB& db_;
  QString inv_;
};
