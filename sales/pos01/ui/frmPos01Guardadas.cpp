// The keyboard point of sale's stored sales, returns and customer.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pos/AperturaVentaGuardadaPos.h"
#include "pos/ClienteVentaPos.h"
#include "pos/DevolucionVentaPos.h"
#include "pos/EmisionVentaAbiertaPos.h"
#include "pos/EncabezadoVentaPos.h"
#include "pos01/EntornoPos01.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/IOrdenesServicio.h"
#include "pos01/ui/frmPos01.h"
#include "venta/clsRegistroVenta.h"

namespace {
// Carries a stored sale through the form: it is found and opened, shown on the widgets, given
// another customer, emitted or turned into a return. The rules sit in the pos helper classes,
// while the form shares one document, mVenta, and reads the current customer from the code box.
// Opening a sale and preparing a return both repaint through MostrarVentaAbierta, which sets the
// customer code and so runs ActualizarCliente as well. Emitting needs a document loaded from the
// database that is not in adding mode.
void enfocar(QWidget* w) {
  // Visibility is asked relative to the window, so a widget of a window that is still hidden can
  // take the focus, while one hidden by itself or by a parent inside the window is skipped.
  if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
}
}  // namespace

QString frmPos01::CodigoDelCliente() const { return cmbCodigo_->currentText(); }

void frmPos01::CodigoDelCliente(const QString& codigo) {
  cmbCodigo_->setEditText(codigo);
  // The lines get the customer before ActualizarCliente runs, which reads the code back from the
  // box and may refresh the withholding over those same lines.
  if (mVenta && !mVenta->ModoClienteServicioFijo)
    RegistroServicios::obtener<IOrdenesServicio>()->PrecargarCliente(mVenta->Renglones(), codigo);
  ActualizarCliente();
}

void frmPos01::ActualizarCliente() {
  clsDB* db = BaseDatos();
  const QString codigo = CodigoDelCliente();
  // Cleared before the connection is checked, so without a database the previous customer's name
  // does not stay beside the new code.
  txtNombreCliente_->clear();
  if (!db) return;
  ClienteVentaPos cliente(*db);
  txtNombreCliente_->setText(cliente.NombreCliente(codigo));
  const qint32 idVenta = mVenta ? mVenta->Encabezado().idVenta : 0;
  // Only CambiarGuardada goes on past the switch, to change the customer of the sale already
  // stored; the other two effects end here.
  switch (ClienteVentaPos::EfectoCambio(Agregar(), CampoMostrar(), idVenta)) {
    case ClienteVentaPos::Efecto::Ninguno:
      return;
    case ClienteVentaPos::Efecto::RefrescarVenta:
      if (mVenta) cliente.RefrescarRetencion(mVenta->Renglones(), codigo);
      RepintarTotal();
      return;
    case ClienteVentaPos::Efecto::CambiarGuardada:
      break;
  }
  const QString guardado = mVenta->Encabezado().idCliente;
  // Setting the code the sale already has ends here without a change to it. The comparison minds
  // case: "abc" against a stored "ABC" goes on as a change.
  if (codigo == guardado) return;
  QString motivo;
  if (cliente.CambiarClienteVentaGuardada(*mVenta, codigo, motivo)) {
    txtNombreCliente_->setText(mVenta->Encabezado().DescripcionCliente);
    return;
  }
  // Refused: the box shows the customer the sale still has. The reason is
  // told now that the change's transaction is over.
  cmbCodigo_->setEditText(guardado);
  txtNombreCliente_->setText(cliente.NombreCliente(guardado));
  if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
}

void frmPos01::EstablecerClientePacienteDesdeAtencion(const QString& idCliente, const QString& idPaciente) {
  // Outside adding mode nothing is touched, so callers must set the mode first.
  if (!Agregar()) return;
  CodigoDelCliente(idCliente);
  // The visit's patient is the one served by the sale's service lines: the
  // lines learn the customer first, so the sale's posting, which names him
  // to them again, keeps that patient.
  if (mVenta && !idPaciente.isEmpty()) {
    mVenta->Renglones().Servicios().EstablecerCliente(idCliente);
    mVenta->Renglones().Servicios().PacienteVenta(idPaciente);
  }
}

