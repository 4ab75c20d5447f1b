/*
 * Connects the cards' Qt controls to the online look-ups and shows what they report. The tax-id
 * check wraps the boxes and lists in adapters, runs the exchange, then selects the scheme, locks
 * the controls and shows the balloon, in that order. The contract look-up only passes its sentence
 * to a message box.
 */
#include "consultas/ui/VentanaConsultaRIFInternet.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

#include "consultas/ConsultaContratoOperador.h"
#include "consultas/ConsultaRIFInternet.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"

bool VentanaConsultaRIFInternet::ConsultarRIFInternet(QLineEdit* rif, QLineEdit* nombre, QComboBox* personeria,
                                                      QComboBox* tipoCliente, QComboBox* esquema,
                                                      bool usarPorcentaje, bool bloquear, QString& codigo) {
  // Cleared before any return, so a caller never sees the code of an earlier look-up.
  codigo.clear();
  if (rif == nullptr || nombre == nullptr) return false;
  rif->setFocus(Qt::OtherFocusReason);
  CajaTextoLinea cajaRIF(*rif);
  CajaTextoLinea cajaNombre(*nombre);
  // An adapter is built only for a list that was given. They are locals because the look-up
  // receives plain pointers to them, which must stay valid until it returns.
  std::optional<ListaSeleccionCombo> listaPersoneria, listaTipo;
  if (personeria) listaPersoneria.emplace(*personeria);
  if (tipoCliente) listaTipo.emplace(*tipoCliente);
  const ConsultaRIFInternet::Resultado r = ConsultaRIFInternet::ConsultarRIFInternet(
      cajaRIF, cajaNombre, listaPersoneria ? &*listaPersoneria : nullptr, listaTipo ? &*listaTipo : nullptr,
      esquema != nullptr, usarPorcentaje, bloquear);
  codigo = r.codigo;

  if (r.consultado) {
    // Only an entry that exists is selected; none is added.
    if (esquema != nullptr) {
      // The key is compared with the visible text of the entries, case included. Without a match
      // findText gives -1 and the current selection stays.
      const int i = esquema->findText(r.claveEsquema, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (i >= 0) esquema->setCurrentIndex(i);
    }
    // A line edit can be read-only and still let its text be selected and copied; a combo box has
    // no such mode, so it is disabled.
    if (r.bloquear) {
      rif->setReadOnly(true);
      nombre->setReadOnly(true);
      for (QComboBox* c : {personeria, tipoCliente, esquema}) {
        if (c != nullptr) c->setEnabled(false);
      }
    }
  }
  if (!r.texto.isEmpty()) {
    QWidget* destino = r.avisoSobre == ConsultaRIFInternet::Caja::RIF ? static_cast<QWidget*>(rif) : nombre;
    BalonesEdicion::XP_MessageBoxBalon(destino, r.texto, r.titulo,
                                       r.icono == ConsultaRIFInternet::Icono::Advertencia ? vb::Exclamation
                                                                                          : vb::Information);
  }
  return r.consultado;
}

void VentanaConsultaRIFInternet::ConsultarContratoOperador() {
  ServicioMensajes::MsgBox(ConsultaContratoOperador::ConsultarDesdeFicha(), vb::OKOnly);
}
