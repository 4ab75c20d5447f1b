#include "fichas/ui/CajaCodigo.h"

#include <QComboBox>

#include "campos/ReglasCampos.h"
#include "fichas/IResolutorCodigo.h"
#include "fichas/ResolutoresCodigo.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "ServiciosRegistroFichas.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "fichas/ui/TeclasFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/CamposFormulario.h"

namespace {

// The resolver of the card's codes: the one its owner registered for the
// card's code column (item codes take barcodes, labels and serials), or none.
std::shared_ptr<IResolutorCodigo> resolutorDe(const FichaRegistro& f) {
  const std::optional<QString> cc = f.vNombreCC();
  return cc ? ResolutoresCodigo::Resolutor(*cc) : nullptr;
}

// Enter, or a search that chose a key: validate, and on success go into the record.
void validarYEntrar(IVentanaCodigo& v) {
  bool cancelar = false;
  v.cmbCodigo_Validate(cancelar);
  if (!cancelar) {
    v.local_FocoPrimerCampo();
    v.DejarRegistro(false);
  }
}

void enter(IVentanaCodigo& v) {
  v.DejarRegistro(true);
  bool cancelar = false;
  v.cmbCodigo_Validate(cancelar);
  if (!cancelar) v.local_FocoPrimerCampo();
  v.DejarRegistro(false);
}

bool buscar(IVentanaCodigo& v, const QString& sql, const QString& patron, QString& elegido) {
  PeticionVentanaBusqueda p;
  p.vSQL = sql;
  p.TamanoColumna = patron;
  p.FormOrigen = v.VentanaCodigo();
  p.vSortKey = 1;
  qint32 total = 0;
  return Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total);
}

// The item code of an item card's box; the box gets the stored code when the
// text resolved to another one (a label, a barcode, a serial), else the
// normalised text cut to the given length. False when it may not be left.
bool resolverItem(IResolutorCodigo& resolutor, FichaRegistro& f, QComboBox* caja, qint32 Longitud,
                  bool verificarEtiqueta, SalidaValidacionCodigo* salida, bool soloItemValido) {
  // Normalised before the look-up, so that what is looked up is what would
  // be stored; a label, barcode or serial is never cut to the code length.
  CodigoItemResuelto r;
  r.Codigo = ReglasCampos::acomodarCodigo(CamposFormulario::textoDe(caja), -1);
  const QString tecleado = r.Codigo;
  resolutor.ResolverCodigo(r, &f, verificarEtiqueta);
  if (salida) {
    salida->Capa = r.Capa;
    salida->Unidad = r.Unidad;
    salida->Encontrado = r.Encontrado;
  }
  if (soloItemValido && !r.Encontrado) return false;
  if (r.Codigo != tecleado) CamposFormulario::ponerTexto(caja, r.Codigo);
  else CamposFormulario::AcomodarCodigo_STD(caja, Longitud);
  return true;
}

void noEncontrado(FichaRegistro& f, QComboBox* caja, const QString& codigo) {
  ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + codigo, vb::Exclamation,
                           f.windowTitle());
  CamposFormulario::ponerTexto(caja, QString());
}

}  // namespace

void CajaCodigo::CampoCodigoGotFocus(IVentanaCodigo& v) {
  if (v.DejarRegistro()) {
    v.DejarRegistro(false);
    v.local_FocoPrimerCampo();
    return;
  }
  TeclasFicha::MostrarAyudaControl(v.VentanaCodigo());
  if (v.CampoMostrar()) v.local_MostrarCampos(false);
}

