#include "IFichasOpciones.h"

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
    return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  }
  bool RevisarFicha(int Ficha, int CamposClave, QObject* dueno) override {
    return Servicio<ServiciosFichas>()->RevisarFicha(Ficha, CamposClave, dueno);
  }
};
}  // namespace

IFichasOpciones::~IFichasOpciones() = default;

std::shared_ptr<IFichasOpciones> IFichasOpciones::CrearRespaldo() { return std::make_shared<FichasDelPrograma>(); }
