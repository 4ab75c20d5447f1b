#include "fichas/ui/CajaTextoLinea.h"

#include <QLineEdit>

QString CajaTextoLinea::Texto() const { return linea_.text(); }

void CajaTextoLinea::PonerTexto(const QString& texto) { linea_.setText(texto); }
