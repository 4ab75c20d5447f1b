// The keyboard point of sale's line entry fields.
#include "ui/frmPos01.h"

#include <QComboBox>

#include "ui/ModeloLineasPos.h"
#include "venta/clsRegistroVenta.h"

// Cancel ends up false on every path, so a code that is not found does not hold the user in the
// field. Blank text returns before the lookup, and the focus moves on only if Local_LlenarForm
// succeeds.
void frmPos01::cmbCodigo_Validate(bool& Cancel) {
  Cancel = false;
  ArgumentosLlenarForm a;
  a.id = cmbCodigo_->currentText().trimmed();
  if (a.id.isEmpty()) return;
  if (Local_LlenarForm(a)) local_FocoPrimerCampo();
}

void frmPos01::PrepararCamposEntrada() {}
void frmPos01::AsignarIconos() {}
void frmPos01::FormatearCamposMonto() {}
void frmPos01::LimpiarMarcasEntrada() {}
void frmPos01::EntradaLineaRepintada(const LineaVenta&, bool, bool) {}
void frmPos01::cmbVendedor_Enter() {}
void frmPos01::ValidarCamposEntrada() {}
bool frmPos01::AutorizarPrecioDescuento() { return true; }
void frmPos01::AgregarLineaActual() {}
void frmPos01::PedirDescripcion() {}

// Without a sale the model gets a null pointer instead of a list.
void frmPos01::RepintarLista(qint32, bool) {
  modeloVenta_->Repintar(mVenta ? &mVenta->Renglones() : nullptr);
}

// With no row selected the model is asked about -1.
qint32 frmPos01::IndiceLineaSeleccionada(bool) { return modeloVenta_->IndiceLinea(FilaSeleccionada()); }
void frmPos01::EditarLinea(qint32) {}
void frmPos01::MasInformacion() {}
