#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "RegistroServicios.h"

class ModeloPedirLista;
class QComboBox;
class QWidget;

// The windows behind the shared prompts. The prompts themselves decide what
// to ask and what the answer means; this only shows the window and hands the
// answer back, so the prompts run without widgets. The widget layer installs
// its own at start-up; until then (batch modes, services) every window gets
// the unattended answer.
class IVentanasCore {
 public:
  virtual ~IVentanasCore();

  // The pick-one list shown modally over the application. True when the
  // user accepted, with the chosen row selected in the list; false when
  // cancelled. Without permitirCancelar the list cannot be cancelled.
  virtual bool MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                                 bool permitirCancelar, bool touch) = 0;
  // The free-text prompt shown modally (over the owner when given); the text
  // it holds once closed. It has no cancel: every way out keeps the text.
  virtual QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                   QWidget* dueno, bool touch) = 0;
  // The message window with a longer text, shown modally.
  virtual void MostrarMensaje(const QString& texto, const QString& titulo) = 0;
  // The System Options window over the caller (which may be null); true
  // when it was shown.
  virtual bool AbrirOpcionesSistema(QWidget* llamador) = 0;
  // Takes the combo out of the tab order while locked; its text stays.
  virtual void BloquearCombo(QComboBox* combo, bool bloquear) = 0;

  // What answers while the widget layer has not installed its own: the
  // unattended answers.
  static std::shared_ptr<IVentanasCore> CrearRespaldo();
};
