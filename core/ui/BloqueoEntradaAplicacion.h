#pragma once
#include <QObject>

#include "IBloqueoEntrada.h"

// Holds off keyboard and mouse input to every window of the application
// while the database object commits, with the wait cursor shown. Nested
// blocks count, so the input comes back only with the last release.
class BloqueoEntradaAplicacion : public QObject, public IBloqueoEntrada {
  Q_OBJECT
 public:
  explicit BloqueoEntradaAplicacion(QObject* parent = nullptr);
  ~BloqueoEntradaAplicacion() override;
  void Bloquear() override;
  void Desbloquear() override;
  bool Bloqueado() const { return nivel_ > 0; }

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  int nivel_ = 0;
};