void CajaCodigo::CampoCodigoKeyPress(IVentanaCodigo& v, QComboBox* caja, qint32 Ficha, int& KeyAscii,
                                     const OpcionesBusquedaCodigo& o) {
  v.DejarRegistro(false);
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    enter(v);
    return;
  }
  if (KeyAscii != kEspacio) return;
  KeyAscii = 0;
  if (!o.PermitirBusqueda) {
    CamposFormulario::pitar();
    return;
  }
  v.DejarRegistro(true);
  const QString texto = caja ? CamposFormulario::textoDe(caja) : QString();
  ServiciosRegistroFichas::BusquedaFicha p;
  p.ficha = Ficha;
  p.texto = o.BuscarTodoSiDEF && texto.toUpper() == ElementoPrincipal() ? QString() : texto;
  p.soloActivo = o.SoloActivo;
  p.infoAdic01 = o.InfoAdic01;
  p.infoAdic02 = o.InfoAdic02;
  p.infoAdic03 = o.InfoAdic03;
  p.filtros = o.Filtros;
  p.coincidenciaExacta = o.BusquedaExacta;
  p.modoBusqueda = o.ModoBusqueda;
  p.textoCompleto = false;
  const QString sql = Servicio<ServiciosRegistroFichas>()->CadenaBusquedaFicha(p);
  if (sql.trimmed().isEmpty()) {
    // A card with no look-up of its own: its box's own list is the search.
    v.DejarRegistro(false);
    if (caja && caja->count() > 0) caja->showPopup();
    else CamposFormulario::pitar();
    return;
  }
  const QString patron = p.patronColumnas;
  QString elegido;
  if (buscar(v, sql, patron, elegido) && caja) {
    if (caja->isEditable()) CamposFormulario::ponerTexto(caja, elegido);
    else if (!elegido.isEmpty()) SeleccionTextoCombo::Seleccionar(caja, elegido, true, true);
  }
  // Otherwise DejarRegistro stays set: the focus coming back to the box
  // passes on to the first field.
  if (!elegido.isEmpty() && o.ValidarTrasBusqueda) validarYEntrar(v);
}

void CajaCodigo::CampoCodigoKeyPressSQL(IVentanaCodigo& v, QComboBox* caja, int& KeyAscii, bool& PermitirBusqueda,
                                        const QString& vSQL, bool ValidarTrasBusqueda) {
  v.DejarRegistro(false);
  if (vSQL.isEmpty()) PermitirBusqueda = false;
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    enter(v);
    return;
  }
  if (KeyAscii != kEspacio) return;
  KeyAscii = 0;
  if (!PermitirBusqueda) {
    CamposFormulario::pitar();
    return;
  }
  v.DejarRegistro(true);
  QString elegido;
  if (buscar(v, vSQL, QString(), elegido) && caja) CamposFormulario::ponerTexto(caja, elegido);
  if (!elegido.isEmpty() && ValidarTrasBusqueda) validarYEntrar(v);
}

void CajaCodigo::CampoCodigoValidate(FichaRegistro& f, bool& Cancel, qint32 Longitud, bool PreguntarAgregar,
                                     SalidaValidacionCodigo* salida, bool SoloItemValido) {
  if (salida) *salida = SalidaValidacionCodigo();
  QComboBox* caja = f.cmbCodigo();
  if (!caja || CamposFormulario::textoDe(caja).isEmpty()) return;

  if (const std::shared_ptr<IResolutorCodigo> resolutor = resolutorDe(f)) {
    if (!resolverItem(*resolutor, f, caja, Longitud, SoloItemValido, salida, SoloItemValido)) {
      Cancel = true;
      return;
    }
  } else {
    CamposFormulario::AcomodarCodigo_STD(caja, Longitud);
  }

  const QString codigo = CamposFormulario::textoDe(caja);
  if (codigo.isEmpty()) return;
  ArgumentosLlenarForm l;
  l.id = codigo;
  l.AvisarError = false;
  if (f.Local_LlenarForm(l) || l.ErrorAlAbrir || l.Cancelado) return;

  if (!f.PermitirAgregar()) {
    Cancel = true;
    noEncontrado(f, caja, codigo);
    return;
  }
  if (PreguntarAgregar &&
      ServicioMensajes::MsgBox(QStringLiteral("¿") + TextosFichas::texto(TextosFichas::kAgregarNuevoElemento) + codigo +
                                   QStringLiteral("?"),
                               vb::YesNo | vb::Question, f.windowTitle()) != vb::Yes) {
    Cancel = true;
    return;
  }
  ArgumentosLlenarForm nuevo;
  nuevo.id = codigo;
  nuevo.vAgregar = true;
  f.Local_LlenarForm(nuevo);
}

void CajaCodigo::CampoCodigoValidateExistente(FichaRegistro& f, bool& Cancel) {
  QComboBox* caja = f.cmbCodigo();
  if (!caja || CamposFormulario::textoDe(caja).isEmpty()) return;
  if (const std::shared_ptr<IResolutorCodigo> resolutor = resolutorDe(f))
    resolverItem(*resolutor, f, caja, resolutor->LongitudCodigo(), false, nullptr, false);
  else CamposFormulario::AcomodarCodigo_STD(caja, 12);

  const QString codigo = CamposFormulario::textoDe(caja);
  if (codigo.isEmpty()) return;
  ArgumentosLlenarForm l;
  l.id = codigo;
  l.AvisarError = false;
  if (!f.Local_LlenarForm(l) && !l.ErrorAlAbrir && !l.Cancelado) {
    Cancel = true;
    noEncontrado(f, caja, codigo);
  }
}
