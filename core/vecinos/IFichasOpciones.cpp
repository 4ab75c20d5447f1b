/*
 * Keeps the installed IFichasOpciones and, while there is none, answers with a fallback that tells
 * the user the page is not available and returns false.
 */
#include "vecinos/IFichasOpciones.h"

#include "vecinos/ServicioVecino.h"

namespace {
QString nombreFicha(int ficha) {
  switch (ficha) {
    case IFichasOpciones::kFichaAlicuotasIVA: return QStringLiteral("Ajustar Tasas de I.V.A.");
    case IFichasOpciones::kFichaCorrelativos: return QStringLiteral("Configurar Correlativos");
    // The number goes into the text, so pages without a name of their own can still be told apart
    // in the notice.
    default: return QStringLiteral("Ficha %1").arg(ficha);
  }
}

class FichasNoDisponibles : public IFichasOpciones {
 public:
  bool AbrirFichaPorNumero(int Ficha, const QString&, QWidget*) override {
    ServicioVecino::avisarFuncionNoDisponible(nombreFicha(Ficha));
    return false;
  }
  bool RevisarFicha(int Ficha, int, QWidget*) override {
    ServicioVecino::avisarFuncionNoDisponible(nombreFicha(Ficha));
    return false;
  }
};

// Returned by reference, so that establecer can assign through it.
IFichasOpciones*& instalada() {
  static IFichasOpciones* f = nullptr;
  return f;
}
}  // namespace

IFichasOpciones::~IFichasOpciones() = default;

IFichasOpciones& IFichasOpciones::actual() {
  static FichasNoDisponibles ninguna;
  return instalada() ? *instalada() : ninguna;
}

// The object is not owned and must outlive its use here; nullptr brings the fallback back.
void IFichasOpciones::establecer(IFichasOpciones* fichas) { instalada() = fichas; }
