#include "ui/clsTWAIN.h"

clsTWAIN::clsTWAIN() = default;
clsTWAIN::~clsTWAIN() = default;

bool clsTWAIN::VentanaSeleccionarOrigen(QWidget*) { return false; }

bool clsTWAIN::EscanearAImagen(QWidget*, QImage&) { return false; }
