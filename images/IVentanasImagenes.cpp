/*
 * Do-nothing answers for a caller without windows: false and 0, with the arguments left untouched.
 */
#include "IVentanasImagenes.h"

IVentanasImagenes::~IVentanasImagenes() = default;

bool IVentanasImagenes::FormularioImagen(IVentanaConImagen*, QImage&) { return false; }

int IVentanasImagenes::FormExaminarImagen(clsZelImagenes&, const QString&, int, bool) { return 0; }
