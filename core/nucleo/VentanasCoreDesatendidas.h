#pragma once
#include "nucleo/IVentanasCore.h"

// The answers of an instance nobody attends: a list that may be cancelled is
// cancelled, one that may not keeps its preselected row (as closing its
// window would), a text prompt keeps the text it was given, a message goes
// to the prompt service (which logs it), and the options window is not
// available. Every question is logged.
class VentanasCoreDesatendidas : public IVentanasCore {
 public:
  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                         bool permitirCancelar, bool touch) override;
  QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres, QWidget* dueno,
                           bool touch) override;
  void MostrarMensaje(const QString& texto, const QString& titulo) override;
  bool AbrirOpcionesSistema(QWidget* llamador) override;
  void BloquearCombo(QComboBox*, bool) override {}
};
