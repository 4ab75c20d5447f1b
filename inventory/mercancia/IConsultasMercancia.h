#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ComponenteMercancia.h"
#include "patrones/DatosPatron.h"

// What the goods line collection reads of the item master while lines are
// added and edited. ConsultasMercanciaDB reads it from the database; this
// default answers for a collection built in memory: every item is a plain
// item of tax class 0, outside lots, without components or description.
class IConsultasMercancia {
 public:
  virtual ~IConsultasMercancia() = default;

  // The lot settings of the item's department.
  struct Capas {
    bool AplicaCapas = false;
    bool AplicaCapasPerecedero = false;
  };

  // The item's tax class (0 general, 1 reduced, 2 additional).
  virtual qint32 ClaseImpuestoItem(const QString& /*idItem*/) { return 0; }
  virtual Capas CapasDepartamento(const QString& /*idItem*/) { return {}; }
  // The components of a composite item, each in its principal unit; none
  // for an item that is not composite or has no component rows.
  virtual QList<ComponenteMercancia> Componentes(const QString& /*idItem*/) { return {}; }
  // The text of a size pattern's cells with their quantities.
  virtual QString DescripcionPatron(const DatosPatron& /*patron*/) { return {}; }
  // The item's description (empty when stored as Null); no value for an
  // item that is not there.
  virtual std::optional<QString> DescripcionItem(const QString& /*idItem*/) { return std::nullopt; }
};