void frmPos01::RefrescarDatosCliente() {
  if (!Agregar() || !mVenta) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  bool servicios = false;
  const QStringList seriales =
      ClienteVentaPos(*db).DatosAbonado(mVenta->Renglones(), CodigoDelCliente(), mCodigoPlanilla,
                                        mPlanillaCargada, servicios);
  if (!seriales.isEmpty()) {
    // Clearing an editable box also empties its text, and adding to an empty one selects the first
    // serial. The typed text is kept aside and put back, so only the list offered changes.
    const QString texto = cmbItem_->currentText();
    cmbItem_->clear();
    cmbItem_->addItems(seriales);
    cmbItem_->setEditText(texto);
  }
  // The flag is filled by DatosAbonado; the list and total are repainted only when it is set.
  if (servicios) {
    RepintarLista(0, true);
    RepintarTotal();
  }
}

void frmPos01::CargarApartadoCliente() {
  if (!Agregar() || !mVenta) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  if (ClienteVentaPos(*db).CargarApartado(mVenta->Renglones(), CodigoDelCliente())) {
    RepintarLista(0, true);
    RepintarTotal();
  }
}

bool frmPos01::AbrirVentaGuardada(qint32 TipoBusqueda, qint32 idVenta) {
  if (!mVenta) PrepararDocumentoVenta();
  clsDB* db = BaseDatos();
  if (!db) return false;
  AperturaVentaGuardadaPos apertura(*db, RegistroServicios::obtener<ServiciosSeguridad>()->CodigoCompania(),
                                    RegistroServicios::obtener<ServiciosNube>()->EsServidorVWeb(), PedirNumeroRevision,
                                    BuscarVentaRevision, this);
  bool desdeLista = false;
  const qint32 id = apertura.Elegir(TipoBusqueda, idVenta, desdeLista);
  // No sale chosen leaves the form as it was, apart from a document prepared above when there was
  // none.
  if (id <= 0) return false;
  if (!mVenta->Abrir(id, false)) return false;
  // Reset only once the sale picked from the list is open; a failed opening keeps the code, which
  // RefrescarDatosCliente passes to DatosAbonado.
  if (desdeLista) mCodigoPlanilla = 0;
  MostrarVentaAbierta();
  return true;
}

void frmPos01::MostrarVentaAbierta() {
  if (!mVenta) return;
  const AperturaVentaGuardadaPos::Vista v = AperturaVentaGuardadaPos::VistaDe(mVenta->Encabezado());
  ventaLimpiada_ = false;
  cmbCodigo_->setEnabled(false);
  CodigoDelCliente(v.idCliente);
  // Written after the code, because setting the code clears this box and fills it with the name
  // looked up.
  txtNombreCliente_->setText(v.NombreCliente);
  FijarVendedor(v.Vendedor);
  chkAnulado_->setChecked(v.Anulado);
  Picture1_->show();
  // The mode must be set before the patient is restored below:
  // EstablecerClientePacienteDesdeAtencion does nothing unless Agregar() is true.
  Agregar(v.Agregar);
  // A kept visit is still its patient's: the service lines added to it
  // serve him, as when it was kept.
  const QString paciente = mVenta->Encabezado().PacientePredeterminado;
  if (!paciente.isEmpty()) EstablecerClientePacienteDesdeAtencion(v.idCliente, paciente);
  RepintarLista(0, true);
  local_MostrarCampos(true);
  RepintarTotal();
  RepintarLineaVenta(mLineaVacia, false, true);
  enfocar(v.FocoArticulo ? static_cast<QWidget*>(bArticulo_) : static_cast<QWidget*>(bEmitir_));
  RepintarNumeracion();
}

