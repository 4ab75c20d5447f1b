#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "caja/CacheCaja.h"
#include "caja/IConciliacionCaja.h"
#include "caja/SesionCaja.h"

class IDialogosCaja;
class QWidget;
class clsDB;
class frmResumenMovimientoCaja;

// The count before a closing (or a look at the register's content) through
// frmResumenMovimientoCaja over the chosen register: in closing mode it is
// accepted or cancelled; in view mode it is only closed. A user without the
// right to the full count declares the amounts without seeing them (the
// restricted mode); only the full count may report a cash shortage by hand,
// and only where the opener allows it.
class ConciliacionCajaVentana : public IConciliacionCaja {
 public:
  static constexpr qint32 kPermisoConciliacionCompleta = 512;

  // The mode from the current user's right, read (without asking anyone)
  // when the count begins.
  ConciliacionCajaVentana(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, QWidget* dueno = nullptr,
                          CacheCaja& cache = CacheCaja::Proceso());
  // The mode as given.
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
  std::optional<bool> restringido_;
  QWidget* dueno_;
  CacheCaja& cache_;
};
