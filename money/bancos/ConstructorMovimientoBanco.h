#pragma once
#include <functional>
#include <memory>

#include "bancos/IConstructorMovimientoBanco.h"
#include "caja/SesionCaja.h"

class IDialogoMovimientoBanco;

// The banks as the cash registers reach them: each request becomes one
// bank movement builder, prepared with the user before any transaction and
// written in the caller's.
class ConstructorMovimientoBanco : public IConstructorMovimientoBanco {
 public:
  // The database and session of the moment (the running program's, or a
  // test's); the dialog comes from RegistroServicios when none is given.
  ConstructorMovimientoBanco(std::function<clsDB*()> db, std::function<SesionCaja()> sesion,
                             std::shared_ptr<IDialogoMovimientoBanco> dialogo = nullptr);

  bool Disponible() const override { return true; }
  bool Preparar(PedidoMovimientoBanco& pedido) override;
  qint32 Escribir(clsDB& db, const PedidoMovimientoBanco& pedido) override;
  bool EtiquetarJornada(clsDB& db, const QList<qint32>& ids, qint32 etiqueta, qint32 lote) override;

 private:
  std::function<clsDB*()> db_;
  std::function<SesionCaja()> sesion_;
  std::shared_ptr<IDialogoMovimientoBanco> dialogo_;
};
