#pragma once
#include "ordenes/EntornoClinicaServicios.h"

class QWidget;

// The order operations' prompts as the program's own dialogs (amounts,
// texts, pick lists, the line picker, the mail window), over the order
// window that owns them.
class EntornoServiciosQt : public EntornoClinicaServicios {
 public:
  explicit EntornoServiciosQt(QWidget* dueno = nullptr);
  void Dueno(QWidget* dueno) { dueno_ = dueno; }
  QWidget* Dueno() const { return dueno_; }

 private:
  QWidget* dueno_ = nullptr;
};
