#include "listas/ui/ZelC_PedirElementos.h"

#include <QComboBox>
#include <QRadioButton>

#include "dialogos/ui/PresentacionModal.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "listas/ui/frmPedirItem.h"
#include "mensajes/ServicioMensajes.h"

bool ZelC_PedirElementos::FormPedirElemento(QString& vCodigo, const Peticion& p) {
  if (p.PermitirTodosLosElementos) {
    vCodigo.clear();
    return true;
  }
  frmPedirItem ventana(p.Padre, p.db);
  ventana.LlenarAsincrono(p.LlenarAsincrono);
  ventana.TituloElemento(p.TituloElemento);
  ventana.CampoClave(p.CampoClave);
  ventana.Tabla(p.CadenaLlenado);
  ventana.Prompt(p.Prompt);
  ventana.NoLlenar(p.NoLlenar);
  if (p.PermitirBusquedaElemento && !p.CadenaBusquedaElemento.isEmpty())
    ventana.CadenaBusqueda(p.CadenaBusquedaElemento);

  if (!ventana.LlenarCodigo()) return false;
  if (!ventana.TieneElementos()) {
    ServicioMensajes::MsgBox(QString::fromLatin1(kSinElementos), vb::OKOnly | vb::Exclamation,
                             QStringLiteral("Velmora"));
    return false;
  }

  QComboBox* combo = ventana.cmbCodigo();
  if (p.ObligarAEscoger) {
    ventana.Op(0)->setEnabled(false);
    ventana.Op(1)->setChecked(true);
  }
  if (!p.CodigoInicial.isEmpty() && ZelC_FuncionesControles::SeleccionarTextoCombo(combo, p.CodigoInicial, true, false))
    ventana.Op(1)->setChecked(true);
  if (p.ObligarAEscoger && ventana.TieneUnElemento()) {
    // The only element is the answer. A combo left unfilled still gets it,
    // or the answer would read as "all".
    if (combo->count() > 0) combo->setCurrentIndex(0);
    else if (combo->isEditable()) combo->setEditText(ventana.UnicoElemento());
  } else {
    PresentacionModal::Mostrar(ventana);
  }
  vCodigo = ventana.Op(0)->isChecked() ? QString() : combo->currentText();
  return !ventana.SeCancelo();
}
