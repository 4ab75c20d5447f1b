#pragma once
#include <QString>

class ICajaTexto;
class IInfoFiscalCliente;
class IListaSeleccion;

// The online check of a typed tax id at the tax authority of the company's
// country, for the customer and supplier cards and the quick capture: the
// identity recognises the id, looks it up (showing its own captcha and
// messages) and the card gets the official id, the registered name and the
// proposed record code. The routine only fills the controls it is given; the
// message it composes is shown by the window once the exchange is over, and
// the window locks the controls when asked.
class ConsultaRIFInternet {
 public:
  enum class Icono { Advertencia, Informacion };
  // Which box the message points at.
  enum class Caja { RIF, Nombre };

  struct Resultado {
    // The look-up answered: the boxes hold the official id and the name.
    bool consultado = false;
    // The record code the identity proposes, empty when none.
    QString codigo;
    // Lock the tax-id box, the name box and the lists given (only after a
    // look-up that answered, and only when the caller asked for it).
    bool bloquear = false;
    // The withholding scheme's entry to select ("IVA_750"), when the caller
    // asked for one and the look-up answered.
    QString claveEsquema;
    // The message; empty when the identity already said why it stopped.
    Caja avisoSobre = Caja::Nombre;
    Icono icono = Icono::Informacion;
    QString titulo;
    QString texto;
  };

  // identidad may be null (no identity for the company's country): the
  // look-up is then not available. retieneIVAProveedores tells whether the
  // company withholds VAT from its suppliers.
  static Resultado Consultar(IInfoFiscalCliente* identidad, ICajaTexto& rif, ICajaTexto& nombre,
                             IListaSeleccion* personeria, IListaSeleccion* tipoCliente, bool conEsquema,
                             bool usarPorcentaje, bool bloquear, bool retieneIVAProveedores);

  // The same with the identity of the company's country and the company's
  // own withholding rule.
  static Resultado ConsultarRIFInternet(ICajaTexto& rif, ICajaTexto& nombre, IListaSeleccion* personeria,
                                        IListaSeleccion* tipoCliente, bool conEsquema, bool usarPorcentaje,
                                        bool bloquear);
};
