/*
 * Runs the item card's rename and merge commands. Each checks the user's right, takes the code
 * from the card, hands the work to clsRenombrarCodigo or clsUnirCodigo, and reloads the card.
 * RenombrarCodigo asks its questions and reports the result itself, while the merge class does its
 * own talking.
 */
#include "items/ui/ComandosCodigoItem.h"

#include <QComboBox>
#include <QLineEdit>

#include "cambios/UsuarioActual.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "items/AlmacenItems.h"
#include "items/clsRenombrarCodigo.h"
#include "items/clsUnirCodigo.h"
#include "items/ui/ProgresoUnionCaption.h"
#include "items/ui/frmItems.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ServiciosSeguridad.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

bool derecho(int permiso) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), QString(), false, false);
}

// The card shows the item again, as an Enter in its code box would.
void cargar(frmItems& f, const QString& codigo) {
  // The code list is refilled before the code is set and validated. The value of cancelar is not
  // used.
  f.LlenarCodigo();
  CamposFormulario::ponerTexto(f.cmbCodigo(), codigo);
  bool cancelar = false;
  f.cmbCodigo_Validate(cancelar);
}

}  // namespace

void ComandosCodigoItem::RenombrarCodigo(frmItems& f) {
  f.txtDescripcion()->setFocus(Qt::OtherFocusReason);
  if (!derecho(kPermisoRenombrar)) return;
  const QString viejo = f.CodigoActual();
  // Default codes, cards with no item shown, new items and cards that may not edit or delete are
  // all refused with one message.
  if (AlmacenItems::EsPredeterminado(viejo) || !f.CampoMostrar() || !f.PermitirEliminar() || !f.PermitirEdicion() ||
      f.Agregar() || f.RegistroUnico()) {
    ServicioMensajes::MsgBox(cadena(36979), vb::Exclamation, f.windowTitle());
    return;
  }
  if (viejo.isEmpty()) return;
  if (ServicioMensajes::MsgBox(cadena(36978) + viejo, vb::YesNo | vb::Question | vb::DefaultButton2,
                               f.windowTitle()) != vb::Yes)
    return;
  QString nuevo;
  if (!ServicioMensajes::actual().InputBox(cadena(36980), f.windowTitle(), nuevo)) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // The typed code is fitted to the item code length first and can come out empty, which ends the
  // command silently.
  ReglasCampos::AcomodarCodigo_STD_String(nuevo, ResolucionCodigoItem::ObtenerLongitudCodigoItem(db));
  if (nuevo.isEmpty()) return;

  // Only the codes are set: no description, brand or department is given, and the origin stays
  // Usuario.
  clsRenombrarCodigo r(*db);
  r.CodigoViejo(viejo);
  r.nuevoCodigo(nuevo);
  if (r.RenombrarCodigoItem()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, f.windowTitle());
    // The code is read back from r because its setter upper-cases and trims it: " ab1 " is
    // reloaded as "AB1".
    cargar(f, r.nuevoCodigo());
    return;
  }
  QString texto = QStringLiteral("Error al intentar renombrar código del Item:\r\n\r\n") + r.CodigoErrorString();
  if (!r.DetalleError().isEmpty()) texto += QStringLiteral("\r\n") + r.DetalleError();
  ServicioMensajes::MsgBox(texto, vb::Exclamation, TextosFichas::producto());
}

void ComandosCodigoItem::UnirCodigo(frmItems& f) {
  if (!derecho(kPermisoUnir)) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QString codigo = f.CodigoActual();
  // Left empty so that the merge lets the user choose the item to absorb.
  QString absorbido;
  bool borrado = false;
  {
    // The block ends the caption's progress before the card is filled again.
    ProgresoUnionCaption progreso(&f);
    clsUnirCodigo(*db).UnirCodigo(codigo, absorbido, borrado, &progreso);
  }
  if (codigo.isEmpty()) return;
  // Whatever the outcome, the card shows the item as it now stands.
  f.LlenarCodigo();
  ArgumentosLlenarForm a;
  a.id = codigo;
  f.Local_LlenarForm(a);
}
