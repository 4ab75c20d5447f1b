#include "fichas/ui/FichaRegistro.h"

FichaRegistro::FichaRegistro(QWidget* parent) : QDialog(parent) {}

FichaRegistro::~FichaRegistro() = default;

bool FichaRegistro::local_InfoAdicional(const QVariant&) { return false; }
bool FichaRegistro::local_InfoAdicional_02(const QVariant&) { return false; }
bool FichaRegistro::local_InfoAdicional_03(const QVariant&) { return false; }
bool FichaRegistro::local_SetTransporte(QObject*) { return false; }
bool FichaRegistro::Local_EstablecerClaveAgregar(const QString&) { return false; }
bool FichaRegistro::EstablecerVentanaTopMost() { return false; }
bool FichaRegistro::ActivarTouch() { return false; }
