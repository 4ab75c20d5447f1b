#include "IFichasOpciones.h"

class QObject;

#include "ServiciosFichas.h"

namespace {
// The options window opens its cards like any other window: through the
// program's card service, which says so itself when a card is not there.
class FichasDelPrograma : public IFichasOpciones {
 public:
  bool AbrirFichaPorNumero(int Ficha, const QString& Clave, QObject* dueno) override {
    PeticionFicha p;
    p.numero = Ficha;
    p.clave = Clave;
    p.registroUnico = !Clave.isEmpty();
    p.padre = dueno;
    return ServiciosFichas::actual().AbrirFichaPorNumero(p);
  }
  bool RevisarFicha(int Ficha, int CamposClave, QObject* dueno) override {
    return ServiciosFichas::actual().RevisarFicha(Ficha, CamposClave, dueno);
  }
};

IFichasOpciones*& instalada() {
  static IFichasOpciones* f = nullptr;
  return f;
}
}  // namespace

IFichasOpciones::~IFichasOpciones() = default;

IFichasOpciones& IFichasOpciones::actual() {
  static FichasDelPrograma delPrograma;
  return instalada() ? *instalada() : delPrograma;
}

void IFichasOpciones::establecer(IFichasOpciones* fichas) { instalada() = fichas; }
