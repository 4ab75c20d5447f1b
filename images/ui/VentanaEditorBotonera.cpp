#include "ui/VentanaEditorBotonera.h"

bool VentanaEditorBotonera::Agregar() const { return false; }

bool VentanaEditorBotonera::PermisoOK() const { return true; }

bool VentanaEditorBotonera::CampoMostrar() const { return true; }

bool VentanaEditorBotonera::PermitirEdicion() const { return true; }
