#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "proveedores/EnlaceProveedorItem.h"

class clsDB;

// The suppliers of an item in one inventory (table ProveedoresItem): the
// links a user adds, the supplier's own reference for the item he edits,
// and the links he removes. The costs and entries are the goods entries'
// business. Every change takes the edit right of the item's suppliers, and
// is reported done only when it wrote its row.
class EnlacesProveedorItem {
 public:
  static constexpr qint32 kPermisoEdicion = 20022;
  static constexpr int kLongitudReferencia = 35;

  enum class Resultado { Hecho, SinPermiso, SinProveedor, SinUnidadPrincipal, YaEnlazado, NoExiste, Fallido };

  EnlacesProveedorItem(clsDB& db, QString inventario, QString usuario)
      : db_(db), inventario_(std::move(inventario)), usuario_(std::move(usuario)) {}

  // A reference as it is stored: trimmed, inner blanks as "_", upper case,
  // at most 35 characters.
  static QString NormalizarReferencia(const QString& referencia);

  bool PuedeEditar();
  // The item's links of this inventory; false when they cannot be read.
  bool Leer(const QString& idItem, QList<EnlaceProveedorItem>& enlaces);
  // Links the supplier to the item's main unit.
  Resultado Agregar(const QString& idItem, const QString& idProveedor, const QString& referencia);
  Resultado CambiarReferencia(const QString& idItem, const QString& idUnidad, const QString& idProveedor,
                              const QString& referencia);
  Resultado Quitar(const QString& idItem, const QString& idUnidad, const QString& idProveedor);
  QString UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString inventario_;
  QString usuario_;
  QString error_;
};
