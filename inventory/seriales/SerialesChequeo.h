#pragma once
#include <memory>

#include "ISerialesChequeo.h"

class clsRenglonSeriales;

// The serial lines of one stock check over the line serial collection of
// a check (document kind 7): each serialised check line is one entry with
// the serials the books expect in its warehouse; the entry window counts
// the ones found, and storing the check writes them with the missing ones
// flagged. What a store gives the lines is theirs only once the check's
// transaction committed (AdoptarGuardado).
class SerialesChequeo : public ISerialesChequeo {
 public:
  SerialesChequeo();
  ~SerialesChequeo() override;

  bool Disponible() const override { return true; }
  std::shared_ptr<ISerialesChequeo> Nuevo() const override;

  void Limpiar() override;
  void AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion, qint32 esperados,
                      const QString& idDeposito, const QString& lote) override;
  bool MostrarFormSeriales() override;
  bool ModoEdicion() const override;
  bool TotalSerialesIngresados(qint32 renglon, qint32& esperados, qint32& ingresados) const override;
  bool AgregarRenglonSeriales(clsDB& db, qint64 idMovimiento, qint32 renglon, QString& motivo) override;
  void AdoptarGuardado() override;
  void DescartarGuardado() override;

  // The collection underneath (tests, the check's window).
  clsRenglonSeriales& Coleccion();

 private:
  std::unique_ptr<clsRenglonSeriales> coleccion_;
};
