#pragma once
#include <QString>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/IConciliacionCaja.h"
#include "caja/SesionCaja.h"

class IDialogosCaja;
class QWidget;
class clsDB;
class frmResumenMovimientoCaja;

// The count before a closing (or a look at the register's content) through
// frmResumenMovimientoCaja over the chosen register: in closing mode it is
// accepted or cancelled; in view mode it is only closed. The restricted
// mode and the manual shortage are the opener's decision.
class ConciliacionCajaVentana : public IConciliacionCaja {
 public:
  ConciliacionCajaVentana(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, bool restringido,
                          QWidget* dueno = nullptr, CacheCaja& cache = CacheCaja::Proceso());

  Resultado Conciliar(const QString& idCaja, bool modoCierre, bool permitirFaltante) override;

  // Shows the filled window and returns once it is hidden: modally unless
  // replaced.
  std::function<void(frmResumenMovimientoCaja&)> Mostrar;

 private:
  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  bool restringido_;
  QWidget* dueno_;
  CacheCaja& cache_;
};