bool frmPos01::EmitirVentaAbierta() {
  bool emitida = false;
  clsDB* db = BaseDatos();
  if (!Agregar() && mVenta && mVenta->CargadoDB() && db) {
    // The callback lets the emission open the customer window midway, and does nothing while that
    // button is disabled.
    emitida = EmisionVentaAbiertaPos(*db).Emitir(*mVenta, CodigoDelCliente(), [this] {
      if (bAbrirCliente_->isEnabled()) bAbrirCliente_Click();
    });
    if (emitida) {
      enfocar(bEmitir_);
      AbandonarYLimpiar();
    }
  }
  // Reached on success, on refusal and when there was nothing to emit, so the display goes to rest
  // in each case.
  VisorEnReposo();
  return emitida;
}

void frmPos01::PrepararEncabezado() {
  if (!mVenta) return;
  // The header is edited as a copy and handed back whole at the end; the document does not see the
  // steps in between.
  EncabezadoVenta e = mVenta->Encabezado();
  // Compared before Preparar receives the header together with the new code. Case is ignored:
  // "abc" and "ABC" are one customer, and the patient is kept.
  const bool otroCliente = CodigoDelCliente().compare(e.idCliente, Qt::CaseInsensitive) != 0;
  EncabezadoVentaPos::Preparar(e, CodigoDelCliente(), cmbVendedor_->currentText(), mVenta->DescuentoGlobal(),
                               entorno_->Usuario());
  // The sale is the patient's its service lines serve; another customer's
  // sale is not his.
  const QString paciente = mVenta->Renglones().Servicios().PacienteServido();
  if (!paciente.isEmpty())
    e.PacientePredeterminado = paciente;
  else if (otroCliente)
    e.PacientePredeterminado.clear();
  mVenta->Encabezado(e);
}

void frmPos01::PrepararDevolucion(bool Parcial) {
  if (!mVenta) return;
  bool agregar = Agregar();
  // The annulment already asked what to do: the document does not ask again.
  const auto siguiente = DevolucionVentaPos::Preparar(*mVenta, agregar, false, Parcial, mPagos);
  if (siguiente == DevolucionVentaPos::Siguiente::Nada) return;
  MostrarVentaAbierta();
  // MostrarVentaAbierta sets the mode from the header; the mode held in the local variable wins
  // when the two differ.
  if (agregar != Agregar()) Agregar(agregar);
  RepintarLineaVenta(mLineaVacia, true, false);
  RepintarTotal();
  if (siguiente == DevolucionVentaPos::Siguiente::Validar)
    bValidar_Click();
  else
    ServicioMensajes::MsgBox(DevolucionVentaPos::TextoParcial(), vb::Information, DevolucionVentaPos::TituloParcial());
}

bool frmPos01::ClienteYVendedorValidos(bool OmitirVendedor) {
  if (!mVenta) return false;
  // The document's own check covers both; only the customer's part is
  // repeated here for the callers that leave the salesperson alone.
  if (!OmitirVendedor) return mVenta->ClienteYVendedorOK(*this, false);
  const QString kDEF = QStringLiteral("DEF");
  // DEF is accepted only with the permission or when the sale allows a final consumer without
  // identification; any other code passes at once.
  if (mVenta->PermisoVenderADef() || CodigoDelCliente() != kDEF || mVenta->ConsumidorFinalSinIdentificar()) return true;
  if (bAbrirCliente_->isEnabled()) bAbrirCliente_Click();
  // The code is read again because the customer window may have changed it; the message appears
  // only if it is still DEF.
  if (CodigoDelCliente() != kDEF) return true;
  ServicioMensajes::MsgBox(Core::CargarTextoRecurso(36712) + kDEF, vb::Exclamation, windowTitle());
  return false;
}

void frmPos01::PonerEnEspera() {
  // The document is neither stored nor cleared here: the form is only hidden, with mVenta as it
  // stands.
  VisorEnReposo();
  hide();
}
