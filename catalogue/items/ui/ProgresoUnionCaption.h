#pragma once
#include <QPointer>
#include <QWidget>

#include <memory>

#include "items/IProgresoUnion.h"

class clsCaptionFormProgreso;

// A code merge's phases in the caption of the window that runs it; the
// window gets its own caption back when the merge ends.
class ProgresoUnionCaption : public IProgresoUnion {
 public:
  explicit ProgresoUnionCaption(QWidget* ventana);
  ~ProgresoUnionCaption() override;
  void Iniciar(int pasos) override;
  void Fase(const QString& texto) override;
  void Terminar() override;

 private:
  QPointer<QWidget> ventana_;
  std::unique_ptr<clsCaptionFormProgreso> caption_;
};
