#include "ordenes/ui/EntornoServiciosQt.h"

EntornoServiciosQt::EntornoServiciosQt(QWidget* dueno) : dueno_(dueno) {}
