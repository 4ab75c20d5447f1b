#include "fichas/ui/FichaRegistro.h"

#include "ui/DesconexionVentana.h"

FichaRegistro::FichaRegistro(QWidget* parent) : QDialog(parent) {}

FichaRegistro::~FichaRegistro() {
  // The card's own part is gone: hiding it (QDialog's destructor) and
  // deleting its children must not reach the handlers the card connected.
  DesconexionVentana::Desconectar(this);
}

bool FichaRegistro::local_InfoAdicional(const QVariant&) { return false; }
bool FichaRegistro::local_InfoAdicional_02(const QVariant&) { return false; }
bool FichaRegistro::local_InfoAdicional_03(const QVariant&) { return false; }
bool FichaRegistro::local_SetTransporte(QObject*) { return false; }
bool FichaRegistro::Local_EstablecerClaveAgregar(const QString&) { return false; }
bool FichaRegistro::EstablecerVentanaTopMost() { return false; }
bool FichaRegistro::ActivarTouch() { return false; }
