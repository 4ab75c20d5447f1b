#include "opciones/ISesionOpciones.h"

namespace {
class SinSesion : public ISesionOpciones {
 public:
  QString UsuarioActual() const override { return {}; }
  QString CodigoCompania() const override { return {}; }
};

ISesionOpciones*& instalada() {
  static ISesionOpciones* s = nullptr;
  return s;
}
}  // namespace

ISesionOpciones::~ISesionOpciones() = default;

bool ISesionOpciones::EsUsuarioDEF() const {
  return UsuarioActual().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0;
}

ISesionOpciones& ISesionOpciones::actual() {
  static SinSesion ninguna;
  return instalada() ? *instalada() : ninguna;
}

void ISesionOpciones::establecer(ISesionOpciones* sesion) { instalada() = sesion; }
