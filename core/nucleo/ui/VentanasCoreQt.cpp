#include "nucleo/ui/VentanasCoreQt.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "mensajes/ServicioMensajes.h"
#include "nucleo/ui/frmPedirLista.h"
#include "opciones/ui/AbrirOpcionesSistema.h"
#include "ui/ventanas/frmMensaje.h"

VentanasCoreQt::VentanasCoreQt(ContextoOpciones opciones) : opciones_(std::move(opciones)) {}

bool VentanasCoreQt::sinVentanas() {
  return ServicioMensajes::desatendido() || !qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool VentanasCoreQt::MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                                       bool permitirCancelar, bool touch) {
  if (sinVentanas()) return desatendidas_.MostrarPedirLista(lista, caption, prompt, permitirCancelar, touch);
  frmPedirLista ventana(lista, QApplication::activeWindow());
  ventana.Caption(caption);
  ventana.Prompt(prompt);
  ventana.PermitirCancelar(permitirCancelar);
  if (touch) ventana.ActivarTouch();
  ventana.exec();
  return !ventana.SeCancelo();
}

namespace {
VentanasCoreQt::VentanaDescripcion g_ventanaDescripcion = nullptr;
}

void VentanasCoreQt::registrarVentanaDescripcion(VentanaDescripcion ventana) { g_ventanaDescripcion = ventana; }

QString VentanasCoreQt::PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                         QWidget* dueno, bool touch) {
  if (sinVentanas() || !g_ventanaDescripcion)
    return desatendidas_.PedirDescripcion(texto, titulo, maximoCaracteres, dueno, touch);
  return g_ventanaDescripcion(texto, titulo, maximoCaracteres, dueno, touch);
}

void VentanasCoreQt::MostrarMensaje(const QString& texto, const QString& titulo) {
  if (sinVentanas()) return desatendidas_.MostrarMensaje(texto, titulo);
  frmMensaje ventana(QApplication::activeWindow());
  ventana.SetMensaje(texto, titulo);
  ventana.exec();
}

bool VentanasCoreQt::AbrirOpcionesSistema(QWidget* llamador) {
  if (sinVentanas()) return desatendidas_.AbrirOpcionesSistema(llamador);
  return ::AbrirOpcionesSistema(llamador, opciones_);
}

void VentanasCoreQt::BloquearCombo(QComboBox* combo, bool bloquear) {
  if (!combo) return;
  // Leaving or entering the tab order may not touch what the box shows.
  const QString texto = combo->currentText();
  const int indice = combo->currentIndex();
  Qt::FocusPolicy politica = combo->focusPolicy();
  politica = bloquear ? static_cast<Qt::FocusPolicy>(politica & ~Qt::TabFocus)
                      : static_cast<Qt::FocusPolicy>(politica | Qt::TabFocus);
  combo->setFocusPolicy(politica);
  if (combo->currentIndex() != indice) combo->setCurrentIndex(indice);
  if (combo->isEditable() && combo->currentText() != texto) combo->setEditText(texto);
}
