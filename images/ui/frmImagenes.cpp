#include "ui/frmImagenes.h"

frmImagenes::frmImagenes(QWidget* parent) : QDialog(parent) {}

frmImagenes::~frmImagenes() = default;

void frmImagenes::Centrar() {}

void frmImagenes::bPegarFoto_Click() {}
