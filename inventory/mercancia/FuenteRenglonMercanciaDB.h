#pragma once
#include "IFuenteRenglonMercancia.h"

class clsDB;
class IDialogosBalanza;

// The item look-ups of the goods line entry through one database object,
// every typed code bound, never spliced into a statement.
class FuenteRenglonMercanciaDB : public IFuenteRenglonMercancia {
 public:
  // `dialogos` asks for a weight or dimensions; null where nobody can be
  // asked (a weighed unit then gives no quantity).
  explicit FuenteRenglonMercanciaDB(clsDB& db, IDialogosBalanza* dialogos = nullptr) : db_(db), dialogos_(dialogos) {}

  void ResolverCodigo(CodigoItemResuelto& r, const QString& inventario) override;
  QString AcomodarCodigo(const QString& codigo) override;
  Lectura LeerItem(const QString& idItem, Item& item) override;
  QStringList Unidades(const QString& idItem) override;
  bool Costo(RegistroCosto& r) override;
  typeCostoImportacion CostoImportacion(const QString& idItem, const QString& unidad, const QString& capa,
                                        const QString& inventario) override;
  bool CantidadSegunModo(const QString& idItem, const QString& unidad, Monto& cantidad,
                         DatosModoCantidad& modo) override;

 private:
  clsDB& db_;
  IDialogosBalanza* dialogos_;
};
